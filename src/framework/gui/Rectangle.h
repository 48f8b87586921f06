#pragma once

#include "framework/gui/Color.h"
#include "framework/gui/Control.h"

namespace fw {

// A filled rectangle with a border inside its bounds.
class Rectangle : public Control {
public:
    Rectangle();

    [[nodiscard]] Color FillColor() const;
    void SetFillColor(Color color);
    [[nodiscard]] Color BorderColor() const;
    void SetBorderColor(Color color);
    // In pixels; 0 draws no border.
    [[nodiscard]] int BorderWidth() const;
    void SetBorderWidth(int width);

private:
    void draw(backend::Painting& painting) override;

    Color m_fill { 255, 255, 255 };
    Color m_border { 0, 0, 0 };
    int m_border_width { 1 };
};

}
