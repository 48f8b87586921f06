#include "platform/carbon/CarbonDeclares.h"

#include "framework/base/Saturate.h"
#include "framework/gui/Desktop.h"
#include "framework/gui/DesktopApplication.h"
#include "framework/gui/Window.h"
#include "platform/PlatformState.h"

namespace movarn::CarbonDeclares {

namespace {

// The coordinate moved by half of a change of size, rounded on its own.
std::int32_t moved_by_half(std::int32_t coordinate, std::int32_t change)
{
    return fw::saturating_round<std::int32_t>(coordinate - change / 2.0);
}

}

void SetWindowCollapsed(fw::Window& window, bool collapse)
{
    if (collapse)
        window.Minimize();
    else
        window.Show();
}

bool GetWindowCollapsed(const fw::Window& window)
{
    return window.IsMinimized();
}

void SetWindowCollapseWidget(fw::Window& window, bool show)
{
    window.SetMinimizeButton(show);
}

void SmoothResize(fw::Window& window, std::int32_t width, std::int32_t height, std::int32_t anchor)
{
    std::int32_t top = window.Top();
    std::int32_t left = window.Left();
    const std::int32_t wider = width - window.Width();
    const std::int32_t taller = height - window.Height();
    switch (anchor) {
    case 1: left -= wider; break;
    case 2: top -= taller; break;
    case 3: top -= taller; left -= wider; break;
    case 4: left = moved_by_half(left, wider); break;
    case 5: top = moved_by_half(top, taller); break;
    case 6: top -= taller; left = moved_by_half(left, wider); break;
    case 7: top = moved_by_half(top, taller); left -= wider; break;
    default: break;
    }
    window.SetBounds(left, top, width, height);
    window.Refresh();
}

bool GetIsAppFrontmost()
{
    const auto* application = fw::DesktopApplication::current();
    return application && application->IsFrontmost();
}

void BringAllWindowsToFront()
{
    const auto* application = fw::DesktopApplication::current();
    if (!application)
        return;
    for (const auto& window : application->windows()) {
        if (window->Visible() && !window->IsMinimized())
            window->Show();
    }
}

std::int32_t GetMenuBarHeight()
{
    if (fw::ScreenCount() == 0)
        return 0;
    const fw::ScreenInfo main = fw::Screen(0);
    return main.AvailableTop - main.Top;
}

void NotifyStart(std::string_view)
{
    bool& standing = state().NotificationFlag;
    if (standing)
        return;
    standing = true;
    fw::desktop().request_attention();
}

void NotifyStop()
{
    state().NotificationFlag = false;
}

}
