#include "framework/gui/MouseCursor.h"

#include "framework/gui/backend/MouseCursorBackend.h"
#include "framework/gui/backend/PictureBackend.h"

#include <QPixmap>

namespace fw {

namespace {

std::shared_ptr<const backend::MouseCursorData> make_data(MouseCursor::Shape shape, Picture picture = {}, int hot_x = 0, int hot_y = 0)
{
    auto data = std::make_shared<backend::MouseCursorData>();
    data->shape = shape;
    data->picture = std::move(picture);
    data->hot_x = hot_x;
    data->hot_y = hot_y;
    return data;
}

}

MouseCursor::MouseCursor()
    : MouseCursor(Shape::Arrow)
{
}

MouseCursor::MouseCursor(Shape desktop_shape)
    : m_data(make_data(desktop_shape == Shape::Picture ? Shape::Arrow : desktop_shape))
{
}

MouseCursor::MouseCursor(const fw::Picture& picture, int hot_x, int hot_y)
    : m_data(picture ? make_data(Shape::Picture, picture, hot_x, hot_y) : make_data(Shape::Arrow))
{
}

MouseCursor::Shape MouseCursor::shape() const { return m_data->shape; }
const fw::Picture& MouseCursor::picture() const { return m_data->picture; }
int MouseCursor::hot_x() const { return m_data->hot_x; }
int MouseCursor::hot_y() const { return m_data->hot_y; }

namespace backend {

QCursor MouseCursorAccess::qcursor(const MouseCursor& cursor)
{
    switch (cursor.shape()) {
    case MouseCursor::Shape::SizeHorizontal:
        return QCursor(Qt::SizeHorCursor);
    case MouseCursor::Shape::SizeVertical:
        return QCursor(Qt::SizeVerCursor);
    case MouseCursor::Shape::ClosedHand:
        return QCursor(Qt::ClosedHandCursor);
    case MouseCursor::Shape::Picture:
        return QCursor(QPixmap::fromImage(PictureAccess::with_alpha(cursor.picture())), cursor.hot_x(), cursor.hot_y());
    case MouseCursor::Shape::Arrow:
        break;
    }
    return QCursor(Qt::ArrowCursor);
}

}

}
