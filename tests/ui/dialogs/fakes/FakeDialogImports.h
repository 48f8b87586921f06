#pragma once

#include "ui/dialogs/ImportServices.h"
#include "ui/dialogs/fakes/Journal.h"

#include <string>

namespace movarn::test {

class FakeDialogImports final : public dialogs::ImportServices {
public:
    explicit FakeDialogImports(Journal& journal) : m_journal(journal) { }

    void set_importing_as(std::int32_t kind) override { m_journal.push_back("importing_as " + std::to_string(kind)); }
    void clear_finding_movies() override { m_journal.push_back("clear_finding_movies"); }

private:
    Journal& m_journal;
};

}
