#pragma once

#include "framework/gui/Control.h"

namespace fw {

// Pages of controls: a control added in the panel with PanelIndex n shows
// only while Value is n. Draws nothing itself.
class PagePanel : public Control {
public:
    PagePanel();

    [[nodiscard]] int PanelCount() const;
    void SetPanelCount(int count);
    // The current page, from 0.
    [[nodiscard]] int Value() const;
    // Shows the page and raises Change; out of range values are kept out.
    void SetValue(int page);

    Event<void()> Change;

private:
    int m_count { 1 };
    int m_value { 0 };
};

}
