#pragma once

#include "util/ApplicationHost.h"

#include <string>
#include <vector>

namespace movarn::test {

// An application host whose answers a test sets and which records what it
// is asked to do. It is installed while it lives.
class FakeApplicationHost final : public Variables::ApplicationHost {
public:
    FakeApplicationHost() : m_previous(Variables::set_application_host(this)) { }
    ~FakeApplicationHost() override { Variables::set_application_host(m_previous); }
    FakeApplicationHost(const FakeApplicationHost&) = delete;
    FakeApplicationHost& operator=(const FakeApplicationHost&) = delete;

    bool noDialogsOpen() override { return main_window_free; }
    void close_preview_controls() override { calls.push_back("close_preview_controls"); }
    void close_preview() override { calls.push_back("close_preview"); }
    void show_menu_bar() override { calls.push_back("show_menu_bar"); }
    bool player_showing() override { return showing_player; }
    void GoToList() override { calls.push_back("GoToList"); }
    fw::Color PLAYBACK_COLOR() override { return playback_color; }
    fw::Picture FrontRowMissingCoverMask() override { return missing_cover_mask; }
    void Quit(int code) override { calls.push_back("Quit " + std::to_string(code)); }
    void Beep() override { calls.push_back("Beep"); }

    bool main_window_free { true };
    bool showing_player { false };
    fw::Color playback_color { 20, 20, 30 };
    fw::Picture missing_cover_mask;
    std::vector<std::string> calls;

private:
    Variables::ApplicationHost* m_previous;
};

}
