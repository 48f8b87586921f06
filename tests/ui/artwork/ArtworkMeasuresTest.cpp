#include "framework/gui/Graphics.h"
#include "ui/artwork/ArtworkPairs.h"
#include "ui/artwork/Catalogue.h"
#include "ui/artwork/StandInArt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

using namespace movarn::artwork;

namespace {

std::string name_of(PictureName name)
{
    return std::string(entry(name).name);
}

// The picture as it shows: through the mask its users draw in, if any.
fw::Picture shown(Catalogue& catalogue, PictureName name)
{
    const fw::Picture picture = catalogue.picture(name);
    for (const movarn::test::MaskedBy& pair : movarn::test::masks_drawn_by_users()) {
        for (PictureName served : pair.pictures) {
            if (served != name)
                continue;
            fw::Picture copy(picture.Width(), picture.Height());
            copy.Graphics().DrawPicture(picture, 0, 0);
            copy.Mask().Graphics().DrawPicture(catalogue.picture(pair.mask), 0, 0);
            return copy;
        }
    }
    return picture;
}

// What a pixel looks like: its colour where it shows, and how much shows.
struct Look {
    fw::Color color;
    int opacity;
};

Look look_at(const fw::Picture& picture, int x, int y)
{
    const int opacity = picture.Opacity(x, y);
    return { opacity == 0 ? fw::Color {} : picture.Pixel(x, y), opacity };
}

bool alike(const Look& a, const Look& b)
{
    auto near = [](int p, int q) { return std::abs(p - q) <= 2; };
    return near(a.opacity, b.opacity) && near(a.color.red, b.color.red) && near(a.color.green, b.color.green)
        && near(a.color.blue, b.color.blue);
}

int level(const fw::Picture& mask, int x, int y)
{
    return mask.Pixel(x, y).red;
}

}

// A sliced control draws its ends at their own size and stretches one
// column between them: that column must continue both ends, or the control
// shows a seam at every width but its pictures' own.
TEST(ArtworkMeasures, StretchedColumnsContinueTheEndsBesideThem)
{
    using enum PictureName;
    struct Sliced {
        std::vector<PictureName> pictures;
        int left;
        int stretched;
        int right;
        // Rows where the ends' columns next to the middle are straight.
        int first_row;
        int rows_from_bottom;
    };
    const Sliced table[] = {
        { { gray_popup_menu, gray_popup_menu_pushed, dark_popup_menu, dark_popup_menu_pushed }, 20, 20, 20, 0, 0 },
        { { lg_popup_normal, lg_popup_normal_graphite, lg_popup_pushed, lg_popup_pushed_graphite, lg_popup_disabled, lg_popup_normal_yosemite,
              lg_popup_normal_graphite_yosemite, lg_popup_pushed_yosemite, lg_popup_pushed_graphite_yosemite, lg_popup_disabled_yosemite },
            10, 10, 24, 0, 0 },
        { { sm_popup_normal, sm_popup_normal_graphite, sm_popup_pushed, sm_popup_pushed_graphite, sm_popup_disabled }, 10, 10, 21, 0, 0 },
        { { SearchFieldImage, SearchFieldDisabled, SearchFieldImageYosemite, SearchFieldDisabledYosemite }, 20, 25, 20, 0, 0 },
        { { savebuttondark, savebuttondarkpushed }, 20, 20, 20, 0, 0 },
        { { new_sm_button_normal, new_sm_button_pushed, new_sm_button_graphite, new_sm_button_normal_yosemite, new_sm_button_pushed_yosemite,
              new_sm_button_graphite_yosemite },
            18, 18, 18, 0, 0 },
        { { SmallWhiteCocoaButtonNormal, SmallWhiteCocoaButtonPushed, SmallWhiteCocoaButtonDisabled }, 3, 3, 3, 3, 3 },
        { { CocoaAddRemoveButton, CocoaAddRemoveDisabled2 }, 3, 3, 3, 4, 4 },
        { { progress_bar_background }, 3, 3, 3, 5, 9 },
        { { iOSButtonFillMask, iOSButtonCoverImage, iOSButtonCoverImageYosemite }, 24, 20, 5, 5, 5 },
    };
    Catalogue catalogue(stand_in_resources());
    for (const Sliced& sliced : table) {
        for (PictureName name : sliced.pictures) {
            SCOPED_TRACE(name_of(name));
            const fw::Picture picture = shown(catalogue, name);
            ASSERT_GE(picture.Width(), sliced.left + sliced.right);
            ASSERT_LT(sliced.stretched, picture.Width() - sliced.right);
            for (int y = sliced.first_row; y < picture.Height() - sliced.rows_from_bottom; ++y) {
                SCOPED_TRACE("row " + std::to_string(y));
                const Look middle = look_at(picture, sliced.stretched, y);
                EXPECT_TRUE(alike(look_at(picture, sliced.left - 1, y), middle)) << "seam after the left end";
                EXPECT_TRUE(alike(look_at(picture, picture.Width() - sliced.right, y), middle)) << "seam before the right end";
            }
        }
    }
}

TEST(ArtworkMeasures, PiecesOfSeparatePicturesMeetWithoutSeams)
{
    using enum PictureName;
    // Left piece, middle, right piece, compared on the rows where they are
    // straight.
    struct Pieces {
        PictureName left;
        PictureName middle;
        PictureName right;
        int first_row;
        int rows_from_bottom;
    };
    const Pieces table[] = {
        { bevelbuttonleftnormal, bevelbuttonmiddlenormal, bevelbuttonrightnormal, 0, 0 },
        { bevelbuttonleftpushed, bevelbuttonmiddlepushed, bevelbuttonrightpushed, 0, 0 },
        { RedSelectorLeft, RedSelectorMiddle, RedSelectorRight, 0, 0 },
        { DarkSearchBarSelectedLeft, DarkSearchBarSelectedMiddle, DarkSearchBarSelectedRight, 1, 1 },
        { DarkSearchBarHighlightLeft, DarkSearchBarHighlightMiddle, DarkSearchBarHighlightRight, 1, 1 },
        { DarkSearchBarPushedLeft, DarkSearchBarPushedMiddle, DarkSearchBarPushedRight, 1, 1 },
        { ToolbarSliderFullLeftImage, ToolbarSliderFullMiddleImage, ToolbarSliderSwitchImage, 0, 0 },
        { ToolbarSliderSwitchImage, ToolbarSliderEmptyMiddleImage, ToolbarSliderEmptyRightImage, 0, 0 },
        { ToolbarSliderEmptyLeftImage, ToolbarSliderEmptyMiddleImage, ToolbarSliderEmptyRightImage, 0, 0 },
        { ToolbarSliderFullLeftImage, ToolbarSliderFullMiddleImage, ToolbarSliderFullRightImage, 0, 0 },
        { SliderLeftSide, SliderMiddle, SliderRightSide, 0, 0 },
        { SliderDisabledLeft, SliderDisabledMiddle, SliderDisabledRight, 0, 0 },
        { controller_full_left_image, controller_full_middle_image, controller_full_right_image, 0, 0 },
        { controller_full_left_image, controller_full_middle_image, controller_switch_image, 0, 0 },
        { controller_switch_image, controller_empty_middle_image, controller_empty_right_image, 0, 0 },
        { PopoutContentTopLeftImage, PopoutContentTopImage, PopoutContentTopRightImage, 0, 0 },
        { PopoutContentLeftImage, PopoutContentMiddleImage, PopoutContentRightImage, 0, 0 },
        { PopoutContentBottomLeftImage, PopoutContentBottomImage, PopoutContentBottomRightImage, 0, 0 },
    };
    Catalogue catalogue(stand_in_resources());
    for (const Pieces& pieces : table) {
        SCOPED_TRACE(name_of(pieces.middle));
        const fw::Picture left = shown(catalogue, pieces.left);
        const fw::Picture middle = shown(catalogue, pieces.middle);
        const fw::Picture right = shown(catalogue, pieces.right);
        ASSERT_EQ(left.Height(), middle.Height());
        ASSERT_EQ(right.Height(), middle.Height());
        for (int y = pieces.first_row; y < middle.Height() - pieces.rows_from_bottom; ++y) {
            SCOPED_TRACE("row " + std::to_string(y));
            EXPECT_TRUE(alike(look_at(left, left.Width() - 1, y), look_at(middle, 0, y)));
            EXPECT_TRUE(alike(look_at(right, 0, y), look_at(middle, middle.Width() - 1, y)));
        }
    }
}

TEST(ArtworkMeasures, NineSlicedPicturesStretchTheirMiddleRowAndColumn)
{
    using enum PictureName;
    struct NineSliced {
        PictureName picture;
        int corner;
    };
    Catalogue catalogue(stand_in_resources());
    for (const NineSliced& sliced : { NineSliced { groupbox_gray_image, 10 }, NineSliced { FocusRingBlue, 7 }, NineSliced { FocusRingGraphite, 7 } }) {
        SCOPED_TRACE(name_of(sliced.picture));
        const fw::Picture picture = shown(catalogue, sliced.picture);
        const int k = sliced.corner;
        for (int i = 0; i < k; ++i) {
            // Along the top and the left: the strip continues the corners.
            EXPECT_TRUE(alike(look_at(picture, k - 1, i), look_at(picture, k, i)));
            EXPECT_TRUE(alike(look_at(picture, picture.Width() - k, i), look_at(picture, k, i)));
            EXPECT_TRUE(alike(look_at(picture, i, k - 1), look_at(picture, i, k)));
            EXPECT_TRUE(alike(look_at(picture, i, picture.Height() - k), look_at(picture, i, k)));
        }
    }
}

TEST(ArtworkMeasures, ScrollKnobFramesGoFromDarkestToLightest)
{
    Catalogue catalogue(stand_in_resources());
    const fw::Picture vertical = catalogue.picture(PictureName::VerticalScrollerMask);
    const fw::Picture horizontal = catalogue.picture(PictureName::HorizontalScrollerMask);
    int previous = -1;
    for (int frame = 0; frame <= 10; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        const int centre = level(vertical, 7 * frame + 3, 4);
        EXPECT_GT(centre, previous) << "lighter than the frame before";
        EXPECT_LT(centre, 255) << "still shows";
        previous = centre;
        // Each frame keeps to its 7 pixels: the columns between are clear.
        EXPECT_EQ(level(vertical, 7 * frame, 4), 255);
        // The stretched row continues both ends.
        EXPECT_NEAR(level(vertical, 7 * frame + 3, 3), centre, 1);
        EXPECT_NEAR(level(vertical, 7 * frame + 3, vertical.Height() - 4), centre, 1);
        // The horizontal knob is the same turned.
        for (int across = 0; across < 7; ++across)
            for (int along = 0; along < 9; ++along)
                ASSERT_NEAR(level(horizontal, along, 7 * frame + across), level(vertical, 7 * frame + across, along), 1);
    }
}

TEST(ArtworkMeasures, TheTouchButtonsPointedEndIsTransparentBesideThePoint)
{
    // The cancel-style button ignores a press where the body's mask reads a
    // red component above 50 in columns 0 to 11.
    struct Probe {
        int x;
        int y;
        bool outside;
    };
    const Probe probes[] = {
        { 0, 0, true }, { 0, 23, true }, { 5, 1, true }, { 5, 22, true }, { 0, 6, true }, { 8, 0, true },
        { 2, 12, false }, { 6, 12, false }, { 11, 12, false }, { 10, 3, false }, { 10, 20, false }, { 6, 9, false },
    };
    Catalogue catalogue(stand_in_resources());
    const fw::Picture mask = catalogue.picture(PictureName::iOSButtonFillMask);
    for (const Probe& probe : probes) {
        SCOPED_TRACE(std::to_string(probe.x) + "," + std::to_string(probe.y));
        EXPECT_EQ(level(mask, probe.x, probe.y) > 50, probe.outside);
    }
    // The rounded end and the middle column are body from top to bottom.
    for (int y = 0; y < 24; ++y)
        EXPECT_LE(level(mask, 20, y), 50) << "row " << y;
}

TEST(ArtworkMeasures, RoundButtonMasksCoverTheDiscThatTheHitTestTakes)
{
    // After lightening, a level of 224 or less counts as on the button: the
    // disc of radius 10 round the middle must be on it, the corners off.
    Catalogue catalogue(stand_in_resources());
    for (PictureName name : { PictureName::PlusMinusButtonMask, PictureName::PlusMinusButtonMaskYosemite }) {
        SCOPED_TRACE(name_of(name));
        const fw::Picture mask = catalogue.picture(name);
        for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < 24; ++x) {
                const double distance = std::hypot(x + 0.5 - 12, y + 0.5 - 12);
                if (distance <= 10) {
                    EXPECT_LE(level(mask, x, y), 224) << x << "," << y;
                }
                if (distance >= 12) {
                    EXPECT_GT(level(mask, x, y), 224) << x << "," << y;
                }
            }
        }
    }
}

TEST(ArtworkMeasures, TitleBarButtonsLieInsideTheirHitDiscs)
{
    // The buttons are drawn at (3 + 20 i, 3) and pressed within 9 pixels of
    // (10 + 20 i, 10): the picture's shape must keep within that disc, its
    // middle shown.
    Catalogue catalogue(stand_in_resources());
    for (PictureName name : { PictureName::window_button_mask, PictureName::window_button_mask_yosemite }) {
        SCOPED_TRACE(name_of(name));
        const fw::Picture mask = catalogue.picture(name);
        EXPECT_EQ(level(mask, 7, 7), 0);
        for (int y = 0; y < mask.Height(); ++y)
            for (int x = 0; x < mask.Width(); ++x)
                if (level(mask, x, y) < 255) {
                    EXPECT_LE(std::hypot(x + 0.5 - 7, y + 0.5 - 7), 9.0) << x << "," << y;
                }
    }
}

TEST(ArtworkMeasures, PressedHalvesChangeOnlyTheirOwnHalf)
{
    using enum PictureName;
    // The stepper's arrows split between rows 12 and 13; the add and remove
    // pair between columns 22 and 23.
    struct Half {
        PictureName at_rest;
        PictureName pressed;
        bool rows;
        int first;
        int last;
    };
    const Half table[] = {
        { little_arrows_normal, little_arrows_top, true, 0, 12 },
        { little_arrows_normal, little_arrows_bottom, true, 13, 26 },
        { little_arrows_normal_yosemite, little_arrows_top_yosemite, true, 0, 12 },
        { little_arrows_normal_yosemite, little_arrows_bottom_yosemite, true, 13, 26 },
        { CocoaAddRemoveButton, CocoaAddPushedRemoveButton, false, 0, 22 },
        { CocoaAddRemoveButton, CocoaAddRemovePushedButton, false, 23, 44 },
    };
    Catalogue catalogue(stand_in_resources());
    for (const Half& half : table) {
        SCOPED_TRACE(name_of(half.pressed));
        const fw::Picture rest = shown(catalogue, half.at_rest);
        const fw::Picture pressed = shown(catalogue, half.pressed);
        bool changed_inside = false;
        for (int y = 0; y < rest.Height(); ++y) {
            for (int x = 0; x < rest.Width(); ++x) {
                const int along = half.rows ? y : x;
                const bool same = alike(look_at(rest, x, y), look_at(pressed, x, y));
                if (along < half.first || along > half.last) {
                    EXPECT_TRUE(same) << x << "," << y;
                } else if (!same)
                    changed_inside = true;
            }
        }
        EXPECT_TRUE(changed_inside) << "the pressed half looks pressed";
    }
}

TEST(ArtworkMeasures, ListButtonsHoldThreeFramesOfOneShape)
{
    // The press test takes a third of the picture's width round the frame
    // it draws: the three frames must have one shape, centred in each third.
    Catalogue catalogue(stand_in_resources());
    for (PictureName name : { PictureName::magnifying_glass, PictureName::small_remove_circle }) {
        SCOPED_TRACE(name_of(name));
        const fw::Picture picture = catalogue.picture(name);
        ASSERT_EQ(picture.Width() % 3, 0);
        const int frame = picture.Width() / 3;
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < frame; ++x) {
                EXPECT_EQ(picture.Opacity(x, y), picture.Opacity(frame + x, y)) << x << "," << y;
                EXPECT_EQ(picture.Opacity(2 * frame + x, y), picture.Opacity(frame + x, y)) << x << "," << y;
                EXPECT_NEAR(picture.Opacity(frame + x, y), picture.Opacity(2 * frame - 1 - x, y), 1) << "centred: " << x << "," << y;
            }
        }
        EXPECT_EQ(picture.Opacity(frame + frame / 2, picture.Height() / 2), 255);
    }
}

TEST(ArtworkMeasures, WhiteKeyedArtHasNoPureWhiteInside)
{
    // White is keyed out: every pure white pixel must be background, joined
    // to the picture's edge through white.
    using enum PictureName;
    Catalogue catalogue(stand_in_resources());
    for (PictureName name : { SliderLeftSide, SliderMiddle, SliderRightSide, SliderDisabledLeft, SliderDisabledMiddle, SliderDisabledRight,
             SliderKnobUp, SliderKnobDown, SliderKnobGraphiteUp, SliderKnobGraphiteDown, SliderKnobDisabled, WrongPassword }) {
        SCOPED_TRACE(name_of(name));
        const fw::Picture picture = catalogue.picture(name);
        const int w = picture.Width();
        const int h = picture.Height();
        auto white = [&](int x, int y) { return picture.Pixel(x, y) == fw::Color { 255, 255, 255 }; };
        std::vector<bool> reached(static_cast<std::size_t>(w * h), false);
        std::deque<std::pair<int, int>> queue;
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y)
                if ((x == 0 || y == 0 || x == w - 1 || y == h - 1) && white(x, y)) {
                    reached[static_cast<std::size_t>(y * w + x)] = true;
                    queue.push_back({ x, y });
                }
        while (!queue.empty()) {
            const auto [x, y] = queue.front();
            queue.pop_front();
            for (auto [dx, dy] : { std::pair { 1, 0 }, std::pair { -1, 0 }, std::pair { 0, 1 }, std::pair { 0, -1 } }) {
                const int nx = x + dx;
                const int ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= w || ny >= h || reached[static_cast<std::size_t>(ny * w + nx)] || !white(nx, ny))
                    continue;
                reached[static_cast<std::size_t>(ny * w + nx)] = true;
                queue.push_back({ nx, ny });
            }
        }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (white(x, y)) {
                    EXPECT_TRUE(reached[static_cast<std::size_t>(y * w + x)]) << "pure white inside the art at " << x << "," << y;
                }
    }
}

TEST(ArtworkMeasures, TitleStripMasksRoundTheWindowsTopCorners)
{
    Catalogue catalogue(stand_in_resources());
    const fw::Picture left = catalogue.picture(PictureName::UnifiedTopLeftMask);
    const fw::Picture middle = catalogue.picture(PictureName::UnifiedTopMask);
    const fw::Picture right = catalogue.picture(PictureName::UnifiedTopRightMask);
    EXPECT_EQ(level(left, 0, 0), 255) << "the corner is cut";
    EXPECT_EQ(level(right, 8, 0), 255);
    for (int y = 0; y < 6; ++y) {
        EXPECT_EQ(level(left, 8, y), 0) << "the left end's last column meets the middle";
        EXPECT_EQ(level(right, 0, y), 0);
        for (int x = 0; x < 9; ++x) {
            EXPECT_EQ(level(middle, x, y), 0);
            EXPECT_NEAR(level(left, x, y), level(right, 8 - x, y), 1) << "the ends mirror each other";
        }
    }
}

TEST(ArtworkMeasures, KnobsAreCentredOnTheColumnTheSliderCentresThem)
{
    // The round slider's knob is 17 wide, its centre 8 pixels in.
    Catalogue catalogue(stand_in_resources());
    const fw::Picture mask = catalogue.picture(PictureName::SliderKnobMaskYosemite);
    for (int y = 0; y < mask.Height(); ++y)
        for (int x = 0; x <= 8; ++x)
            EXPECT_NEAR(level(mask, x, y), level(mask, 16 - x, y), 1) << x << "," << y;
    EXPECT_EQ(level(mask, 8, 9), 0);
}
