#include "ui/toolkit/CurrentPage.h"

#include "framework/gui/Control.h"
#include "framework/gui/PagePanel.h"

namespace movarn::ui {

bool on_current_page(const fw::Control& control)
{
    if (control.PanelIndex() < 0)
        return true;
    for (const fw::Control* parent = control.Parent(); parent; parent = parent->Parent()) {
        if (const auto* panel = dynamic_cast<const fw::PagePanel*>(parent))
            return panel->Value() == control.PanelIndex();
    }
    return true;
}

}
