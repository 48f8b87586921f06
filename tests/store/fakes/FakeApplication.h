#pragma once

#include "util/ApplicationHost.h"

namespace movarn::test {

// The application as the library store sees it: whether it is crashing,
// whether the main window has a sheet up or shows its player, and how
// often it beeped.
class FakeApplication final : public Variables::ApplicationHost {
public:
    bool crashing() override { return is_crashing; }
    void Beep() override { ++beeps; }
    bool noDialogsOpen() override { return !sheet_open; }
    bool player_showing() override { return showing_player; }
    void GoToList() override
    {
        showing_player = false;
        ++returns_to_list;
    }

    bool is_crashing { false };
    int beeps { 0 };
    bool sheet_open { false };
    bool showing_player { false };
    int returns_to_list { 0 };
};

}
