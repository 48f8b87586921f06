#pragma once

namespace fw {
class Control;
}

namespace movarn::ui {

// Whether a control that renders on request is on the page that shows: a
// control with a PanelIndex of 0 or more renders only while the first page
// panel among its parents shows that page. One without a page, or with no
// page panel above it, always renders.
[[nodiscard]] bool on_current_page(const fw::Control& control);

}
