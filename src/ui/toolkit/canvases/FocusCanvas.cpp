#include "ui/toolkit/canvases/FocusCanvas.h"

namespace movarn::ui {

void FocusCanvas::Event_GotFocus()
{
    hasFocus = true;
    FixedCanvas::Event_GotFocus();
}

void FocusCanvas::Event_LostFocus()
{
    hasFocus = false;
    FixedCanvas::Event_LostFocus();
}

}
