#pragma once

#include "ui/dialogs/fakes/Journal.h"
#include "util/ApplicationHost.h"

#include <string>

namespace movarn::test {

// The application as the message window sees it: whether it is crashing,
// and its quitting.
class FakeQuittingHost final : public Variables::ApplicationHost {
public:
    explicit FakeQuittingHost(Journal& journal) : m_journal(journal) { }

    bool is_crashing { false };

    bool crashing() override { return is_crashing; }
    void Quit(int code) override { m_journal.push_back("Quit " + std::to_string(code)); }

private:
    Journal& m_journal;
};

}
