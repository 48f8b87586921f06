#pragma once

#include "framework/gui/MouseCursor.h"

#include <QCursor>

namespace fw::backend {

struct MouseCursorData {
    MouseCursor::Shape shape { MouseCursor::Shape::Arrow };
    Picture picture;
    int hot_x { 0 };
    int hot_y { 0 };
};

struct MouseCursorAccess {
    // The toolkit's cursor; a picture cursor is made from the picture as it
    // is now.
    [[nodiscard]] static QCursor qcursor(const MouseCursor& cursor);
};

}
