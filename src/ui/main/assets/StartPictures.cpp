#include "ui/main/assets/StartPictures.h"

#include "framework/base/Exceptions.h"
#include "framework/gui/Graphics.h"

#include <string>

namespace movarn::ui::start_pictures {

namespace {

constexpr int kRatingSlot = 14;
constexpr int kRatingHeight = 14;
constexpr int kRatingMarks = 5;

// Draws the artwork unscaled at the point.
void copy_into(fw::Graphics& g, const fw::Picture& artwork, int x, int y)
{
    g.SetUseOldRenderer(true);
    g.DrawPicture(artwork, x, y);
}

void fill_all(const fw::Picture& picture, fw::Color colour)
{
    fw::Graphics& g = picture.Graphics();
    g.SetForeColor(colour);
    g.FillRect(0, 0, picture.Width(), picture.Height());
}

void fill_round(fw::Graphics& g, const RoundRect& r)
{
    g.FillRoundRect(r.x, r.y, r.width, r.height, r.arc_width, r.arc_height);
}

}

fw::Picture required(fw::Picture picture, std::string_view name)
{
    if (!picture)
        throw fw::NilObjectException("no picture " + std::string(name));
    return picture;
}

fw::Picture flat_shape(const fw::Picture& mask_artwork, fw::Color colour)
{
    fw::Picture shape = fw::NewPicture(mask_artwork.Width(), mask_artwork.Height(), 32);
    fill_all(shape, colour);
    copy_into(shape.Mask().Graphics(), mask_artwork, 0, 0);
    return shape;
}

void give_mask(const fw::Picture& artwork, const fw::Picture& mask_artwork)
{
    copy_into(artwork.Mask().Graphics(), mask_artwork, 0, 0);
}

fw::Picture rating_row(int stars, const fw::Picture& star, const fw::Picture& star_mask, const fw::Picture* dot,
    const fw::Picture* dot_mask)
{
    const int width = dot ? kRatingMarks * kRatingSlot + 2 : stars * kRatingSlot + 2;
    fw::Picture row = fw::NewPicture(width, kRatingHeight, 32);
    fill_all(row.Mask(), fw::grey(255));
    for (int slot = 0; slot < kRatingMarks; ++slot) {
        const bool is_star = slot < stars;
        if (!is_star && !dot)
            break;
        const int x = slot * kRatingSlot;
        copy_into(row.Graphics(), required(is_star ? star : *dot, "rating mark"), x, 0);
        copy_into(row.Mask().Graphics(), required(is_star ? star_mask : *dot_mask, "rating mark mask"), x, 0);
    }
    return row;
}

fw::Picture disabled_piece(const fw::Picture& normal, const fw::Picture& disabled_mask)
{
    fw::Picture piece = fw::NewPicture(normal.Width(), normal.Height(), 32);
    copy_into(piece.Graphics(), normal, 0, 0);
    copy_into(piece.Mask().Graphics(), disabled_mask, 0, 0);
    return piece;
}

fw::Picture drop_shadow_top(int canvas_width)
{
    fw::Picture shadow = fw::NewPicture(1, 2, 32);
    shadow.Graphics().SetUseOldRenderer(true);
    fill_all(shadow, fw::grey(0));
    fw::Graphics& mask = shadow.Mask().Graphics();
    mask.SetUseOldRenderer(true);
    mask.SetForeColor(fw::grey(220));
    mask.FillRect(0, 0, canvas_width, 1);
    mask.SetForeColor(fw::grey(245));
    mask.FillRect(0, 1, canvas_width, 1);
    return shadow;
}

fw::Picture gallery_piece(int width, int height, RoundRect black, std::optional<RoundRect> white)
{
    fw::Picture piece = fw::NewPicture(width, height, 32);
    fw::Graphics& mask = piece.Mask().Graphics();
    mask.SetForeColor(fw::grey(255));
    mask.FillRect(0, 0, width, height);
    mask.SetForeColor(fw::grey(0));
    fill_round(mask, black);
    if (white) {
        mask.SetForeColor(fw::grey(255));
        fill_round(mask, *white);
    }
    return piece;
}

fw::Picture music_note_picture(const fw::Picture& slider_icon_mask, const fw::Picture& note_mask)
{
    const int width = slider_icon_mask.Width();
    const int height = slider_icon_mask.Height();
    fw::Picture note = fw::NewPicture(width, height, 32);
    note.Graphics().SetForeColor(fw::grey(50));
    note.Graphics().FillRect(0, 0, width, height);
    fw::Graphics& mask = note.Mask().Graphics();
    mask.SetUseOldRenderer(true);
    mask.SetForeColor(fw::grey(255));
    mask.FillRect(0, 0, width, height);
    mask.DrawPicture(note_mask, 1, 1);
    return note;
}

fw::Picture menu_icon_from(const fw::Picture& sidebar_picture)
{
    fw::Picture icon = fw::NewPicture(sidebar_picture.Width(), sidebar_picture.Height(), 32);
    copy_into(icon.Graphics(), sidebar_picture, 0, 0);
    if (sidebar_picture.HasMask())
        copy_into(icon.Mask().Graphics(), sidebar_picture.Mask(), 0, 0);
    return icon;
}

}
