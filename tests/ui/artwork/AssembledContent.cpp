#include "framework/gui/Desktop.h"
#include "framework/gui/Graphics.h"
#include "ui/artwork/Assembled.h"

#include <iterator>
#include <string>

// The sidebar, browser, player, popout and preferences artwork put
// together the way its users draw it, at the measures they use.
namespace movarn::test {

using artwork::Catalogue;
using artwork::PictureName;

namespace {

void fill(fw::Picture& picture, fw::Color colour)
{
    picture.Graphics().SetForeColor(colour);
    picture.Graphics().FillRect(0, 0, picture.Width(), picture.Height());
}

void label(fw::Graphics& g, const std::string& text, int x, int baseline, fw::Color colour, double size = 11, bool bold = false)
{
    g.SetTextFont("DejaVu Sans");
    g.SetTextSize(size);
    g.SetBold(bold);
    g.SetForeColor(colour);
    g.DrawString(text, x, baseline);
}

// Something that looks like a frame of video: a dusky gradient with a
// bright patch.
fw::Picture video_frame(int width, int height)
{
    fw::Picture picture(width, height);
    fw::Graphics& g = picture.Graphics();
    for (int y = 0; y < height; ++y) {
        const int t = 255 * y / std::max(1, height - 1);
        g.SetForeColor(fw::RGB(40 + t / 4, 70 + t / 5, 110 - t / 4));
        g.FillRect(0, y, width, 1);
    }
    g.SetForeColor(fw::RGB(0xe8, 0xc0, 0x70));
    g.FillOval(width / 2, height / 5, width / 4, width / 4);
    return picture;
}

// Draws source rectangle (sx, sy, sw, sh) of a picture and of its mask
// into the same place of a picture and its mask.
void piece(fw::Picture& into, const fw::Picture& picture, const fw::Picture& mask, int x, int y, int w, int h, int sx, int sy, int sw, int sh)
{
    into.Graphics().DrawPicture(picture, x, y, w, h, sx, sy, sw, sh);
    into.Mask().Graphics().DrawPicture(mask, x, y, w, h, sx, sy, sw, sh);
}

// A thumbnail of the browser's grid with its shadow in eight slices.
fw::Picture thumbnail(Catalogue& c, bool newer)
{
    const fw::Picture art = c.picture(newer ? PictureName::ThumbnailShadowImageYosemite : PictureName::ThumbnailShadowImage);
    const fw::Picture mask = c.picture(newer ? PictureName::ThumbnailShadowImageYosemiteMask : PictureName::ThumbnailShadowImageMask);
    const int sw = art.Width();
    const int sh = art.Height();
    const int X = 12;
    const int Y = 6;
    const int W = 96;
    const int H = 64;
    fw::Picture scene(W + 24, H + 16);
    fill(scene, fw::grey(255));
    scene.Graphics().DrawPicture(video_frame(W, H), X, Y);
    fw::Picture shadow = blank(scene.Width(), scene.Height());
    piece(shadow, art, mask, X - 3, Y, 4, 4, 0, 1, 4, 4);
    piece(shadow, art, mask, X - 3, Y + 4, 4, H - 5, 0, 5, 4, 1);
    piece(shadow, art, mask, X - 3, Y + H - 1, 6, 5, 0, sh - 5, 6, 5);
    piece(shadow, art, mask, X + 1, Y, W - 2, 1, 7, 1, 1, 1);
    piece(shadow, art, mask, X + W - 1, Y, 4, 4, sw - 4, 1, 4, 4);
    piece(shadow, art, mask, X + W - 1, Y + 4, 4, H - 5, sw - 4, 5, 4, 1);
    piece(shadow, art, mask, X + W - 3, Y + H - 1, 6, 5, sw - 6, sh - 5, 6, 5);
    piece(shadow, art, mask, X + 3, Y + H - 1, W - 6, 5, 7, sh - 5, 1, 5);
    scene.Graphics().DrawPicture(shadow, 0, 0);
    return scene;
}

fw::Picture placeholder(Catalogue& c, bool white)
{
    const fw::Picture back = c.picture(white ? PictureName::BlankThumbnailBackgroundWhite : PictureName::BlankThumbnailBackground);
    const fw::Picture glyph = filled(c.picture(PictureName::BlankThumbnailMask), fw::grey(white ? 160 : 163));
    fw::Picture picture(96, 72);
    picture.Graphics().DrawPicture(back, 0, 0, 96, 72, 0, 0, back.Width(), back.Height());
    picture.Graphics().DrawPicture(glyph, (96 - glyph.Width()) / 2, (72 - glyph.Height()) / 2);
    return picture;
}

// The dark list: its header with a sorted and a held column, and two rows
// with orange stars.
fw::Picture list(Catalogue& c)
{
    using enum PictureName;
    const int width = 330;
    fw::Picture picture(width, 17 + 2 * 20);
    fw::Graphics& g = picture.Graphics();
    struct Column {
        PictureName heading;
        const char* name;
        int left;
        int width;
    };
    const Column columns[] = { { DarkHeading, "Name", 0, 140 }, { DarkSelectedHeading, "Rating", 140, 90 }, { DarkPushedHeading, "Length", 230, 60 },
        { DarkSelectedPushedHeading, "Size", 290, 40 } };
    for (const Column& column : columns) {
        const fw::Picture heading = c.picture(column.heading);
        g.DrawPicture(heading, column.left, 0, column.width, 17, 0, 0, heading.Width(), heading.Height());
        g.SetForeColor(fw::grey(0x1e));
        g.FillRect(column.left + column.width - 1, 2, 1, 13);
        label(g, column.name, column.left + 6, 13, fw::grey(235));
    }
    const fw::Picture arrow = with_mask(c.picture(WhiteSortArrow), c.picture(WhiteSortArrowMask));
    g.DrawPicture(arrow, 140 + 90 - 16 + 4, 5);
    const fw::Picture reversed = with_mask(c.picture(WhiteSortArrowReversed), c.picture(WhiteSortArrowReversedMask));
    g.DrawPicture(reversed, 290 + 40 - 16 + 4, 6);
    const fw::Picture star = with_mask(c.picture(OrangeStar), c.picture(BlackStar));
    for (int row = 0; row < 2; ++row) {
        const int top = 17 + 20 * row;
        g.SetForeColor(fw::grey(row == 0 ? 55 : 62));
        g.FillRect(0, top, width, 20);
        label(g, row == 0 ? "Harbour at dawn" : "Birthday", 6, top + 14, fw::grey(230));
        for (int i = 0; i < 4 - row; ++i)
            g.DrawPicture(star, 140 + 2 + 14 * i, top + 3);
    }
    return picture;
}

fw::Picture connecting(Catalogue& c)
{
    fw::Picture picture(120, 100);
    fill(picture, fw::grey(255));
    picture.Graphics().DrawPicture(with_mask(c.picture(PictureName::IconPic64), c.picture(PictureName::IconMask64)), 28, 4);
    const fw::Picture big = c.picture(PictureName::NewBigDot);
    const fw::Picture small = c.picture(PictureName::NewSmallDot);
    for (int i = 0; i < 5; ++i)
        picture.Graphics().DrawPicture(i == 2 ? big : small, 60 - 2 * 17 - 4 + 17 * i, 80);
    return picture;
}

fw::Picture missing_cover(Catalogue& c)
{
    const fw::Picture mask = c.picture(PictureName::FrontRowMissingCoverMask);
    fw::Picture picture(160, 160);
    fill(picture, fw::RGB(0x12, 0x12, 0x16));
    picture.Graphics().DrawPicture(filled(mask, fw::grey(255)), 16, 16, 128, 128, 0, 0, mask.Width(), mask.Height());
    return picture;
}

// The preview controller at its window's measures, over a video, playing a
// video 60 % loaded.
fw::Picture controller(Catalogue& c)
{
    using enum PictureName;
    fw::Picture picture = video_frame(356, 142);
    fw::Graphics& g = picture.Graphics();
    auto draw = [&](PictureName image, PictureName mask, int x, int y, int w, int h) {
        const fw::Picture art = c.picture(image);
        g.DrawPicture(with_mask(art, c.picture(mask)), x, y, w, h, 0, 0, art.Width(), art.Height());
    };
    auto natural = [&](PictureName image, PictureName mask, int x, int y) {
        const fw::Picture art = c.picture(image);
        draw(image, mask, x, y, art.Width(), art.Height());
    };
    draw(controller_back_image, controller_back_mask, 0, 0, 356, 142);
    draw(controller_options_image, controller_options_mask, 56, 59, 32, 20);
    draw(controller_rewind_image, controller_rewind_mask, 119, 60, 30, 18);
    draw(controller_pause_image, controller_pause_mask, 164, 55, 30, 30);
    draw(controller_fast_forward_image, controller_fast_forward_mask, 209, 60, 30, 18);
    draw(controller_close_image, controller_close_mask, 274, 58, 22, 22);
    draw(controller_volume_image, controller_volume_mask, 247, 100, 72, 11);
    natural(controller_thumb_image, controller_thumb_mask, 247 + 40, 100);
    const int bar = 280;
    const int left = 38;
    const int loaded = (bar - 4 - 4 - 4) * 60 / 100;
    natural(controller_full_left_image, controller_full_left_mask, left, 29);
    draw(controller_full_middle_image, controller_full_middle_mask, left + 4, 29, loaded, 11);
    natural(controller_switch_image, controller_switch_mask, left + 4 + loaded, 29);
    draw(controller_empty_middle_image, controller_empty_middle_mask, left + 8 + loaded, 29, bar - 12 - loaded, 11);
    natural(controller_empty_right_image, controller_empty_right_mask, left + bar - 4, 29);
    natural(controller_thumb_image, controller_thumb_mask, left + 90, 29);
    label(g, "0:42 / 3:10", 42, 109, fw::RGB(0xb3, 0xb3, 0xb3), 9);
    return picture;
}

// A popout of 200 by 90 content, its arrow on the given side.
fw::Picture popout(Catalogue& c, int direction)
{
    using enum PictureName;
    const int W = 240;
    const int H = 130;
    fw::Picture scene(W, H);
    fill(scene, fw::RGB(0xd6, 0xd9, 0xde));
    fw::Picture balloon = blank(W, H);
    auto part = [&](PictureName image, PictureName mask, int x, int y, int w, int h) {
        const fw::Picture art = c.picture(image);
        piece(balloon, art, c.picture(mask), x, y, w, h, 0, 0, art.Width(), art.Height());
    };
    part(PopoutContentTopLeftImage, PopoutContentTopLeftMask, 0, 0, 28, 28);
    part(PopoutContentTopImage, PopoutContentTopMask, 28, 0, W - 56, 28);
    part(PopoutContentTopRightImage, PopoutContentTopRightMask, W - 28, 0, 28, 28);
    part(PopoutContentLeftImage, PopoutContentLeftMask, 0, 28, 28, H - 56);
    part(PopoutContentMiddleImage, PopoutContentMiddleMask, 28, 28, W - 56, H - 56);
    part(PopoutContentRightImage, PopoutContentRightMask, W - 28, 28, 28, H - 56);
    part(PopoutContentBottomLeftImage, PopoutContentBottomLeftMask, 0, H - 28, 28, 28);
    part(PopoutContentBottomImage, PopoutContentBottomMask, 28, H - 28, W - 56, 28);
    part(PopoutContentBottomRightImage, PopoutContentBottomRightMask, W - 28, H - 28, 28, 28);
    scene.Graphics().DrawPicture(balloon, 0, 0);
    fw::Picture arrow;
    int x = 0;
    int y = 0;
    switch (direction) {
    case 0:
        arrow = with_mask(c.picture(PopoutTriangleLeftImage), c.picture(PopoutTriangleLeftMask));
        y = 50 - arrow.Height() / 2;
        break;
    case 1:
        arrow = with_mask(c.picture(PopoutTriangleRightImage), c.picture(PopoutTriangleRightMask));
        x = W - arrow.Width();
        y = 50 - arrow.Height() / 2;
        break;
    case 2:
        arrow = with_mask(c.picture(PopoutTriangleUpImage), c.picture(PopoutTriangleUpMask));
        x = 80 - arrow.Width() / 2;
        break;
    default:
        arrow = with_mask(c.picture(PopoutTriangleDownImage), c.picture(PopoutTriangleDownMask));
        x = 80 - arrow.Width() / 2;
        y = H - arrow.Height();
        break;
    }
    scene.Graphics().DrawPicture(arrow, x, y);
    // The private-locations list in it: 16-pixel icons at (4, 2) of
    // 20-pixel rows.
    const PictureName icons[] = { NetworkDriveIcon, LocationFolderIcon, LocationFolderIcon };
    const char* names[] = { "Network drives", "Backups", "Archive" };
    for (int row = 0; row < 3; ++row) {
        scene.Graphics().DrawPicture(c.picture(icons[row]), 20 + 4, 24 + 20 * row + 2);
        label(scene.Graphics(), names[row], 20 + 24, 24 + 20 * row + 14, fw::grey(40));
    }
    return scene;
}

// Tool bar buttons 30 by 23 on the bar: the picture centred across, one
// row down.
fw::Picture transport(Catalogue& c, bool enabled)
{
    using enum PictureName;
    fw::Picture picture(4 * 30, 23);
    fill(picture, fw::RGB(0xf2, 0xf1, 0xef));
    const PictureName names[] = { enabled ? ToolbarRewindIcon : ToolbarRewindDisabledIcon, enabled ? ToolbarPlayIcon : ToolbarPlayDisabledIcon,
        enabled ? ToolbarPauseIcon : ToolbarPauseDisabledIcon, enabled ? ToolbarFastForwardIcon : ToolbarFastForwardDisabledIcon };
    int x = 0;
    for (PictureName name : names) {
        const fw::Picture icon = c.picture(name);
        picture.Graphics().DrawPicture(icon, x + (30 - icon.Width()) / 2, 1);
        x += 30;
    }
    return picture;
}

fw::Picture preferences_toolbar(Catalogue& c)
{
    using enum PictureName;
    struct Pane {
        PictureName icon;
        PictureName mask;
        const char* name;
    };
    const Pane panes[] = { { SidebarIconYosemite, SidebarMaskYosemite, "Sidebar" }, { ScreenIcon, ScreenMask, "Full Screen" },
        { NewPlaybackIconYosemite, NewPlaybackMaskYosemite, "Playback" }, { ConvertingIconYosemite, ConvertingMaskYosemite, "Converting" },
        { LibraryIcon, LibraryMask, "Libraries" }, { SoftwareUpdateIcon, SoftwareUpdateMask, "Updates" } };
    fw::Picture picture(6 * 70, 58);
    fill(picture, fw::RGB(0xf6, 0xf5, 0xf4));
    int x = 0;
    for (const Pane& pane : panes) {
        picture.Graphics().DrawPicture(with_mask(c.picture(pane.icon), c.picture(pane.mask)), x + 19, 4);
        picture.Graphics().SetTextFont("DejaVu Sans");
        picture.Graphics().SetTextSize(10);
        const int w = static_cast<int>(picture.Graphics().StringWidth(pane.name));
        label(picture.Graphics(), pane.name, x + 35 - w / 2, 50, fw::grey(40), 10);
        x += 70;
    }
    return picture;
}

// The location list: 18-pixel rows, icon at (23, 1), text at 43, the
// privacy button at (W - 16, 3) of the private row.
fw::Picture locations(Catalogue& c, bool selected_private)
{
    using enum PictureName;
    const int width = 220;
    struct Row {
        PictureName icon;
        const char* name;
    };
    const Row rows[] = { { LocationHiddenIconYosemite, "Hidden folders" }, { LocationSpotlightIcon, "Private folders" },
        { LocationLibraryIcon, "Other libraries" }, { LocationDownloadsIconYosemite, "Downloads" }, { LocationFolderIconYosemite, "Films" } };
    fw::Picture picture(width, 5 * 18);
    fill(picture, fw::grey(255));
    const fw::Color accent = fw::HighlightColor();
    for (int i = 0; i < 5; ++i) {
        const int top = 18 * i;
        const bool selected = selected_private && i == 1;
        if (selected) {
            picture.Graphics().SetForeColor(accent);
            picture.Graphics().FillRect(0, top, width, 18);
        }
        picture.Graphics().DrawPicture(c.picture(rows[i].icon), 23, top + 1);
        label(picture.Graphics(), rows[i].name, 43, top + 13, selected ? fw::grey(255) : fw::grey(30));
        if (i == 1)
            picture.Graphics().DrawPicture(c.picture(selected ? PrivacyButtonNormalSelectedImage : PrivacyButtonNormalImage), width - 16, top + 3);
    }
    return picture;
}

// The library list's action button: the pair's art in three slices with
// the symbol over it from (-1, -1).
fw::Picture action_button(Catalogue& c)
{
    using enum PictureName;
    fw::Picture picture(60, 24);
    fill(picture, fw::grey(246));
    picture.Graphics().DrawPicture(three_slice(c.picture(CocoaAddRemoveButton), {}, 3, 3, 3, 38), 10, 2);
    picture.Graphics().DrawPicture(c.picture(ContextualIcon), 10 - 1, 2 - 1);
    return picture;
}

// A stretch of the sidebar: 20-pixel rows, the icon at indent + 2, the
// name at indent + 25, the disclosure triangle at indent - 10; one row
// selected. In a front window with colour icons, or in a window at the
// back with grey ones (the selected row white, the selection without the
// focus).
fw::Picture sidebar(Catalogue& c, bool front)
{
    using enum PictureName;
    struct Row {
        PictureName icon;
        PictureName grey;
        PictureName white;
        const char* name;
        int level;
        int triangle;
    };
    const Row rows[] = {
        { MovieLibrary, GrayMovieLibraryMask, WhiteMovieLibraryMask, "All Videos", 0, 0 },
        { RecentImportsIcon, GrayRecentImportsMask, WhiteRecentImportsMask, "Updates", 0, 3 },
        { AddedIcon, GrayAddedMask, WhiteAddedMask, "Added today", 1, 0 },
        { OnlineIcon, GrayOnlineMask, WhiteOnlineMask, "From the web", 1, 0 },
        { AuthorsIcon, GrayAuthorsMask, WhiteAuthorsMask, "Authors", 0, 3 },
        { AuthorIcon, GrayAuthorMask, WhiteAuthorMask, "Ada Lindqvist", 1, 0 },
        { AlbumsIcon, GrayAlbumsMask, WhiteAlbumsMask, "Albums", 0, 1 },
        { GenresIcon, GrayGenresMask, WhiteGenresMask, "Genres", 0, 1 },
        { TagsIcon, GrayTagsMask, WhiteTagsMask, "Tags", 0, 1 },
        { DuplicatesIcon, GrayDuplicatesMask, WhiteDuplicatesMask, "Duplicates", 0, 0 },
        { MissingIcon, GrayMissingMask, WhiteMissingMask, "Missing", 0, 0 },
        { UnsupportedIcon, GrayUnsupportedMask, WhiteUnsupportedMask, "Other", 0, 0 },
        { FullTrashIconYosemite, GrayTrashFullMaskYosemite, WhiteTrashFullMaskYosemite, "Trash", 0, 0 },
    };
    constexpr int selected = 5;
    const int width = 200;
    fw::Picture picture(width, 20 * static_cast<int>(std::size(rows)));
    fill(picture, front ? fw::RGB(211, 219, 230) : fw::grey(245));
    fw::Graphics& g = picture.Graphics();
    for (int i = 0; i < static_cast<int>(std::size(rows)); ++i) {
        const Row& row = rows[i];
        const int top = 20 * i;
        const int indent = 18 + 10 * row.level;
        const bool is_selected = i == selected;
        if (is_selected) {
            g.SetForeColor(front ? fw::HighlightColor() : fw::RGB(160, 176, 196));
            g.FillRect(0, top, width, 20);
        }
        if (row.triangle != 0) {
            const fw::Picture triangle = c.picture(row.triangle == 1 ? Disclosure1mask : Disclosure3mask);
            g.DrawPicture(filled(triangle, is_selected ? fw::grey(255) : fw::grey(40)), indent - 10, top + (row.triangle == 1 ? 4 : 3));
        }
        fw::Picture icon = c.picture(row.icon);
        if (!front)
            icon = filled(c.picture(is_selected ? row.white : row.grey), is_selected ? fw::grey(255) : fw::grey(112));
        g.DrawPicture(icon, indent + 2, top + 2);
        label(g, row.name, indent + 25, top + 14, is_selected ? fw::grey(255) : fw::grey(30), 11, is_selected);
    }
    return picture;
}

// The sliding sidebar's shadow on the browser.
fw::Picture sidebar_shadow(Catalogue& c)
{
    fw::Picture picture(120, 60);
    fill(picture, fw::grey(255));
    picture.Graphics().SetForeColor(fw::RGB(211, 219, 230));
    picture.Graphics().FillRect(0, 0, 50, 60);
    const fw::Picture shadow = c.picture(artwork::PictureName::sidebar_shadow);
    picture.Graphics().DrawPicture(shadow, 50, 0, shadow.Width(), 60, 0, 0, shadow.Width(), shadow.Height());
    return picture;
}

}

std::vector<AssembledControl> assembled_content(Catalogue& c)
{
    std::vector<AssembledControl> controls;
    controls.push_back({ "sidebar", sidebar(c, true) });
    controls.push_back({ "sidebar, grey icons, back window", sidebar(c, false) });
    controls.push_back({ "thumbnail with its shadow", thumbnail(c, true) });
    controls.push_back({ "thumbnail, classic shadow", thumbnail(c, false) });
    controls.push_back({ "placeholder thumbnail", placeholder(c, false) });
    controls.push_back({ "placeholder thumbnail, white", placeholder(c, true) });
    controls.push_back({ "list: header, sorted and held columns, stars", list(c) });
    controls.push_back({ "connecting", connecting(c) });
    controls.push_back({ "missing cover in the cover scene", missing_cover(c) });
    controls.push_back({ "preview controller", controller(c) });
    controls.push_back({ "popout, arrow left", popout(c, 0) });
    controls.push_back({ "popout, arrow right", popout(c, 1) });
    controls.push_back({ "popout, arrow up", popout(c, 2) });
    controls.push_back({ "popout, arrow down", popout(c, 3) });
    controls.push_back({ "transport buttons", transport(c, true) });
    controls.push_back({ "transport buttons, disabled", transport(c, false) });
    controls.push_back({ "preferences tool bar", preferences_toolbar(c) });
    controls.push_back({ "location list", locations(c, false) });
    controls.push_back({ "location list, private row selected", locations(c, true) });
    controls.push_back({ "library action button", action_button(c) });
    controls.push_back({ "sliding sidebar's shadow", sidebar_shadow(c) });
    return controls;
}

}
