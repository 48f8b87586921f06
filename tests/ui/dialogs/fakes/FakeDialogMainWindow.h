#pragma once

#include "ui/dialogs/MainWindowServices.h"
#include "ui/dialogs/fakes/Journal.h"

namespace movarn::test {

class FakeDialogMainWindow final : public dialogs::MainWindowServices {
public:
    explicit FakeDialogMainWindow(Journal& journal) : m_journal(journal) { }

    // What MenuUpdateLibrary answers: whether a scan started.
    bool update_starts { true };

    void find_files(bool update_scan) override { m_journal.push_back(update_scan ? "find_files true" : "find_files false"); }
    bool MenuUpdateLibrary() override
    {
        m_journal.push_back("MenuUpdateLibrary");
        return update_starts;
    }
    void ImportNewMovie() override { m_journal.push_back("ImportNewMovie"); }
    void clean_up() override { m_journal.push_back("clean_up"); }
    void MenuShowSidebar() override { m_journal.push_back("MenuShowSidebar"); }
    void clear_LoadMovie_file_exists() override { m_journal.push_back("clear_LoadMovie_file_exists"); }

private:
    Journal& m_journal;
};

}
