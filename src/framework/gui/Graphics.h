#pragma once

#include "framework/gui/Color.h"
#include "framework/gui/Font.h"

#include <memory>
#include <string>
#include <string_view>

namespace fw {

class Picture;

namespace backend {
struct GraphicsAccess;
}

// The drawing context of a picture, of a picture's mask, or of a control or
// window during its Paint event. It keeps the colour and text style of later
// operations until they change. Coordinates are whole pixels from the top
// left corner; what falls outside is clipped.
//
// Shapes and pictures are drawn without smoothing between pixels:
// rectangles, lines and outlines cover exactly the pixels their numbers
// name, and stretched pictures repeat pixels (nearest neighbour), so a
// one-pixel column of sliced artwork stretches exactly. UseOldRenderer also
// switches off anti-aliasing of ovals and round corners; text stays
// anti-aliased either way.
//
// A paint event's Graphics is valid only during that event; a picture's
// lives as long as the picture.
class Graphics final {
public:
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    [[nodiscard]] int Width() const;
    [[nodiscard]] int Height() const;

    [[nodiscard]] Color ForeColor() const;
    void SetForeColor(Color color);

    [[nodiscard]] const std::string& TextFont() const;
    void SetTextFont(std::string name);
    // In pixels; 0 is the default size.
    [[nodiscard]] double TextSize() const;
    void SetTextSize(double size);
    [[nodiscard]] bool Bold() const;
    void SetBold(bool bold);
    [[nodiscard]] bool Italic() const;
    void SetItalic(bool italic);
    [[nodiscard]] bool Underline() const;
    void SetUnderline(bool underline);
    [[nodiscard]] const FontSpec& font() const;
    void set_font(const FontSpec& font);

    [[nodiscard]] bool UseOldRenderer() const;
    void SetUseOldRenderer(bool old);

    void FillRect(int x, int y, int width, int height);
    // A one-pixel outline inside the rectangle.
    void DrawRect(int x, int y, int width, int height);
    void FillOval(int x, int y, int width, int height);
    // Both end points are drawn.
    void DrawLine(int x1, int y1, int x2, int y2);
    // Corners are quarter ovals arc_width by arc_height.
    void FillRoundRect(int x, int y, int width, int height, int arc_width, int arc_height);
    void DrawRoundRect(int x, int y, int width, int height, int arc_width, int arc_height);
    // Paints the rectangle with the background: white in a picture, the
    // window's background colour in a paint event.
    void ClearRect(int x, int y, int width, int height);

    // Text from x with its first baseline at y. With a wrap width above 0
    // the text breaks between words (inside a word only when it is wider
    // than the wrap width) and each further line is TextHeight lower.
    void DrawString(std::string_view text, int x, int y, int wrap_width = 0);
    [[nodiscard]] double StringWidth(std::string_view text) const;
    // The height of the text drawn with that wrap width: its lines times
    // TextHeight.
    [[nodiscard]] double StringHeight(std::string_view text, int wrap_width = 0) const;
    [[nodiscard]] int TextAscent() const;
    // The distance between two baselines.
    [[nodiscard]] int TextHeight() const;

    // At the picture's own size, its mask honoured.
    void DrawPicture(const Picture& picture, int x, int y);
    // The source rectangle of the picture stretched onto the destination.
    void DrawPicture(const Picture& picture, int x, int y, int width, int height,
        int source_x, int source_y, int source_width, int source_height);

private:
    friend struct backend::GraphicsAccess;
    struct Impl;
    explicit Graphics(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> m_impl;
};

}
