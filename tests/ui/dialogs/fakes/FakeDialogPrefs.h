#pragma once

#include "ui/dialogs/PrefsWindowServices.h"
#include "ui/dialogs/fakes/Journal.h"
#include "ui/toolkit/windows/WindowManager.h"
#include "util/HelperState.h"

#include <optional>
#include <string>

namespace movarn::test {

class FakeDialogPrefs final : public dialogs::PrefsWindowServices {
public:
    explicit FakeDialogPrefs(Journal& journal) : m_journal(journal) { }

    // Whether a message window counted as open when the rules editor was
    // asked for (the pane's Edit Rules refuses then).
    std::optional<bool> message_open_at_edit;

    void show_libraries_pane() override { m_journal.push_back("show_libraries_pane"); }
    void set_FindMoviesAfterClosingPrefs(bool find) override
    {
        m_journal.push_back(find ? "FindMoviesAfterClosingPrefs true" : "FindMoviesAfterClosingPrefs false");
    }
    void edit_rules_of_library(std::int32_t library_index) override
    {
        m_journal.push_back("edit_rules_of_library " + std::to_string(library_index));
        message_open_at_edit = WindowManager::state().ErrorWindow_open || Variables::helpers().ErrorModalWinOpen;
    }

private:
    Journal& m_journal;
};

}
