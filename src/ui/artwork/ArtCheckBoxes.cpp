#include "ui/artwork/StandIn.h"

// Check boxes: the small (14 by 14) and the tiny (12 by 12) boxes. Every
// face is drawn opaque; its mask gives the rounded box. A disabled box is
// the enabled drawing seen through the lightened mask.
namespace movarn::artwork::stand_in {

namespace {

enum class CheckState { Off, OffPressed, On, OnPressed };

struct CheckSize {
    int size;
    double radius;
    double symbol;
};

constexpr CheckSize small_box { 14, 3, 10 };
constexpr CheckSize tiny_box { 12, 2.5, 8 };

Outline box_outline(const CheckSize& size)
{
    return Outline { 0, 0, static_cast<double>(size.size), static_cast<double>(size.size), size.radius };
}

fw::Picture check_box_picture(const CheckSize& size, CheckState state, Look look)
{
    const Palette p = palette(look);
    Svg svg(size.size, size.size);
    const bool on = state == CheckState::On || state == CheckState::OnPressed;
    const bool pressed = state == CheckState::OffPressed || state == CheckState::OnPressed;
    FaceColors colours = pressed ? pressed_face(p) : rest_face(p);
    if (on)
        colours = FaceColors { p.accent_pressed, pressed ? p.accent_pressed : p.accent };
    draw_face(svg, box_outline(size), colours);
    if (on) {
        const double margin = (size.size - size.symbol) / 2;
        draw_glyph(svg, Glyph::Check, Box { margin, margin, size.symbol }, p.on_accent);
    }
    return opaque(svg, colours.border);
}

fw::Picture check_box_mask(const CheckSize& size)
{
    return face_mask(size.size, size.size, box_outline(size));
}

struct Face {
    PictureName name;
    CheckState state;
    Look look;
};

void add_faces(ResourceFile& file, const CheckSize& size, std::initializer_list<Face> faces)
{
    for (const Face& face : faces)
        add(file, face.name, [size, face] { return check_box_picture(size, face.state, face.look); });
}

void add_masks(ResourceFile& file, const CheckSize& size, std::initializer_list<PictureName> masks, std::initializer_list<PictureName> disabled_masks)
{
    for (PictureName mask : masks)
        add(file, mask, [size] { return check_box_mask(size); });
    for (PictureName mask : disabled_masks)
        add(file, mask, [size] { return lightened(check_box_mask(size)); });
}

}

void add_check_boxes(ResourceFile& file)
{
    using enum PictureName;
    using enum CheckState;
    constexpr Look active = Look::Active;
    constexpr Look graphite = Look::Graphite;

    add_faces(file, small_box, {
        { sm_checkbox_normal, Off, active }, { sm_checkbox_pushed, OffPressed, active }, { sm_checkbox_selected, On, active },
        { sm_checkbox_selected_pushed, OnPressed, active }, { sm_checkbox_selected_graphite, On, graphite },
        { sm_checkbox_selected_pushed_graphite, OnPressed, graphite }, { sm_checkbox_disabled, Off, active },
        { sm_checkbox_selected_disabled, On, active },
        { sm_checkbox_normal_yosemite, Off, active }, { sm_checkbox_pushed_yosemite, OffPressed, active },
        { sm_checkbox_selected_yosemite, On, active }, { sm_checkbox_selected_pushed_yosemite, OnPressed, active },
        { sm_checkbox_selected_graphite_yosemite, On, graphite }, { sm_checkbox_selected_pushed_graphite_yosemite, OnPressed, graphite },
        { sm_checkbox_disabled_yosemite, Off, active }, { sm_checkbox_selected_disabled_yosemite, On, active },
    });
    add_masks(file, small_box,
        { sm_checkbox_mask, sm_checkbox_selected_mask, sm_checkbox_mask_yosemite, sm_checkbox_selected_mask_yosemite },
        { sm_checkbox_disabled_mask, sm_checkbox_selected_disabled_mask, sm_checkbox_disabled_mask_yosemite,
            sm_checkbox_selected_disabled_mask_yosemite });

    add_faces(file, tiny_box, {
        { tiny_checkbox_normal, Off, active }, { tiny_checkbox_pushed, OffPressed, active }, { tiny_checkbox_selected, On, active },
        { tiny_checkbox_selected_pushed, OnPressed, active }, { tiny_checkbox_selected_graphite, On, graphite },
        { tiny_checkbox_selected_pushed_graphite, OnPressed, graphite }, { tiny_checkbox_disabled, Off, active },
        { tiny_checkbox_selected_disabled, On, active },
        { tiny_checkbox_normal_yosemite, Off, active }, { tiny_checkbox_pushed_yosemite, OffPressed, active },
        { tiny_checkbox_selected_yosemite, On, active }, { tiny_checkbox_selected_pushed_yosemite, OnPressed, active },
        { tiny_checkbox_disabled_yosemite, Off, active }, { tiny_checkbox_selected_disabled_yosemite, On, active },
    });
    add_masks(file, tiny_box,
        { tiny_checkbox_mask, tiny_checkbox_selected_mask, tiny_checkbox_mask_yosemite, tiny_checkbox_pushed_mask_yosemite,
            tiny_checkbox_selected_mask_yosemite, tiny_checkbox_selected_pushed_mask_yosemite },
        { tiny_checkbox_disabled_mask, tiny_checkbox_selected_disabled_mask, tiny_checkbox_disabled_mask_yosemite,
            tiny_checkbox_selected_disabled_mask_yosemite });
}

}
