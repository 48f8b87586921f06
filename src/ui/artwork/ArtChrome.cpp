#include "ui/artwork/StandIn.h"

#include <optional>

// The window's own chrome: the title strip above the tool bar, the bars,
// the resize corner and the title-bar buttons.
namespace movarn::artwork::stand_in {

namespace {

// The bars are stretched from these 33 rows, top to bottom.
constexpr int bar_rows = 33;

Svg bar(int width, int height, bool active, double gradient_top = 0, double gradient_bottom = bar_rows)
{
    Svg svg(width, height);
    if (active)
        svg.fill_vertical_gradient(rect_path(0, 0, width, height), colors::bar_top, colors::bar_bottom, gradient_top, gradient_bottom);
    else
        svg.fill(rect_path(0, 0, width, height), colors::bar_inactive);
    return svg;
}

// The title strip is 6 rows high; its ends are 9 columns wide and round the
// window's top corners.
constexpr int strip_end = 9;
constexpr int strip_rows = 6;
constexpr double window_corner = 6;

Svg strip_mask(Corners corners, double x)
{
    Svg svg(strip_end, strip_rows);
    svg.fill(round_rect_path(x, 0, 3 * strip_end, 3 * strip_rows, window_corner, corners), colors::black);
    return svg;
}

// Title-bar buttons: a 12-pixel disc in a 14-pixel square, centred where
// the press test centres each button; the symbol shows under the pointer.
enum class TitleSymbol { None, Close, Minimize, Zoom, Enter, Exit };

struct TitleLook {
    fw::Color disc;
    fw::Color symbol;
};

constexpr int title_button = 14;
const fw::Color graphite_rest = fw::RGB(0xb7, 0xb9, 0xbe);
const fw::Color graphite_pressed = fw::RGB(0x5e, 0x61, 0x67);

fw::Picture title_button_picture(TitleSymbol symbol, TitleLook look)
{
    Svg svg(title_button, title_button);
    const Box box { 3, 3, 8 };
    switch (symbol) {
    case TitleSymbol::Close: draw_glyph(svg, Glyph::Cross, box, look.symbol); break;
    case TitleSymbol::Minimize: draw_glyph(svg, Glyph::Minus, box, look.symbol); break;
    case TitleSymbol::Zoom: draw_glyph(svg, Glyph::Plus, box, look.symbol); break;
    case TitleSymbol::Enter: draw_glyph(svg, Glyph::ExpandCorners, box, look.symbol); break;
    case TitleSymbol::Exit: draw_glyph(svg, Glyph::ShrinkCorners, box, look.symbol); break;
    case TitleSymbol::None: break;
    }
    return opaque(svg, look.disc);
}

fw::Picture title_button_mask()
{
    Svg svg(title_button, title_button);
    svg.fill(circle_path(7, 7, 6), colors::black);
    return mask_of(svg);
}

struct TitleButton {
    PictureName name;
    TitleSymbol symbol;
    TitleLook look;
};

void add_title_buttons(ResourceFile& file)
{
    const TitleLook rest { colors::grey_2, colors::grey_2 };
    const TitleLook inactive { colors::grey_1, colors::grey_1 };
    const TitleLook hover { colors::grey_2, colors::grey_6 };
    const TitleLook pressed { colors::grey_4, colors::white };
    const TitleLook close_hover { colors::red, colors::white };
    const TitleLook close_pressed { colors::red_pressed, colors::white };
    const TitleLook graphite { graphite_rest, graphite_rest };
    const TitleLook graphite_hover { colors::slate, colors::white };
    const TitleLook graphite_down { graphite_pressed, colors::white };
    using enum PictureName;
    using enum TitleSymbol;
    const TitleButton buttons[] = {
        { window_button_disabled_image, None, inactive },
        { window_button_graphite_image, None, graphite },
        { window_close_normal_image, None, rest },
        { window_close_hover_image, Close, close_hover },
        { window_close_pressed_image, Close, close_pressed },
        { window_close_hover_graphite_image, Close, graphite_hover },
        { window_close_pressed_graphite_image, Close, graphite_down },
        { window_minimize_normal_image, None, rest },
        { window_minimize_hover_image, Minimize, hover },
        { window_minimize_pressed_image, Minimize, pressed },
        { window_minimize_hover_graphite_image, Minimize, graphite_hover },
        { window_minimize_pressed_graphite_image, Minimize, graphite_down },
        { window_maximize_normal_image, None, rest },
        { window_maximize_hover_image, Zoom, hover },
        { window_maximize_pressed_image, Zoom, pressed },
        { window_maximize_hover_graphite_image, Zoom, graphite_hover },
        { window_maximize_pressed_graphite_image, Zoom, graphite_down },
        { window_button_disabled_image_yosemite, None, inactive },
        { window_button_graphite_image_yosemite, None, graphite },
        { window_close_normal_image_yosemite, None, rest },
        { window_close_hover_image_yosemite, Close, close_hover },
        { window_close_pressed_image_yosemite, Close, close_pressed },
        { window_close_hover_graphite_image_yosemite, Close, graphite_hover },
        { window_close_pressed_graphite_image_yosemite, Close, graphite_down },
        { window_minimize_normal_image_yosemite, None, rest },
        { window_minimize_hover_image_yosemite, Minimize, hover },
        { window_minimize_pressed_image_yosemite, Minimize, pressed },
        { window_minimize_hover_graphite_image_yosemite, Minimize, graphite_hover },
        { window_minimize_pressed_graphite_image_yosemite, Minimize, graphite_down },
        { window_maximize_normal_image_yosemite, None, rest },
        { window_maximize_hover_image_yosemite, Zoom, hover },
        { window_maximize_pressed_image_yosemite, Zoom, pressed },
        { window_maximize_hover_graphite_image_yosemite, Zoom, graphite_hover },
        { window_maximize_pressed_graphite_image_yosemite, Zoom, graphite_down },
        { window_enter_hover_image_yosemite, Enter, hover },
        { window_enter_pressed_image_yosemite, Enter, pressed },
        { window_enter_hover_graphite_image_yosemite, Enter, graphite_hover },
        { window_enter_pressed_graphite_image_yosemite, Enter, graphite_down },
        { window_exit_hover_image_yosemite, Exit, hover },
        { window_exit_pressed_image_yosemite, Exit, pressed },
        { window_exit_hover_graphite_image_yosemite, Exit, graphite_hover },
        { window_exit_pressed_graphite_image_yosemite, Exit, graphite_down },
    };
    for (const TitleButton& button : buttons)
        add(file, button.name, [button] { return title_button_picture(button.symbol, button.look); });
    add(file, window_button_mask, title_button_mask);
    add(file, window_button_mask_yosemite, title_button_mask);
}

// The full-screen button of the classic title bar: four 16 by 15 frames
// (inactive window, at rest, under the pointer, pressed), and the button
// that leaves full screen: two 21 by 16 frames (at rest, pressed).
constexpr int full_screen_frame = 16;
constexpr int full_screen_rows = 15;

void full_screen_frames(Svg& svg, bool mask)
{
    const fw::Color symbols[] = { colors::grey_2, colors::grey_4, colors::grey_6, colors::grey_6 };
    for (int frame = 0; frame < 4; ++frame) {
        const double left = frame * full_screen_frame;
        const Box box { left + 3, 3, 9 };
        if (frame == 3) {
            // Pressed: a rounded face behind the symbol.
            const Outline face { left + 1, 1, 14, 13, 3 };
            if (mask) {
                draw_silhouette(svg, face);
            } else {
                svg.fill(face.path(), colors::grey_1);
                draw_glyph(svg, Glyph::ExpandCorners, box, symbols[frame]);
            }
        } else if (mask) {
            draw_glyph(svg, Glyph::ExpandCorners, box, colors::black);
        } else {
            svg.fill(rect_path(left, 0, full_screen_frame, full_screen_rows), symbols[frame]);
        }
    }
}

fw::Picture full_screen_close_picture()
{
    constexpr int frame = 21;
    Svg svg(2 * frame, 16);
    const FaceColors looks[] = { { colors::grey_2, colors::grey_1 }, { colors::grey_3, colors::grey_2 } };
    for (int i = 0; i < 2; ++i) {
        draw_face(svg, Outline { i * frame + 0.0, 0, frame, 16, 4 }, looks[i]);
        draw_glyph(svg, Glyph::ShrinkCorners, Box { i * frame + 6.0, 4, 8 }, i == 0 ? colors::grey_6 : colors::black);
    }
    return with_alpha(svg);
}

}

void add_window_chrome(ResourceFile& file)
{
    using enum PictureName;
    // The strip has the colour of the bar's top row.
    add(file, UnifiedTopImageYosemite, [] { return opaque(Svg(strip_end, strip_rows), colors::bar_top); });
    add(file, UnifiedTopDisabledYosemite, [] { return opaque(Svg(strip_end, strip_rows), colors::bar_inactive); });
    add(file, UnifiedTopLeftMask, [] { return mask_of(strip_mask(Corners { true, false, false, false }, 0)); });
    add(file, UnifiedTopMask, [] { return mask_of(strip_mask(Corners { false, false, false, false }, -strip_end)); });
    add(file, UnifiedTopRightMask, [] { return mask_of(strip_mask(Corners { false, true, false, false }, -2 * strip_end)); });

    // The resize corner is drawn over the bottom 16 rows of the 31-row bottom
    // bar, which is the bar's gradient squeezed: the same colours continue.
    add(file, ResizeWidgetNoneYosemite, [] { return opaque(bar(16, 16, true, -15 * bar_rows / 31.0, 16 * bar_rows / 31.0), colors::bar_bottom); });
    add(file, ResizeWidgetNoneDisabledYosemite, [] { return opaque(bar(16, 16, false), colors::bar_inactive); });
    add(file, ResizeWidgetMask, [] {
        Svg svg(16, 16);
        svg.fill(round_rect_path(-16, -16, 32, 32, window_corner, Corners { false, false, true, false }), colors::black);
        return mask_of(svg);
    });

    add(file, UnifiedMiddleImage, [] { return opaque(bar(1, bar_rows, true), colors::bar_top); });
    add(file, UnifiedMiddleDisabled, [] { return opaque(bar(1, bar_rows, false), colors::bar_inactive); });
    add(file, UnifiedMiddleImageYosemite, [] { return opaque(bar(1, bar_rows, true), colors::bar_top); });
    add(file, UnifiedMiddleDisabledYosemite, [] { return opaque(bar(1, bar_rows, false), colors::bar_inactive); });

    add_title_buttons(file);

    add(file, full_screen_image, [] {
        Svg svg(4 * full_screen_frame, full_screen_rows);
        full_screen_frames(svg, false);
        return opaque(svg, colors::grey_2);
    });
    add(file, full_screen_mask, [] {
        Svg svg(4 * full_screen_frame, full_screen_rows);
        full_screen_frames(svg, true);
        return mask_of(svg);
    });
    add(file, full_screen_close_image, full_screen_close_picture);
}

}
