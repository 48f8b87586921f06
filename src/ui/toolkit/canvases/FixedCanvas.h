#pragma once

#include "framework/gui/Canvas.h"

namespace movarn::ui {

// The base of every custom-drawn control, and a plain painted, clickable
// area in its own right. It notes at each press the desktop delivers
// whether the press is a contextual click, so that its handlers (the
// owner's MouseDown, MouseDrag and MouseUp, or a subclass's hooks) can
// ignore it or open a menu; the flag keeps its value through the drags and
// the release of that press.
//
// Code that hit-tests the controls itself (the main window in full screen)
// hands presses on with callMouseDown, callMouseDrag and callMouseUp; it
// sets isContextualClick first, and those calls leave it as it was set.
class FixedCanvas : public fw::Canvas {
public:
    bool isContextualClick { false };

    // Deliver the mouse by hand, through the same hooks as the desktop's
    // events. A press answered true takes the following drags and release.
    bool callMouseDown(int x, int y);
    void callMouseDrag(int x, int y);
    void callMouseUp(int x, int y);

protected:
    // Notes the press, then raises MouseDown for the owner.
    bool Event_MouseDown(int x, int y) override;

    // Sets isContextualClick from the desktop, unless the press is being
    // delivered by hand, and answers it. A subclass that handles presses
    // itself overrides Event_MouseDown and calls this first:
    //     if (note_contextual_click()) return false;
    bool note_contextual_click();

private:
    bool m_delivering_by_hand { false };
};

}
