#include "framework/gui/Canvas.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/MouseCursor.h"
#include "framework/gui/Window.h"
#include "framework/gui/backend/ControlPeer.h"

#include <QCursor>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

using fw::MouseCursor;

namespace {

class PadWindow final : public fw::Window {
public:
    PadWindow()
    {
        SetBounds(100, 100, 200, 120);
        Pad = add<fw::Canvas>("Pad");
        Pad->SetBounds(10, 10, 80, 60);
    }

    fw::Canvas* Pad { nullptr };
};

QWidget& widget_of(const fw::Control& control)
{
    return fw::backend::ControlAccess::peer(control).widget();
}

struct ShownPad {
    std::shared_ptr<PadWindow> window = fw::make_window<PadWindow>();
    ~ShownPad() { window->Close(); }
};

}

TEST(MouseCursor, DesktopShapesBecomeTheToolkitsThemedShapes)
{
    struct Case {
        MouseCursor::Shape shape;
        Qt::CursorShape expected;
    };
    const Case cases[] = {
        { MouseCursor::Shape::SizeHorizontal, Qt::SizeHorCursor },
        { MouseCursor::Shape::SizeVertical, Qt::SizeVerCursor },
        { MouseCursor::Shape::ClosedHand, Qt::ClosedHandCursor },
    };
    ShownPad pad;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.shape));
        const MouseCursor cursor(c.shape);
        pad.window->Pad->SetMouseCursor(cursor);
        EXPECT_TRUE(pad.window->Pad->MouseCursor() == cursor);
        EXPECT_TRUE(widget_of(*pad.window->Pad).testAttribute(Qt::WA_SetCursor));
        EXPECT_EQ(widget_of(*pad.window->Pad).cursor().shape(), c.expected);
    }
}

TEST(MouseCursor, APictureCursorKeepsItsPixelsAndHotSpot)
{
    fw::Picture arrow(16, 16);
    arrow.Graphics().SetForeColor(fw::RGB(0, 0, 0));
    arrow.Graphics().FillRect(7, 2, 2, 12);
    arrow.Mask().Graphics().SetForeColor(fw::RGB(255, 255, 255));
    arrow.Mask().Graphics().FillRect(0, 0, 7, 16);
    const MouseCursor cursor(arrow, 8, 7);
    EXPECT_EQ(cursor.shape(), MouseCursor::Shape::Picture);
    EXPECT_TRUE(cursor.picture() == arrow);

    ShownPad pad;
    pad.window->Pad->SetMouseCursor(cursor);
    const QCursor shown = widget_of(*pad.window->Pad).cursor();
    EXPECT_EQ(shown.shape(), Qt::BitmapCursor);
    EXPECT_EQ(shown.hotSpot(), QPoint(8, 7));
    const QImage image = shown.pixmap().toImage();
    ASSERT_EQ(image.size(), QSize(16, 16));
    EXPECT_EQ(qAlpha(image.pixel(3, 5)), 0) << "the mask hides the left part";
    EXPECT_EQ(image.pixel(8, 5), qRgba(0, 0, 0, 255));
}

TEST(MouseCursor, TheArrowLeavesTheControlToShowWhatLiesBeneath)
{
    ShownPad pad;
    pad.window->Pad->SetMouseCursor(MouseCursor(MouseCursor::Shape::SizeVertical));
    pad.window->Pad->SetMouseCursor(MouseCursor());
    EXPECT_FALSE(widget_of(*pad.window->Pad).testAttribute(Qt::WA_SetCursor));
    EXPECT_EQ(pad.window->Pad->MouseCursor().shape(), MouseCursor::Shape::Arrow);
    EXPECT_EQ(MouseCursor(fw::Picture(), 1, 1).shape(), MouseCursor::Shape::Arrow) << "no picture, no picture cursor";
}

TEST(MouseCursor, CopiesShareOneCursorAndNewOnesAreOthers)
{
    const MouseCursor first(MouseCursor::Shape::ClosedHand);
    const MouseCursor copy = first;
    EXPECT_TRUE(copy == first);
    EXPECT_FALSE(MouseCursor(MouseCursor::Shape::ClosedHand) == first);
}
