#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

using fw::Color;
using fw::Picture;

namespace {

constexpr Color white { 255, 255, 255 };
constexpr Color black { 0, 0, 0 };

// The set of points that are not white.
std::set<std::pair<int, int>> marked(const Picture& picture)
{
    std::set<std::pair<int, int>> points;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (picture.Pixel(x, y) != white)
                points.insert({ x, y });
    return points;
}

std::set<std::pair<int, int>> rectangle(int x, int y, int width, int height)
{
    std::set<std::pair<int, int>> points;
    for (int row = y; row < y + height; ++row)
        for (int column = x; column < x + width; ++column)
            points.insert({ column, row });
    return points;
}

}

TEST(Graphics, ShapesCoverExactlyThePixelsTheyName)
{
    const auto outline = [] {
        auto points = rectangle(1, 2, 5, 4);
        for (const auto& inside : rectangle(2, 3, 3, 2))
            points.erase(inside);
        return points;
    }();
    struct Case {
        const char* name;
        void (*draw)(fw::Graphics&);
        std::set<std::pair<int, int>> expected;
    };
    const std::vector<Case> cases {
        { "FillRect", [](fw::Graphics& g) { g.FillRect(1, 2, 5, 4); }, rectangle(1, 2, 5, 4) },
        { "DrawRect", [](fw::Graphics& g) { g.DrawRect(1, 2, 5, 4); }, outline },
        { "horizontal line", [](fw::Graphics& g) { g.DrawLine(1, 1, 6, 1); }, rectangle(1, 1, 6, 1) },
        { "vertical line", [](fw::Graphics& g) { g.DrawLine(3, 6, 3, 2); }, rectangle(3, 2, 1, 5) },
        { "single point", [](fw::Graphics& g) { g.DrawLine(4, 4, 4, 4); }, rectangle(4, 4, 1, 1) },
        { "empty FillRect", [](fw::Graphics& g) { g.FillRect(1, 1, 0, 5); }, {} },
        { "clipped FillRect", [](fw::Graphics& g) { g.FillRect(-3, 8, 5, 9); }, rectangle(0, 8, 2, 2) },
    };
    for (const auto& c : cases) {
        Picture picture(10, 10);
        picture.Graphics().SetForeColor(black);
        c.draw(picture.Graphics());
        EXPECT_EQ(marked(picture), c.expected) << c.name;
    }
}

TEST(Graphics, ClearRectPaintsAPictureWhite)
{
    Picture picture(4, 4);
    picture.Graphics().FillRect(0, 0, 4, 4);
    picture.Graphics().ClearRect(1, 1, 2, 2);
    EXPECT_EQ(marked(picture).size(), 12U);
    EXPECT_EQ(picture.Pixel(1, 1), white);
}

TEST(Graphics, OldRendererDrawsOvalsWithoutBlendedEdges)
{
    const auto colours_of_oval = [](bool old_renderer) {
        Picture picture(20, 20);
        picture.Graphics().SetUseOldRenderer(old_renderer);
        picture.Graphics().FillOval(2, 2, 15, 11);
        std::set<std::tuple<int, int, int>> colours;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) {
                const Color c = picture.Pixel(x, y);
                colours.insert({ c.red, c.green, c.blue });
            }
        return colours.size();
    };
    EXPECT_EQ(colours_of_oval(true), 2U);
    EXPECT_GT(colours_of_oval(false), 2U);
}

TEST(Graphics, RoundRectKeepsItsCornersOpen)
{
    Picture picture(20, 20);
    picture.Graphics().SetUseOldRenderer(true);
    picture.Graphics().FillRoundRect(0, 0, 20, 20, 10, 10);
    EXPECT_EQ(picture.Pixel(0, 0), white);
    EXPECT_EQ(picture.Pixel(10, 0), black);
    EXPECT_EQ(picture.Pixel(10, 10), black);
    picture.Graphics().ClearRect(0, 0, 20, 20);
    picture.Graphics().DrawRoundRect(0, 0, 20, 20, 10, 10);
    EXPECT_EQ(picture.Pixel(10, 0), black);
    EXPECT_EQ(picture.Pixel(19, 10), black);
    EXPECT_EQ(picture.Pixel(10, 10), white);
    EXPECT_EQ(picture.Pixel(0, 0), white);
}

TEST(Graphics, TextMeasuresInTheSystemFontAtPixelSizes)
{
    Picture picture(1, 1);
    auto& g = picture.Graphics();
    g.SetTextSize(12);
    const double system_width = g.StringWidth("Movarn Library");
    g.SetTextFont("DejaVu Sans");
    EXPECT_DOUBLE_EQ(g.StringWidth("Movarn Library"), system_width) << "System is the desktop's font";
    EXPECT_GT(g.StringWidth("MMMM"), g.StringWidth("iiii"));
    EXPECT_EQ(g.StringWidth(""), 0.0);
    g.SetBold(true);
    EXPECT_GT(g.StringWidth("Movarn Library"), system_width);
    g.SetBold(false);
    g.SetTextSize(24);
    EXPECT_NEAR(g.StringWidth("Movarn Library"), 2 * system_width, 2.0);
    g.SetTextSize(0);
    const double default_width = g.StringWidth("Movarn Library");
    g.SetTextSize(fw::default_text_size);
    EXPECT_DOUBLE_EQ(g.StringWidth("Movarn Library"), default_width);
    // DejaVu Sans at 12 pixels, the same on every machine.
    EXPECT_DOUBLE_EQ(default_width, 90.125);
    EXPECT_EQ(g.TextAscent(), 11);
    EXPECT_EQ(g.TextHeight(), 14);
    EXPECT_DOUBLE_EQ(fw::string_width("Movarn Library", g.font()), default_width) << "measured without a picture";
}

TEST(Graphics, WrappedTextTakesOneTextHeightPerLine)
{
    Picture picture(1, 1);
    auto& g = picture.Graphics();
    g.SetTextSize(12);
    const double word = g.StringWidth("library");
    EXPECT_EQ(g.StringHeight("library library library", 0), g.TextHeight());
    EXPECT_EQ(g.StringHeight("library library library", static_cast<int>(word) + 2), 3 * g.TextHeight());
    EXPECT_EQ(g.StringHeight("one\ntwo"), 2 * g.TextHeight());
    EXPECT_EQ(g.StringHeight("librarylibrary", static_cast<int>(word) + 2), 2 * g.TextHeight())
        << "a word wider than the wrap width breaks inside";
}

TEST(Graphics, DrawStringSitsOnItsBaseline)
{
    Picture picture(120, 40);
    auto& g = picture.Graphics();
    g.SetTextSize(12);
    g.DrawString("Hxxxx", 10, 20);
    int top = 40;
    int bottom = 0;
    int left = 120;
    for (const auto& [x, y] : marked(picture)) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        left = std::min(left, x);
    }
    EXPECT_EQ(bottom, 19) << "nothing below the baseline for these letters";
    EXPECT_GE(top, 20 - g.TextAscent());
    EXPECT_LE(top, 12) << "the capital reaches up";
    EXPECT_GE(left, 10);
    EXPECT_LE(left, 12);

    Picture wrapped(120, 60);
    wrapped.Graphics().SetTextSize(12);
    wrapped.Graphics().DrawString("Hx Hx Hx", 0, 14, 30);
    int last = 0;
    for (const auto& point : marked(wrapped))
        last = std::max(last, point.second);
    EXPECT_EQ(last, 14 + 2 * wrapped.Graphics().TextHeight() - 1) << "third line's baseline";
}
