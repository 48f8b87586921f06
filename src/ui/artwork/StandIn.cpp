#include "ui/artwork/StandIn.h"

#include "ui/artwork/StandInArt.h"

#include <algorithm>

namespace movarn::artwork {

namespace stand_in {

void add(ResourceFile& file, PictureName name, ResourceFile::PictureMaker make)
{
    file.add_picture(resource_id(name), std::move(make));
}

Outline Outline::inset(double by) const
{
    return Outline { x + by, y + by, width - 2 * by, height - 2 * by, std::max(0.0, radius - by), corners };
}

void draw_face(Svg& svg, const Outline& outline, const FaceColors& colors)
{
    svg.fill(outline.path(), colors.border);
    svg.fill(outline.inset().path(), colors.fill);
}

void draw_silhouette(Svg& svg, const Outline& outline)
{
    svg.fill(outline.path(), colors::black);
}

FaceColors rest_face(const Palette& palette)
{
    return { palette.border, palette.face };
}

FaceColors pressed_face(const Palette& palette)
{
    return { palette.border_pressed, palette.face_pressed };
}

fw::Picture face_picture(int width, int height, const Outline& outline, const FaceColors& colors)
{
    Svg svg(width, height);
    draw_face(svg, outline, colors);
    return opaque(svg, colors.border);
}

fw::Picture face_mask(int width, int height, const Outline& outline)
{
    Svg svg(width, height);
    draw_silhouette(svg, outline);
    return mask_of(svg);
}

Svg slice(int from, int width, int height, const std::function<void(Svg&)>& draw)
{
    Svg svg(width, height);
    svg.begin_transform("translate(" + svg_number(-from) + ",0)");
    draw(svg);
    svg.end_group();
    return svg;
}

}

std::shared_ptr<const ResourceFile> stand_in_resources()
{
    auto file = std::make_shared<ResourceFile>();
    stand_in::add_window_chrome(*file);
    stand_in::add_tool_bar(*file);
    stand_in::add_sidebar(*file);
    stand_in::add_browser(*file);
    stand_in::add_player(*file);
    stand_in::add_popouts(*file);
    stand_in::add_sliders(*file);
    stand_in::add_buttons(*file);
    stand_in::add_check_boxes(*file);
    stand_in::add_controls(*file);
    stand_in::add_preferences_and_dialogs(*file);
    stand_in::add_cursors(*file);
    return file;
}

}
