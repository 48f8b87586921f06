#include "ui/toolkit/text/StaticText_updater.h"

namespace movarn::ui {

void StaticText_updater::update()
{
    Event_Update();
}

void StaticText_updater::Event_Update()
{
    Update();
}

}
