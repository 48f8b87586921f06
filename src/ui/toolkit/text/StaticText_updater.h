#pragma once

#include "framework/gui/StaticText.h"

namespace movarn::ui {

// A label that its owner refreshes on request: update raises Update, in
// which the owner sets the text.
class StaticText_updater : public fw::StaticText {
public:
    fw::Event<void()> Update;

    void update();

protected:
    // The default raises Update.
    virtual void Event_Update();
};

}
