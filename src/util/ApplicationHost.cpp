#include "util/ApplicationHost.h"

namespace movarn::Variables {

namespace {

class NoApplication final : public ApplicationHost {
public:
    bool noDialogsOpen() override { return true; }
    void close_preview_controls() override { }
    void close_preview() override { }
    void show_menu_bar() override { }
    bool player_showing() override { return false; }
    void GoToList() override { }
    fw::Color PLAYBACK_COLOR() override { return fw::grey(0); }
    fw::Picture FrontRowMissingCoverMask() override { return {}; }
    void Quit(int) override { }
    void Beep() override { }
};

NoApplication& no_application()
{
    static NoApplication instance;
    return instance;
}

ApplicationHost* g_host = nullptr;

}

ApplicationHost& application_host()
{
    return g_host ? *g_host : no_application();
}

ApplicationHost* set_application_host(ApplicationHost* host)
{
    ApplicationHost* previous = g_host;
    g_host = host;
    return previous;
}

}
