#pragma once

// The values every control of a class starts with in the main window,
// before its own settings. A class without an overload here has none of
// its own: its settings give all of them.

#include <string_view>

namespace fw {
class Control;
class Rectangle;
class RoundRectangle;
class StaticText;
class Timer;
class bzTimer;
}

namespace movarn::ui {

class AquaButton;
class Canvas_updater;
class FakeComboBox;
class FakeComboBoxButton;
class FixedCanvas;
class FocusCanvas;
class FocusEditField;
class GrayBar;
class iOSButton;
class NewScrollBar;
class NewScroller;
class RoundPlusMinusButton;
class UpdateCanvas;
class WhiteButton;
class WhiteRoundButton;

template <class T>
void apply_class_defaults(T& /*control*/)
{
}

void apply_class_defaults(FixedCanvas& control);
void apply_class_defaults(fw::Timer& timer);
void apply_class_defaults(fw::bzTimer& timer);
void apply_class_defaults(fw::StaticText& text);
void apply_class_defaults(RoundPlusMinusButton& button);
void apply_class_defaults(WhiteButton& button);
void apply_class_defaults(FakeComboBox& field);
void apply_class_defaults(FakeComboBoxButton& button);
void apply_class_defaults(FocusEditField& field);
void apply_class_defaults(WhiteRoundButton& button);
void apply_class_defaults(GrayBar& bar);
void apply_class_defaults(NewScrollBar& bar);
void apply_class_defaults(NewScroller& knob);
void apply_class_defaults(AquaButton& button);
void apply_class_defaults(FocusCanvas& canvas);
void apply_class_defaults(fw::Rectangle& rectangle);
void apply_class_defaults(UpdateCanvas& canvas);
void apply_class_defaults(fw::RoundRectangle& panel);
void apply_class_defaults(Canvas_updater& canvas);
void apply_class_defaults(iOSButton& button);

// Locks the edges marked in "LTRB" (left, top, right, bottom; "-" for an
// edge left free) and frees the others.
void set_locks(fw::Control& control, std::string_view edges);

}
