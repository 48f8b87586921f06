#include "ui/main/MainWindow.h"

#include "framework/gui/Control.h"
#include "framework/gui/Desktop.h"
#include "framework/gui/Keys.h"
#include "framework/time/Clock.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "ui/main/assets/StartAssets.h"
#include "ui/main/sidebar/MainSidebar.h"
#include "ui/main/sidebar/SidebarLaterServices.h"
#include "ui/toolkit/canvases/FocusCanvas.h"
#include "ui/toolkit/controls/NewScrollBar.h"
#include "ui/toolkit/controls/WhiteButton.h"
#include "ui/toolkit/fields/FocusEditField.h"
#include "util/HelperState.h"

namespace movarn::ui {

// The window's keys on the sidebar list: type-to-select, Quick Look, the
// Remove, Play and Tab keys, the left arrow to the parent row, scrolling,
// and Escape during a drag of rows. The list moves and opens rows with the
// arrows the window leaves it.

namespace {

    // Typed characters this close together (seconds) make one prefix.
    constexpr double prefix_pause = 1.0;

}

bool MainWindow::ListBox1_KeyDown(const std::string& key)
{
    namespace keys = fw::keys;
    if (Top() < -100 || control_as<fw::Control>("CoverWindowCanvas").Visible())
        return true;
    if (fw::KeyCommandHeld() && !FocusEditField::functional_key(key)) {
        fw::Beep();
        return true;
    }
    auto& list = control_as<MainSidebar>("ListBox1");
    if (list.toggleLeft != -1)
        return false;

    auto& later = sidebar_later();
    const bool dragging = Variables::helpers().DragWinOpen;
    if (!dragging) {
        auto& typed = state.selection;
        const double now = seconds_now();
        if (typed.LastKey == 0 || now - typed.LastKey > prefix_pause)
            typed.FastSearch.clear();
        if (KeyAllowed(key)) {
            typed.FastSearch += key;
            if (typed.FastSearch == " ") {
                if (control_as<FocusCanvas>("SidebarPopupFocus").hasFocus) {
                    later.ShowSidebarMenu();
                    typed.FastSearch.clear();
                    return true;
                }
                later.MenuQuickLook();
            }
            typed.LastKey = now;
            if (const std::int32_t found = list.first_row_beginning_with(typed.FastSearch); found >= 0)
                list.setListIndex(found);
        } else {
            typed.LastKey = 0;
        }

        if (DeleteKeyPressed(key)) {
            auto& remove = control_as<WhiteButton>("RemoveCanvas");
            if (remove.Enabled()) {
                remove.pushNonVisibly();
                return true;
            }
        }
        if (ReturnKeyPressed(key)) {
            later.MenuPlay(false);
            return true;
        }
        if (key == keys::Tab) {
            control_as<fw::Control>("MainCanvas").SetFocus();
            return true;
        }
        if (key == keys::LeftArrow) {
            const std::int32_t selected = list.listIndex();
            const auto& rows = Variables::state().MovieData;
            if (selected > 0 && selected < list.last_row()) {
                const model::MovieDatabase& row = *rows[static_cast<std::size_t>(selected)];
                if (!(row.type == folder_type && row.expanded) && row.parent > 0) {
                    list.setListIndex(row.parent - 1);
                    return true;
                }
            }
        }
    } else if (key == keys::Escape) {
        Variables::start_assets().DragInsertListIndex = -2;
        later.snap_back();
        return true;
    }

    auto& scroller = control_as<NewScrollBar>("ScrollBar2");
    if (key == keys::Home) {
        scroller.set_smoothValue(0);
        return true;
    }
    if (key == keys::End) {
        scroller.set_smoothValue(scroller.Maximum());
        return true;
    }
    if (key == keys::PageUp) {
        scroller.set_smoothValue(scroller.Value() - scroller.PageStep());
        return true;
    }
    if (key == keys::PageDown) {
        scroller.set_smoothValue(scroller.Value() + scroller.PageStep());
        return true;
    }
    return dragging;
}

}
