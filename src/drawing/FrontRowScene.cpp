#include "drawing/FrontRowScene.h"

#include "core/TextWidthMeasure.h"
#include "framework/base/Saturate.h"
#include "framework/gui/Graphics.h"
#include "framework/image/SmoothScale.h"
#include "framework/text/TextFunctions.h"
#include "drawing/DrawingState.h"
#include "framework/base/ProgramContext.h"
#include "drawing/ReflectionPicture.h"
#include "util/TextFitting.h"

#include <algorithm>

namespace movarn::Variables {

namespace {

// Quantities are reals, truncated exactly where the layout says so.
int trunc(double value)
{
    return fw::saturating_cast<int>(value);
}

// A text size that drawing can use: a tiny area must not give 0 (the
// default size) or less.
int text_size(double size)
{
    return std::max(1, trunc(size));
}

double width_of(const std::string& text, int size, bool bold)
{
    return core::text_width_measure().string_width(text, size, bold);
}

// The box of proportions 2.5 : 1 centred in the area, and the margin.
void place_box(FrontRowLayout& layout, int width, int height)
{
    layout.margin = trunc(width / 20.0);
    if (height < 0.4 * width) {
        layout.box_left = trunc(width / 2.0 - (height / 0.4) / 2);
        layout.box_right = trunc(width / 2.0 + (height / 0.4) / 2);
        layout.box_top = 0;
        layout.box_bottom = height;
    } else {
        layout.box_left = 0;
        layout.box_right = width;
        layout.box_top = trunc(height / 2.0 - (0.4 * width) / 2);
        layout.box_bottom = trunc(height / 2.0 + (0.4 * width) / 2);
    }
}

struct Texts {
    std::string title;
    std::string author;
    std::string album;
};

// The widest of the title (bold at size) and the author and album (plain
// at 0.8 of size).
int widest(const Texts& texts, int size)
{
    const int small = trunc(size * 0.8);
    const double title = trunc(width_of(texts.title, size, true));
    return trunc(std::max({ title, width_of(texts.author, small, false), width_of(texts.album, small, false) }));
}

// How much the texts shrink to fit room: at most to 0.75.
double shrink_factor(double room, int widest_text)
{
    return widest_text > 0 ? std::max(0.75, room / widest_text) : 0.75;
}

// The title line, then the author's line when there is an author, then the
// album, which takes the author's line when there is none.
void add_lines(FrontRowLayout& layout, const Texts& texts, int title_size, int small_size, double first, double gap,
    const auto& x_of)
{
    layout.lines.push_back({ texts.title, title_size, true, x_of(texts.title, title_size, true), trunc(first + title_size) });
    const double second = first + small_size + 0.7 * gap + small_size;
    double album_baseline = second;
    if (!fw::text::Trim(texts.author).empty()) {
        layout.lines.push_back({ texts.author, small_size, false, x_of(texts.author, small_size, false), trunc(second) });
        album_baseline = second + 0.7 * gap * 0.8 + small_size;
    }
    layout.lines.push_back({ texts.album, small_size, false, x_of(texts.album, small_size, false), trunc(album_baseline) });
}

void lay_out_with_cover(FrontRowLayout& layout, const FrontRowVideo& movie, const fw::Picture& cover)
{
    const int m = layout.margin;
    const int box_height = layout.box_bottom - layout.box_top;
    const int inner = box_height - 2 * m;
    const double ratio = static_cast<double>(cover.Height()) / cover.Width();
    layout.has_cover = true;
    if (cover.Width() < cover.Height()) {
        layout.cover_height = inner;
        layout.cover_width = trunc(inner / ratio);
        layout.cover_x = trunc(layout.box_left + box_height / 2.0 - layout.cover_width / 2.0);
        layout.cover_y = layout.box_top + m;
    } else {
        layout.cover_width = inner;
        layout.cover_height = trunc(ratio * inner);
        layout.cover_x = layout.box_left + m;
        layout.cover_y = trunc(layout.box_top + box_height / 2.0 - layout.cover_height / 2.0);
    }

    int gap = trunc(layout.cover_height / 5.0);
    const int size = text_size(((inner - 2 * gap - 40) / 3.0) * 0.75);
    const std::string display_name = fw::text::Trim(movie.display_name);
    Texts texts { display_name.empty() ? fw::text::Trim(movie.name) : display_name, fw::text::Trim(movie.author),
        fw::text::Trim(movie.album) };
    const int widest_text = widest(texts, size);
    const int room = layout.box_right - layout.cover_x - layout.cover_width - 2 * m;
    double k = 1;
    if (room < widest_text && texts.author.empty() && texts.album.empty()) {
        k = shrink_factor(room, widest_text);
        gap = trunc(gap * (1 - (1 - k) * 0.5));
    }
    const int title_size = text_size(size * k);
    const int small_size = text_size(k * (size * 0.8));
    texts.title = TruncateCenterOfString(texts.title, title_size, room, true);
    texts.author = TruncateCenterOfString(texts.author, small_size, room, false);
    texts.album = TruncateCenterOfString(texts.album, small_size, room, false);

    if (!movie.is_overlay_movie) {
        const int texts_width = trunc(std::max({ static_cast<double>(trunc(width_of(texts.title, title_size, true))),
            width_of(texts.album, small_size, false), width_of(texts.author, small_size, false) }));
        const int box_width = layout.box_right - layout.box_left;
        if (layout.cover_width + texts_width + 3 * m + 30 < box_width)
            layout.cover_x = trunc(layout.box_left + box_width / 2.0 - (m + layout.cover_width + texts_width) / 2.0);
    }
    const int text_x = layout.cover_x + layout.cover_width + m;
    add_lines(layout, texts, title_size, small_size, gap / 3.0 + layout.box_top + m + 20, gap,
        [&](const std::string&, int, bool) { return text_x; });
}

void lay_out_texts_alone(FrontRowLayout& layout, const FrontRowVideo& movie, int width)
{
    const int m = layout.margin;
    const int inner = layout.box_bottom - layout.box_top - 2 * m;
    int gap = trunc(inner / 5.0);
    const int size = text_size((inner - 2 * gap - 40) / 3.0);
    Texts texts { movie.display_name.empty() ? movie.name : movie.display_name, movie.author, movie.album };
    const int widest_text = widest(texts, size);
    double k = 1;
    if (layout.box_right - 2 * m < widest_text) {
        k = shrink_factor(layout.box_right - 2 * m, widest_text);
        gap = trunc(gap * (1 - (1 - k) * 0.5));
    }
    const int title_size = text_size(size * k);
    const int small_size = text_size(k * (size * 0.8));
    const int room = layout.box_right - layout.box_left - 2 * m;
    texts.title = TruncateCenterOfString(texts.title, title_size, room, true);
    texts.author = TruncateCenterOfString(texts.author, small_size, room, false);
    texts.album = TruncateCenterOfString(texts.album, small_size, room, false);
    add_lines(layout, texts, title_size, small_size, gap / 3.0 + layout.box_top + m + 20, gap,
        [&](const std::string& line, int line_size, bool bold) { return trunc(width / 2.0 - width_of(line, line_size, bold) / 2); });
}

// The missing cover takes the shape of its artwork: a new picture whose
// mask is the artwork.
fw::Picture missing_cover()
{
    if (!drawing().FrontRowMissingCoverImage) {
        const fw::Picture artwork = fw::program_context().service<FrontRowSceneHost>().FrontRowMissingCoverMask();
        if (!artwork)
            return {};
        drawing().FrontRowMissingCoverImage = fw::NewPicture(artwork.Width(), artwork.Height());
        fw::Graphics& mask = drawing().FrontRowMissingCoverImage.Mask().Graphics();
        mask.SetUseOldRenderer(true);
        mask.DrawPicture(artwork, 0, 0);
    }
    return drawing().FrontRowMissingCoverImage;
}

void draw_cover(fw::Graphics& g, const FrontRowLayout& layout, const fw::Picture& cover, bool with_reflection, int left, int top)
{
    if (layout.cover_width < 1 || layout.cover_height < 1)
        return;
    const int x = left + layout.cover_x;
    const int y = top + layout.cover_y;
    g.DrawPicture(fw::SmoothScaled(cover, layout.cover_width, layout.cover_height), x, y);
    const int reflection_height = trunc(3.0 * layout.cover_height / 4);
    if (with_reflection && drawing().ReflectionPic && reflection_height > 0)
        g.DrawPicture(fw::SmoothScaled(drawing().ReflectionPic, layout.cover_width, reflection_height), x, y + layout.cover_height);
}

}

FrontRowLayout front_row_layout(const FrontRowVideo& movie, const fw::Picture& cover, int width, int height)
{
    FrontRowLayout layout;
    place_box(layout, width, height);
    if (cover && cover.Width() > 0 && cover.Height() > 0)
        lay_out_with_cover(layout, movie, cover);
    else
        lay_out_texts_alone(layout, movie, width);
    return layout;
}

void DrawFrontRowScene(fw::Graphics& g, const FrontRowVideo& movie, int left, int top, int width, int height)
{
    g.SetForeColor(fw::program_context().service<FrontRowSceneHost>().PLAYBACK_COLOR());
    // The other callers draw at the origin of a picture of the area's size.
    if (!movie.is_overlay_movie)
        g.FillRect(0, 0, width, height);

    fw::Picture cover = drawing().ReflectionPicCover;
    if (!cover && movie.is_overlay_movie)
        cover = missing_cover();
    const FrontRowLayout layout = front_row_layout(movie, cover, width, height);
    if (layout.has_cover)
        draw_cover(g, layout, cover, static_cast<bool>(drawing().ReflectionPicCover), left, top);

    g.SetForeColor(fw::grey(255));
    for (const FrontRowLine& line : layout.lines) {
        g.SetTextSize(line.size);
        g.SetBold(line.bold);
        g.DrawString(line.text, left + line.x, top + line.baseline);
    }
}

}
