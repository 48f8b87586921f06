#include "framework/gui/Graphics.h"
#include "ui/artwork/Assembled.h"
#include "ui/artwork/Catalogue.h"
#include "ui/artwork/SidebarRows.h"
#include "ui/artwork/StandInArt.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

using namespace movarn::artwork;

namespace {

std::string name_of(PictureName name)
{
    return std::string(entry(name).name);
}

int level(const fw::Picture& mask, int x, int y)
{
    return mask.Pixel(x, y).red;
}

// The pixels reached from the picture's border through pixels that are
// mostly clear: what lies outside its outline. Holes inside the outline
// are not reached.
std::vector<bool> outside(int width, int height, const std::function<bool(int, int)>& clear)
{
    std::vector<bool> reached(static_cast<std::size_t>(width * height), false);
    std::deque<std::pair<int, int>> queue;
    auto visit = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return;
        const auto i = static_cast<std::size_t>(y * width + x);
        if (reached[i] || !clear(x, y))
            return;
        reached[i] = true;
        queue.emplace_back(x, y);
    };
    for (int x = 0; x < width; ++x) {
        visit(x, 0);
        visit(x, height - 1);
    }
    for (int y = 0; y < height; ++y) {
        visit(0, y);
        visit(width - 1, y);
    }
    while (!queue.empty()) {
        const auto [x, y] = queue.front();
        queue.pop_front();
        visit(x + 1, y);
        visit(x - 1, y);
        visit(x, y + 1);
        visit(x, y - 1);
    }
    return reached;
}

// Ink of a mask: its dark pixels' extent and how many there are in its
// first and last rows and columns.
struct Ink {
    int left { 1 << 20 };
    int top { 1 << 20 };
    int right { -1 };
    int bottom { -1 };
};

Ink ink_of(const fw::Picture& mask)
{
    Ink ink;
    for (int y = 0; y < mask.Height(); ++y)
        for (int x = 0; x < mask.Width(); ++x)
            if (level(mask, x, y) < 128) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
    return ink;
}

int ink_in_column(const fw::Picture& mask, int x)
{
    int count = 0;
    for (int y = 0; y < mask.Height(); ++y)
        count += level(mask, x, y) < 128 ? 1 : 0;
    return count;
}

int ink_in_row(const fw::Picture& mask, int y)
{
    int count = 0;
    for (int x = 0; x < mask.Width(); ++x)
        count += level(mask, x, y) < 128 ? 1 : 0;
    return count;
}

}

// Grey icons are grey 112 seen through the grey mask, the selected row's
// icon white seen through the white mask: both must keep the colour icon's
// outline, or the row's icon changes shape when the mode or the selection
// changes.
TEST(IconMeasures, GreyAndWhiteMasksKeepTheOutlineOfTheirIcon)
{
    Catalogue catalogue(stand_in_resources());
    for (const movarn::test::SidebarRowIcon& row : movarn::test::sidebar_row_icons()) {
        const fw::Picture icon = catalogue.picture(row.icon);
        const auto icon_outside = outside(icon.Width(), icon.Height(), [&](int x, int y) { return icon.Opacity(x, y) < 128; });
        for (PictureName mask_name : { row.grey, row.white }) {
            SCOPED_TRACE(name_of(mask_name) + " of " + name_of(row.icon));
            const fw::Picture mask = catalogue.picture(mask_name);
            ASSERT_EQ(mask.Width(), icon.Width());
            ASSERT_EQ(mask.Height(), icon.Height());
            EXPECT_EQ(outside(mask.Width(), mask.Height(), [&](int x, int y) { return level(mask, x, y) > 127; }), icon_outside);
        }
    }
}

// One white picture of the size of GraySmartPlaylistMask takes every
// white mask; one 13 by 13 picture every disclosure triangle.
TEST(IconMeasures, SelectedFormsFitTheOnePictureTheyAreDrawnInto)
{
    Catalogue catalogue(stand_in_resources());
    const fw::Picture selected = catalogue.picture(PictureName::GraySmartPlaylistMask);
    for (const movarn::test::SidebarRowIcon& row : movarn::test::sidebar_row_icons()) {
        SCOPED_TRACE(name_of(row.white));
        EXPECT_LE(catalogue.picture(row.white).Width(), selected.Width());
        EXPECT_LE(catalogue.picture(row.white).Height(), selected.Height());
    }
    for (PictureName triangle : { PictureName::Disclosure1mask, PictureName::Disclosure2mask, PictureName::Disclosure3mask }) {
        SCOPED_TRACE(name_of(triangle));
        EXPECT_LE(catalogue.picture(triangle).Width(), 13);
        EXPECT_LE(catalogue.picture(triangle).Height(), 13);
    }
}

TEST(IconMeasures, DisclosureTrianglesTurnFromRightToDown)
{
    Catalogue catalogue(stand_in_resources());
    const fw::Picture collapsed = catalogue.picture(PictureName::Disclosure1mask);
    const fw::Picture turning = catalogue.picture(PictureName::Disclosure2mask);
    const fw::Picture expanded = catalogue.picture(PictureName::Disclosure3mask);

    const Ink right = ink_of(collapsed);
    EXPECT_GT(right.bottom - right.top, right.right - right.left) << "taller than wide";
    EXPECT_GT(ink_in_column(collapsed, right.left), ink_in_column(collapsed, right.right)) << "its base on the left, its tip on the right";

    const Ink down = ink_of(expanded);
    EXPECT_GT(down.right - down.left, down.bottom - down.top) << "wider than tall";
    EXPECT_GT(ink_in_row(expanded, down.top), ink_in_row(expanded, down.bottom)) << "its base at the top, its tip at the bottom";

    // Half-way the tip points down and to the right: the pixel of the
    // bottom right corner of its extent is ink, the opposite one is not.
    const Ink half = ink_of(turning);
    EXPECT_NEAR(half.right - half.left, half.bottom - half.top, 1) << "as wide as tall";
    EXPECT_LT(level(turning, half.right - 1, half.bottom - 1), 128);
    EXPECT_GT(level(turning, half.left + 1, half.top + 1), 128);
    for (const Ink& ink : { right, down, half }) {
        EXPECT_NEAR(ink.left + ink.right, 12, 1) << "centred across the 13 pixels";
        EXPECT_NEAR(ink.top + ink.bottom, 12, 1) << "centred down the 13 pixels";
    }
}

// The browser cuts the shadow into eight slices round a thumbnail of any
// size (corners from rows 1 and Sh - 5, columns 0 and Sw - 4 or Sw - 6,
// edges from row 5 and column 7). Put together, its line lies on the
// thumbnail's edge, unbroken, the thumbnail itself stays clear, and the
// shadow runs on evenly below and beside it.
TEST(IconMeasures, TheThumbnailShadowFramesAThumbnailOfAnySize)
{
    Catalogue catalogue(stand_in_resources());
    for (PictureName name : { PictureName::ThumbnailShadowImageYosemiteMask, PictureName::ThumbnailShadowImageMask }) {
        SCOPED_TRACE(name_of(name));
        const fw::Picture art = catalogue.picture(name);
        const int sw = art.Width();
        const int sh = art.Height();
        ASSERT_GE(sw, 14);
        ASSERT_GE(sh, 11);
        const int X = 10;
        const int Y = 4;
        const int W = 41;
        const int H = 27;
        fw::Picture m(W + 20, H + 14);
        fw::Graphics& g = m.Graphics();
        g.SetForeColor(fw::grey(255));
        g.FillRect(0, 0, m.Width(), m.Height());
        g.DrawPicture(art, X - 3, Y, 4, 4, 0, 1, 4, 4);
        g.DrawPicture(art, X - 3, Y + 4, 4, H - 5, 0, 5, 4, 1);
        g.DrawPicture(art, X - 3, Y + H - 1, 6, 5, 0, sh - 5, 6, 5);
        g.DrawPicture(art, X + 1, Y, W - 2, 1, 7, 1, 1, 1);
        g.DrawPicture(art, X + W - 1, Y, 4, 4, sw - 4, 1, 4, 4);
        g.DrawPicture(art, X + W - 1, Y + 4, 4, H - 5, sw - 4, 5, 4, 1);
        g.DrawPicture(art, X + W - 3, Y + H - 1, 6, 5, sw - 6, sh - 5, 6, 5);
        g.DrawPicture(art, X + 3, Y + H - 1, W - 6, 5, 7, sh - 5, 1, 5);

        const int line = level(m, X, Y);
        EXPECT_LT(line, 250) << "a line on the thumbnail's edge";
        for (int x = X; x < X + W; ++x) {
            ASSERT_EQ(level(m, x, Y), line) << "top edge at " << x;
            ASSERT_EQ(level(m, x, Y + H - 1), line) << "bottom edge at " << x;
        }
        for (int y = Y; y < Y + H; ++y) {
            ASSERT_EQ(level(m, X, y), line) << "left edge at " << y;
            ASSERT_EQ(level(m, X + W - 1, y), line) << "right edge at " << y;
        }
        for (int y = Y + 1; y < Y + H - 1; ++y)
            for (int x = X + 1; x < X + W - 1; ++x)
                ASSERT_EQ(level(m, x, y), 255) << "the thumbnail shows at " << x << "," << y;
        // Beside it the shadow is the same all the way down, below it all
        // the way across, and it fades outwards.
        for (int y = Y + 4; y < Y + H - 1; ++y) {
            ASSERT_EQ(level(m, X - 1, y), level(m, X - 1, Y + H / 2)) << "left side at " << y;
            ASSERT_EQ(level(m, X + W, y), level(m, X + W, Y + H / 2)) << "right side at " << y;
        }
        for (int x = X + 1; x < X + W - 1; ++x)
            ASSERT_EQ(level(m, x, Y + H), level(m, X + W / 2, Y + H)) << "below at " << x;
        EXPECT_LT(level(m, X + W / 2, Y + H), 255) << "a shadow below";
        EXPECT_LT(level(m, X + W / 2, Y + H), level(m, X + W / 2, Y + H + 2)) << "fading downwards";
        EXPECT_LE(level(m, X - 1, Y + H / 2), level(m, X - 3, Y + H / 2)) << "fading sideways";
    }
}

TEST(IconMeasures, ListHeaderPiecesHaveTheSizeOfTheHeadingStrip)
{
    Catalogue catalogue(stand_in_resources());
    const fw::Picture cream = catalogue.picture(PictureName::HeaderCream);
    for (PictureName name : { PictureName::DarkHeading, PictureName::DarkSelectedHeading, PictureName::DarkPushedHeading,
             PictureName::DarkSelectedPushedHeading }) {
        SCOPED_TRACE(name_of(name));
        EXPECT_EQ(catalogue.picture(name).Width(), cream.Width());
        EXPECT_EQ(catalogue.picture(name).Height(), cream.Height());
    }
}

// The header draws the white arrow at (4, 5) of the sorted column's
// 16-pixel margin, the reversed one at (4, 6): each must sit in the middle
// of the margin and of the 17-pixel header, pointing its way.
TEST(IconMeasures, WhiteSortArrowsSitInTheMiddleOfTheHeaderMargin)
{
    Catalogue catalogue(stand_in_resources());
    struct Case {
        PictureName picture;
        PictureName mask;
        int drawn_at;
        bool up;
    };
    for (const Case& c : { Case { PictureName::WhiteSortArrow, PictureName::WhiteSortArrowMask, 5, true },
             Case { PictureName::WhiteSortArrowReversed, PictureName::WhiteSortArrowReversedMask, 6, false } }) {
        SCOPED_TRACE(name_of(c.picture));
        const fw::Picture picture = catalogue.picture(c.picture);
        const fw::Picture mask = catalogue.picture(c.mask);
        EXPECT_EQ(picture.Width(), mask.Width());
        EXPECT_EQ(picture.Height(), mask.Height());
        const Ink ink = ink_of(mask);
        EXPECT_EQ(4 + ink.left + 4 + ink.right, 16) << "centred in the margin";
        EXPECT_EQ(c.drawn_at + ink.top + c.drawn_at + ink.bottom, 16) << "centred in the header";
        const int top_row = ink_in_row(mask, ink.top);
        const int bottom_row = ink_in_row(mask, ink.bottom);
        EXPECT_EQ(top_row < bottom_row, c.up);
    }
}

// The controller takes a press where its back plate's mask is darker
// than 50, reading the mask at window coordinates.
TEST(IconMeasures, TheControllerPlateIsDarkInItsMaskOnlyOnItsBody)
{
    Catalogue catalogue(stand_in_resources());
    const fw::Picture mask = catalogue.picture(PictureName::controller_back_mask);
    ASSERT_EQ(mask.Width(), 356);
    ASSERT_EQ(mask.Height(), 142);
    struct Point {
        int x;
        int y;
        bool body;
    };
    const Point points[] = {
        { 178, 71, true }, { 20, 71, true }, { 336, 71, true }, { 178, 12, true }, { 178, 130, true }, { 24, 20, true },
        // Every control of the window lies on the body.
        { 38, 29, true }, { 318, 39, true }, { 56, 59, true }, { 296, 80, true }, { 319, 111, true },
        { 0, 0, false }, { 355, 0, false }, { 0, 141, false }, { 355, 141, false }, { 5, 71, false }, { 350, 71, false },
        { 178, 3, false }, { 178, 138, false }, { 11, 9, false },
    };
    for (const Point& p : points)
        EXPECT_EQ(level(mask, p.x, p.y) < 50, p.body) << p.x << "," << p.y;
    // The body still lets some of the video through.
    EXPECT_GT(level(mask, 178, 71), 0);
}

// The popout keeps 20 pixels round its balloon for the shadow and the
// arrow; the arrow's tip lies 5 pixels inside the window's edge.
TEST(IconMeasures, ThePopoutBalloonKeepsItsMarginAndItsArrowsTheirTips)
{
    using enum PictureName;
    Catalogue catalogue(stand_in_resources());
    struct Edge {
        PictureName mask;
        // The first pixel of the balloon and the one before it, going
        // inwards from the window's edge.
        int x;
        int y;
        int dx;
        int dy;
    };
    const Edge edges[] = {
        { PopoutContentTopLeftMask, 20, 27, -1, 0 }, { PopoutContentTopLeftMask, 27, 20, 0, -1 },
        { PopoutContentTopMask, 0, 20, 0, -1 }, { PopoutContentLeftMask, 20, 0, -1, 0 },
        { PopoutContentTopRightMask, 7, 27, 1, 0 }, { PopoutContentRightMask, 7, 0, 1, 0 },
        { PopoutContentBottomRightMask, 7, 0, 1, 0 }, { PopoutContentBottomRightMask, 0, 7, 0, 1 },
        { PopoutContentBottomMask, 0, 7, 0, 1 }, { PopoutContentBottomLeftMask, 27, 7, 0, 1 },
    };
    for (const Edge& e : edges) {
        SCOPED_TRACE(name_of(e.mask) + " at " + std::to_string(e.x) + "," + std::to_string(e.y));
        const fw::Picture mask = catalogue.picture(e.mask);
        EXPECT_EQ(level(mask, e.x, e.y), 0) << "the balloon's rim";
        EXPECT_GT(level(mask, e.x + e.dx, e.y + e.dy), 128) << "the margin, at most a faint shadow";
    }
    EXPECT_EQ(level(catalogue.picture(PopoutContentMiddleMask), 0, 0), 0);

    struct Arrow {
        PictureName picture;
        PictureName mask;
        // Steps from the window's edge inwards, and along the edge.
        int in_x;
        int in_y;
    };
    for (const Arrow& a : { Arrow { PopoutTriangleLeftImage, PopoutTriangleLeftMask, 1, 0 }, Arrow { PopoutTriangleRightImage, PopoutTriangleRightMask, -1, 0 },
             Arrow { PopoutTriangleUpImage, PopoutTriangleUpMask, 0, 1 }, Arrow { PopoutTriangleDownImage, PopoutTriangleDownMask, 0, -1 } }) {
        SCOPED_TRACE(name_of(a.picture));
        const fw::Picture mask = catalogue.picture(a.mask);
        const int depth = a.in_x != 0 ? mask.Width() : mask.Height();
        const int span = a.in_x != 0 ? mask.Height() : mask.Width();
        EXPECT_EQ(depth, 22);
        EXPECT_EQ(span, 30);
        // The pixel `in` steps from the window's edge, `along` from the
        // arrow's side.
        auto at = [&](int in, int along) {
            const int x = a.in_x > 0 ? in : a.in_x < 0 ? mask.Width() - 1 - in : along;
            const int y = a.in_y > 0 ? in : a.in_y < 0 ? mask.Height() - 1 - in : along;
            return level(mask, x, y);
        };
        for (int in = 0; in < 5; ++in)
            for (int along = 0; along < span; ++along)
                ASSERT_EQ(at(in, along), 255) << "clear " << in << " from the edge";
        EXPECT_LT(at(5, span / 2) + at(5, span / 2 - 1), 2 * 255) << "the tip";
        for (int in = 0; in < depth; ++in)
            for (int along = 0; along < span; ++along)
                ASSERT_NEAR(at(in, along), at(in, span - 1 - along), 2) << "centred on the anchor";
        // At the balloon's rim the arrow joins the body: it hides the rim.
        EXPECT_EQ(at(20, span / 2), 0);
        const fw::Picture picture = catalogue.picture(a.picture);
        const int x = a.in_x > 0 ? 20 : a.in_x < 0 ? picture.Width() - 21 : span / 2;
        const int y = a.in_y > 0 ? 20 : a.in_y < 0 ? picture.Height() - 21 : span / 2;
        EXPECT_EQ(picture.Pixel(x, y), catalogue.picture(PopoutContentMiddleImage).Pixel(0, 0));
    }
}

TEST(IconMeasures, TheOrangeStarLinesUpWithTheBlackStar)
{
    Catalogue catalogue(stand_in_resources());
    const fw::Picture orange = catalogue.picture(PictureName::OrangeStar);
    const fw::Picture black = catalogue.picture(PictureName::BlackStar);
    ASSERT_EQ(orange.Width(), black.Width());
    ASSERT_EQ(orange.Height(), black.Height());
    // Its opaque pixels, and those that stay opaque seen through the black
    // star as well.
    int before = 0;
    int through_black = 0;
    for (int y = 0; y < orange.Height(); ++y) {
        for (int x = 0; x < orange.Width(); ++x) {
            if (orange.Opacity(x, y) != 255)
                continue;
            ++before;
            through_black += level(black, x, y) == 0 ? 1 : 0;
        }
    }
    EXPECT_GT(before, 20) << "a star, not a dot";
    EXPECT_LT(before, orange.Width() * orange.Height() / 2) << "a star, not a square";
    EXPECT_EQ(through_black, before) << "masked with the black star, the orange one loses no pixel";
    // The main window draws the black star into the orange one's mask.
    const fw::Picture masked = movarn::test::with_mask(orange, black);
    int after = 0;
    for (int y = 0; y < masked.Height(); ++y)
        for (int x = 0; x < masked.Width(); ++x)
            after += masked.Opacity(x, y) == 255 ? 1 : 0;
    EXPECT_EQ(after, before);
}
