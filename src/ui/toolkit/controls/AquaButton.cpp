#include "ui/toolkit/controls/AquaButton.h"

namespace movarn::ui {

void AquaButton::Event_Open()
{
    is_usable = true;
}

}
