#pragma once

#include "framework/base/ProgramContext.h"
#include "util/ApplicationHost.h"

#include <string>
#include <vector>

namespace movarn::test {

// An application host whose answers a test sets and which records what it
// is asked to do. It is installed in the current program context for its
// lifetime.
class FakeApplicationHost final : public Variables::ApplicationHost {
public:
    FakeApplicationHost()
    {
        fw::program_context().install<Variables::ApplicationHost>(
            std::shared_ptr<ApplicationHost>(std::shared_ptr<void>(), this));
    }
    ~FakeApplicationHost() override { fw::program_context().uninstall<Variables::ApplicationHost>(this); }
    FakeApplicationHost(const FakeApplicationHost&) = delete;
    FakeApplicationHost& operator=(const FakeApplicationHost&) = delete;

    bool noDialogsOpen() override { return main_window_free; }
    void close_preview_controls() override { calls.push_back("close_preview_controls"); }
    void close_preview() override { calls.push_back("close_preview"); }
    void show_menu_bar() override { calls.push_back("show_menu_bar"); }
    bool player_showing() override { return showing_player; }
    void GoToList() override { calls.push_back("GoToList"); }
    void Quit(int code) override { calls.push_back("Quit " + std::to_string(code)); }
    void Beep() override { calls.push_back("Beep"); }

    bool main_window_free { true };
    bool showing_player { false };
    std::vector<std::string> calls;
};

}
