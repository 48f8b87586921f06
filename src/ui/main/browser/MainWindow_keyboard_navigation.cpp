#include "ui/main/MainWindow.h"

#include "framework/gui/Desktop.h"
#include "framework/gui/Keys.h"
#include "framework/time/Clock.h"
#include "model/ModelState.h"
#include "ui/main/browser/KeyboardNavigation.h"
#include "ui/toolkit/controls/NewScrollBar.h"
#include "util/HelperState.h"

#include <cstdlib>

// The browser's page keys scroll it a visible height at a time; its arrow
// keys move the selection, or scroll the list sideways.

namespace movarn::ui {

namespace {

namespace keys = fw::keys;

// The sideways scroll of one arrow key in the list, with and without the
// desktop's animated scrolling.
constexpr std::int32_t kListStepAnimated = 120;
constexpr std::int32_t kListStep = 40;
constexpr std::int32_t kSidewaysDelta = 4;

Arrow arrow_of(std::string_view key)
{
    if (key == keys::LeftArrow)
        return Arrow::left;
    if (key == keys::RightArrow)
        return Arrow::right;
    return key == keys::UpArrow ? Arrow::up : Arrow::down;
}

}

void MainWindow::scroll_by_page_key(std::string_view key)
{
    auto& bar = control_as<NewScrollBar>("ScrollBar1");
    if (key == keys::Home)
        bar.set_smoothValue(0);
    else if (key == keys::End)
        bar.set_smoothValue(bar.Maximum());
    else if (key == keys::PageUp)
        bar.set_smoothValue(bar.Value() - bar.PageStep());
    else if (key == keys::PageDown)
        bar.set_smoothValue(bar.Value() + bar.PageStep());
}

void MainWindow::move_with_arrow_key(std::string_view key)
{
    const Arrow arrow = arrow_of(key);
    const std::int32_t view_type = Variables::state().ViewType;
    if (view_type == 1 && (arrow == Arrow::left || arrow == Arrow::right)) {
        auto& bar = control_as<NewScrollBar>("ScrollBar4");
        const bool right = arrow == Arrow::right;
        if (bar.Value() == (right ? bar.Maximum() : 0)) {
            HorizontalScrollTest(right ? kSidewaysDelta : -kSidewaysDelta);
        } else if (Variables::helpers().AppleSmoothScroll) {
            bar.set_smoothValue(bar.Value() + (right ? kListStepAnimated : -kListStepAnimated));
        } else {
            // The bar holds the value within its range.
            bar.set_value(bar.Value() + (right ? kListStep : -kListStep));
        }
        return;
    }

    const ArrowKeyView view { view_type, static_cast<std::int32_t>(state.search.SearchNames.size()),
        state.browser.NumMoviesX, fw::Keyboard::AsyncShiftKey() };
    const ArrowKeyOutcome outcome = move_selection(arrow, view, Variables::state().SelectedMovies);
    if (outcome.sideways != 0)
        HorizontalScrollTest(outcome.sideways);
    if (outcome.selection_changed) {
        UpdateMoviesInfo();
        TestScrollMovie(true);
    }
}

void MainWindow::HorizontalScrollTest(std::int32_t delta)
{
    if (Variables::helpers().DragWinOpen)
        return;
    auto& bar = control_as<NewScrollBar>("ScrollBar4");
    if (bar.Visible()) {
        // The bar holds the value within its range.
        bar.set_value(bar.Value() + delta * bar.LineStep());
        const std::int32_t value = bar.Value();
        auto& slide = state.slide;
        if (0 < value && value < bar.Maximum()) {
            slide.HorizontalScrollLastTime = fw::Microseconds() / 1'000'000.0;
            slide.HorizontalScrollLastThreshold = std::abs(delta);
        } else if (std::abs(delta) <= 1) {
            slide.HorizontalScrollLastThreshold = 0;
        }
    }
    // FIXME: later: past the end of the range a firm movement swipes to
    // the neighbouring sidebar row.
}

}
