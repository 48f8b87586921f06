#include "ui/main/creation/ClassDefaults.h"

#include "framework/gui/Color.h"
#include "framework/gui/Rectangle.h"
#include "framework/gui/RoundRectangle.h"
#include "framework/gui/StaticText.h"
#include "framework/runtime/Timer.h"
#include "framework/runtime/bzTimer.h"
#include "ui/toolkit/canvases/Canvas_updater.h"
#include "ui/toolkit/canvases/FixedCanvas.h"
#include "ui/toolkit/canvases/FocusCanvas.h"
#include "ui/toolkit/canvases/UpdateCanvas.h"
#include "ui/toolkit/controls/AquaButton.h"
#include "ui/toolkit/controls/NewScrollBar.h"
#include "ui/toolkit/controls/NewScroller.h"
#include "ui/toolkit/controls/RoundPlusMinusButton.h"
#include "ui/toolkit/controls/WhiteButton.h"
#include "ui/toolkit/controls/WhiteRoundButton.h"
#include "ui/toolkit/controls/iOSButton.h"
#include "ui/toolkit/fields/FakeComboBox.h"
#include "ui/toolkit/fields/FakeComboBoxButton.h"
#include "ui/toolkit/fields/FocusEditField.h"
#include "ui/toolkit/fields/InfoTexts.h"

namespace movarn::ui {

namespace {

const fw::Color black = fw::RGB(0, 0, 0);
const fw::Color white = fw::RGB(0xFF, 0xFF, 0xFF);

void set_back_picture(UpdateCanvas& canvas, int width_alloc, int height_alloc)
{
    canvas.width_alloc = width_alloc;
    canvas.height_alloc = height_alloc;
    canvas.bit_depth = 32;
    canvas.hasMask = false;
}

}

void apply_class_defaults(FixedCanvas& control)
{
    control.SetVisible(true);
}

void apply_class_defaults(fw::Timer& timer)
{
    timer.SetMode(fw::TimerMode::Off);
    timer.SetPeriod(1);
}

void apply_class_defaults(fw::bzTimer& timer)
{
    timer.set_mode(0);
}

void apply_class_defaults(fw::StaticText& text)
{
    text.SetVisible(false);
    text.SetTextFont("System");
    text.SetTextColor(white);
    text.SetTextAlign(0);
    text.SetBold(false);
    text.SetMultiline(false);
}

void apply_class_defaults(RoundPlusMinusButton& button)
{
    button.SetVisible(false);
    button.minus = false;
}

void apply_class_defaults(WhiteButton& button)
{
    button.SetVisible(true);
    button.canScrub = false;
}

void apply_class_defaults(FakeComboBox& field)
{
    field.SetVisible(false);
    field.SetTextFont("System");
    field.SetTextSize(13);
    field.SetTextColor(black);
    field.SetLimitText(255);
    field.MenuButtonOnFocus = false;
    field.Setplaceholder("empty");
    field.SetplaceholderTextColor(black);
}

void apply_class_defaults(FakeComboBoxButton& button)
{
    button.SetVisible(false);
    button.button_spacing = 1;
    button.button_padding = 2;
}

void apply_class_defaults(FocusEditField& field)
{
    field.SetVisible(false);
    field.SetTextFont("System");
    field.SetTextSize(11);
    field.SetTextColor(black);
    field.SetReadOnly(false);
}

void apply_class_defaults(WhiteRoundButton& button)
{
    button.SetVisible(false);
}

void apply_class_defaults(GrayBar& bar)
{
    bar.SetVisible(false);
    set_back_picture(bar, 100, 100);
}

void apply_class_defaults(NewScrollBar& bar)
{
    bar.SetVisible(false);
    bar.SetMinimum(0);
    bar.SetValue(0);
    bar.SetMaximum(0);
    bar.SetLineStep(20);
    bar.SetAcceptFocus(true);
    bar.is_vertical = true;
    bar.show_scroller = true;
}

void apply_class_defaults(NewScroller& knob)
{
    knob.SetVisible(false);
    set_back_picture(knob, 0, 100);
    knob.slowdown = false;
    knob.inverted = false;
}

void apply_class_defaults(AquaButton& button)
{
    button.SetVisible(true);
}

void apply_class_defaults(FocusCanvas& canvas)
{
    canvas.SetVisible(false);
    canvas.SetAcceptFocus(true);
}

void apply_class_defaults(fw::Rectangle& rectangle)
{
    rectangle.SetVisible(true);
    rectangle.SetFillColor(white);
    rectangle.SetBorderWidth(1);
}

void apply_class_defaults(UpdateCanvas& canvas)
{
    canvas.SetVisible(false);
    set_back_picture(canvas, 100, 100);
}

void apply_class_defaults(fw::RoundRectangle& panel)
{
    panel.SetVisible(false);
    panel.SetFillColor(black);
    panel.SetBorderWidth(3);
    panel.SetBorderColor(white);
    panel.SetOvalWidth(20);
    panel.SetOvalHeight(20);
}

void apply_class_defaults(Canvas_updater& canvas)
{
    canvas.SetVisible(false);
}

void apply_class_defaults(iOSButton& button)
{
    button.SetVisible(false);
}

void set_locks(fw::Control& control, std::string_view edges)
{
    control.SetLockLeft(edges.size() > 0 && edges[0] == 'L');
    control.SetLockTop(edges.size() > 1 && edges[1] == 'T');
    control.SetLockRight(edges.size() > 2 && edges[2] == 'R');
    control.SetLockBottom(edges.size() > 3 && edges[3] == 'B');
}

}
