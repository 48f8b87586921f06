#pragma once

#include "framework/gui/Picture.h"

#include <memory>

namespace fw {

namespace backend {
struct MouseCursorAccess;
struct MouseCursorData;
}

// A mouse pointer shape for a control: one of the desktop's own shapes,
// which follow the user's cursor theme, or a picture (its mask honoured)
// with the hot spot at a point of it.
//
// Like Picture it is a reference: copies share, == compares identity, so a
// cache can hand one cursor to many controls. The default cursor is the
// desktop's standard arrow.
class MouseCursor final {
public:
    enum class Shape { Arrow, SizeHorizontal, SizeVertical, ClosedHand, Picture };

    MouseCursor();
    explicit MouseCursor(Shape desktop_shape);
    MouseCursor(const fw::Picture& picture, int hot_x, int hot_y);

    friend bool operator==(const MouseCursor& a, const MouseCursor& b) { return a.m_data == b.m_data; }

    [[nodiscard]] Shape shape() const;
    // Nil unless the shape is Picture.
    [[nodiscard]] const fw::Picture& picture() const;
    [[nodiscard]] int hot_x() const;
    [[nodiscard]] int hot_y() const;

private:
    friend struct backend::MouseCursorAccess;
    std::shared_ptr<const backend::MouseCursorData> m_data;
};

}
