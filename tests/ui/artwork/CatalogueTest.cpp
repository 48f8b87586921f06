#include "framework/base/Exceptions.h"
#include "framework/base/ProgramContext.h"
#include "framework/gui/Graphics.h"
#include "support/gui/FakeDesktop.h"
#include "ui/artwork/Artwork.h"
#include "ui/artwork/ArtworkPairs.h"
#include "ui/artwork/Catalogue.h"
#include "ui/artwork/FakeResources.h"
#include "ui/artwork/PictureSizes.h"
#include "ui/artwork/StandInArt.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace movarn::artwork;
using movarn::test::FakeResources;
using movarn::test::SizeGroup;

const std::vector<SizeGroup>& movarn::test::control_sizes()
{
    using enum PictureName;
    static const std::vector<SizeGroup> table = {
        // Window chrome.
        { 9, 6, { UnifiedTopImageYosemite, UnifiedTopDisabledYosemite, UnifiedTopLeftMask, UnifiedTopMask, UnifiedTopRightMask } },
        { 16, 16, { ResizeWidgetNoneYosemite, ResizeWidgetNoneDisabledYosemite, ResizeWidgetMask } },
        { 1, 33, { UnifiedMiddleImage, UnifiedMiddleDisabled, UnifiedMiddleImageYosemite, UnifiedMiddleDisabledYosemite } },
        { 14, 14, { window_button_disabled_image, window_button_graphite_image, window_close_hover_graphite_image, window_close_hover_image,
                      window_close_normal_image, window_close_pressed_graphite_image, window_close_pressed_image,
                      window_maximize_hover_graphite_image, window_maximize_hover_image, window_maximize_normal_image,
                      window_maximize_pressed_graphite_image, window_maximize_pressed_image, window_minimize_hover_graphite_image,
                      window_minimize_hover_image, window_minimize_normal_image, window_minimize_pressed_image,
                      window_minimize_pressed_graphite_image, window_button_mask, window_button_disabled_image_yosemite,
                      window_button_graphite_image_yosemite, window_close_normal_image_yosemite, window_close_hover_image_yosemite,
                      window_close_pressed_image_yosemite, window_close_hover_graphite_image_yosemite,
                      window_close_pressed_graphite_image_yosemite, window_minimize_normal_image_yosemite,
                      window_minimize_hover_image_yosemite, window_minimize_pressed_image_yosemite,
                      window_minimize_hover_graphite_image_yosemite, window_minimize_pressed_graphite_image_yosemite,
                      window_maximize_normal_image_yosemite, window_maximize_hover_image_yosemite, window_maximize_pressed_image_yosemite,
                      window_maximize_hover_graphite_image_yosemite, window_maximize_pressed_graphite_image_yosemite,
                      window_enter_hover_image_yosemite, window_enter_pressed_image_yosemite, window_enter_hover_graphite_image_yosemite,
                      window_enter_pressed_graphite_image_yosemite, window_exit_hover_image_yosemite, window_exit_pressed_image_yosemite,
                      window_exit_hover_graphite_image_yosemite, window_exit_pressed_graphite_image_yosemite,
                      window_button_mask_yosemite } },
        { 64, 15, { full_screen_image, full_screen_mask } },
        { 42, 16, { full_screen_close_image } },
        // Tool bar, view switch, glows, search field, scope bar.
        { 30, 22, { NewViewSwitchThumbnails, NewViewSwitchThumbnailsSelected, NewViewSwitchThumbnailsDisabled, NewViewSwitchThumbnailsMask,
                      NewViewSwitchList, NewViewSwitchListSelected, NewViewSwitchListDisabled, NewViewSwitchListMask,
                      NewViewSwitchGallery, NewViewSwitchGallerySelected, NewViewSwitchGalleryDisabled, NewViewSwitchGalleryMask,
                      NewViewSwitchWatch, NewViewSwitchWatchDisabled, NewViewSwitchWatchMask, NewViewSwitchBackSelected,
                      NewViewSwitchBackDisabled, NewViewSwitchBackMask } },
        { 39, 39, { button_tap_image, button_tap_mask } },
        { 30, 30, { button_tap_small_image, button_tap_small_mask } },
        { 20, 20, { NewAddIconYosemite, NewAddDisabledYosemite, NewAddMaskYosemite, UpdateIconYosemite, UpdateDisabledYosemite,
                      UpdateMaskYosemite, UpdateIcon, UpdateDisabled, UpdateMask, NewInfoImageYosemite, NewInfoDisabledYosemite,
                      NewInfoCloseImageYosemite, NewInfoCloseDisabledYosemite, ToolbarSearchIconYosemite,
                      ToolbarSearchDisabledIconYosemite, ToolbarSearchMaskYosemite, ToolbarContextualIconYosemite,
                      ToolbarContextualDisabledIconYosemite, ToolbarContextualMaskYosemite, ToolbarChaptersIconYosemite,
                      ToolbarChaptersDisabledIconYosemite, ToolbarChaptersMaskYosemite, ToolbarComingUpIconYosemite,
                      ToolbarComingUpDisabledIconYosemite, ToolbarComingUpMaskYosemite, ToolbarComingUpIcon,
                      ToolbarComingUpDisabledIcon, NewAddIcon, NewAddMask, NewAddDisabled } },
        { 46, 22, { SearchFieldImage, SearchFieldDisabled, SearchFieldMask, SearchFieldImageYosemite, SearchFieldDisabledYosemite } },
        { 22, 22, { RoundEditFieldCancelIcon, RoundEditFieldCancelMask, RoundEditFieldCancelPushedIcon, RoundEditFieldCancelPushedMask,
                      RoundEditFieldCancelDisabledIcon, RoundEditFieldCancelDisabledMask } },
        { 1, 24, { DarkSearchBarBackground, DarkBar } },
        { 8, 17, { DarkSearchBarSelectedLeft, DarkSearchBarSelectedRight, DarkSearchBarHighlightLeft, DarkSearchBarHighlightRight,
                     DarkSearchBarPushedLeft, DarkSearchBarPushedRight } },
        { 1, 17, { DarkSearchBarSelectedMiddle, DarkSearchBarHighlightMiddle, DarkSearchBarPushedMiddle, SearchBarSelectedMiddle,
                     SearchBarHighlightMiddle, SearchBarPushedMiddle, HeaderCream } },
        { 15, 15, { music_note_mask } },
        // Sidebar.
        { 16, 16, { SmallerPicMask, musicnotemask, PlaylistIcon, SmartPlaylistIcon, FolderIcon, SharedPlaylistIcon,
                      SharedLockedPlaylistIcon, PlaylistMask, MovieLibrary, MovieLibraryMask, CalendarIcon, CalendarMask,
                      RecentImportsIcon, RecentImportsMask, TrashIcon, TrashMask, FullTrashIcon, FullTrashMask, SharingSmallIcon,
                      SharingSmallMask, GrayCalendarMask, WhiteCalendarMask, GrayFolderMask, WhiteFolderMask, GrayMovieLibraryMask,
                      WhiteMovieLibraryMask, GrayRecentImportsMask, WhiteRecentImportsMask, GraySharedLockedPlaylistMask,
                      WhiteSharedLockedPlaylistMask, GraySharingSmallMask, WhiteSharingSmallMask, GraySmartPlaylistMask,
                      WhiteSmartPlaylistMask, GrayPlaylistMask, WhitePlaylistMask, GrayTrashMask, GrayTrashFullMask, WhiteTrashMask,
                      WhiteTrashFullMask } },
        { 14, 14, { EjectImage, EjectMask, EjectPushedImage, EjectPushedMask, EjectSelectedImage, EjectSelectedMask } },
        // Browser, ratings, player.
        { 64, 48, { BlankThumbnailBackground } },
        { 48, 36, { BlankThumbnailMask } },
        { 20, 24, { RedSelectorLeft, RedSelectorRight, RedSelectorLeftMask, RedSelectorRightMask } },
        { 3, 24, { RedSelectorMiddle, RedSelectorMiddleMask } },
        { 9, 6, { SortArrow, SortArrowMask, SortArrowReversed, SortArrowMaskReversed } },
        { 14, 14, { GreyStar, GreyDot, WhiteStar, WhiteDot, BlackStar, BlackDot } },
        { 64, 64, { ErrorLoadingMovie, IconPic64, IconMask64 } },
        // Sliders and scroll knobs.
        { 5, 6, { SliderLeftSide, SliderRightSide, SliderDisabledLeft, SliderDisabledRight } },
        { 1, 6, { SliderMiddle, SliderDisabledMiddle } },
        { 17, 18, { SliderKnobUp, SliderKnobDown, SliderKnobGraphiteUp, SliderKnobGraphiteDown, SliderKnobDisabled, SliderKnobUpYosemite,
                      SliderKnobDownYosemite, SliderKnobMaskYosemite } },
        { 4, 10, { ToolbarSliderFullLeftImage, ToolbarSliderFullLeftMask, ToolbarSliderFullRightImage, ToolbarSliderFullRightMask,
                     ToolbarSliderSwitchImage, ToolbarSliderSwitchMask, ToolbarSliderEmptyLeftImage, ToolbarSliderEmptyLeftMask,
                     ToolbarSliderEmptyRightImage, ToolbarSliderEmptyRightMask } },
        { 1, 10, { ToolbarSliderFullMiddleImage, ToolbarSliderFullMiddleMask, ToolbarSliderEmptyMiddleImage, ToolbarSliderEmptyMiddleMask } },
        { 10, 10, { ToolbarScrubberImage, ToolbarScrubberMask } },
        { 77, 9, { VerticalScrollerMask } },
        { 9, 77, { HorizontalScrollerMask } },
        // Buttons.
        { 8, 18, { bevelbuttonleftnormal, bevelbuttonleftpushed, bevelbuttonleftmaskenabled, bevelbuttonleftmaskdisabled,
                     bevelbuttonrightnormal, bevelbuttonrightpushed, bevelbuttonrightmaskenabled, bevelbuttonrightmaskdisabled } },
        { 1, 18, { bevelbuttonmiddlenormal, bevelbuttonmiddlepushed, bevelbuttonmiddlemaskenabled, bevelbuttonmiddlemaskdisabled } },
        { 48, 17, { savebuttondark, savebuttondarkpushed, savebuttondarkmask } },
        { 29, 24, { iOSButtonFillMask, iOSButtonCoverImage, iOSButtonCoverMask, iOSButtonCoverImageYosemite, iOSButtonCoverMaskYosemite } },
        { 24, 24, { PlusRoundButton, PlusRoundButtonPushed, PlusRoundButtonPushedGraphite, MinusRoundButton, MinusRoundButtonPushed,
                      MinusRoundButtonPushedGraphite, PlusMinusButtonMask, PlusRoundButtonYosemite, PlusRoundButtonPushedYosemite,
                      PlusRoundButtonDisabledYosemite, MinusRoundButtonYosemite, MinusRoundButtonPushedYosemite,
                      MinusRoundButtonDisabledYosemite, PlusMinusButtonMaskYosemite } },
        { 7, 18, { SmallWhiteCocoaButtonNormal, SmallWhiteCocoaButtonPushed, SmallWhiteCocoaButtonDisabled } },
        { 8, 8, { SmallWhiteCocoaButton_plus, SmallWhiteCocoaButton_minus } },
        { 37, 28, { new_sm_button_normal, new_sm_button_pushed, new_sm_button_graphite, new_sm_button_mask, new_sm_button_normal_yosemite,
                      new_sm_button_pushed_yosemite, new_sm_button_graphite_yosemite, new_sm_button_mask_yosemite,
                      new_sm_button_pushed_mask_yosemite } },
        { 48, 16, { magnifying_glass, magnifying_glass_mask, small_remove_circle, small_remove_circleMask } },
        { 16, 15, { combobox_gray_normal, combobox_gray_pushed } },
        { 19, 22, { ComboBoxActiveBlue, ComboBoxActiveBlueYosemite, ComboBoxActiveGraphite, ComboBoxActiveGraphiteYosemite,
                      ComboBoxActiveMask, ComboBoxActiveMaskYosemite, ComboBoxOpenedBlue, ComboBoxOpenedBlueYosemite,
                      ComboBoxOpenedGraphite, ComboBoxOpenedGraphiteYosemite, ComboBoxOpenedMask, ComboBoxOpenedMaskYosemite,
                      ComboBoxInactivePic, ComboBoxInactiveMask, ComboBoxInactivePicYosemite, ComboBoxInactiveMaskYosemite } },
        // Check boxes.
        { 14, 14, { sm_checkbox_normal, sm_checkbox_pushed, sm_checkbox_mask, sm_checkbox_selected, sm_checkbox_selected_pushed,
                      sm_checkbox_selected_graphite, sm_checkbox_selected_pushed_graphite, sm_checkbox_selected_mask,
                      sm_checkbox_disabled, sm_checkbox_disabled_mask, sm_checkbox_selected_disabled,
                      sm_checkbox_selected_disabled_mask, sm_checkbox_normal_yosemite, sm_checkbox_pushed_yosemite,
                      sm_checkbox_mask_yosemite, sm_checkbox_selected_yosemite, sm_checkbox_selected_pushed_yosemite,
                      sm_checkbox_selected_graphite_yosemite, sm_checkbox_selected_pushed_graphite_yosemite,
                      sm_checkbox_selected_mask_yosemite, sm_checkbox_disabled_yosemite, sm_checkbox_disabled_mask_yosemite,
                      sm_checkbox_selected_disabled_yosemite, sm_checkbox_selected_disabled_mask_yosemite } },
        { 12, 12, { tiny_checkbox_normal, tiny_checkbox_pushed, tiny_checkbox_mask, tiny_checkbox_selected, tiny_checkbox_selected_pushed,
                      tiny_checkbox_selected_graphite, tiny_checkbox_selected_pushed_graphite, tiny_checkbox_selected_mask,
                      tiny_checkbox_disabled, tiny_checkbox_disabled_mask, tiny_checkbox_selected_disabled,
                      tiny_checkbox_selected_disabled_mask, tiny_checkbox_normal_yosemite, tiny_checkbox_mask_yosemite,
                      tiny_checkbox_pushed_yosemite, tiny_checkbox_pushed_mask_yosemite, tiny_checkbox_selected_yosemite,
                      tiny_checkbox_selected_mask_yosemite, tiny_checkbox_selected_pushed_yosemite,
                      tiny_checkbox_selected_pushed_mask_yosemite, tiny_checkbox_disabled_yosemite, tiny_checkbox_disabled_mask_yosemite,
                      tiny_checkbox_selected_disabled_yosemite, tiny_checkbox_selected_disabled_mask_yosemite } },
        // Popups, stepper, progress bar, group box, focus ring, date field.
        { 41, 17, { gray_popup_menu, gray_popup_menu_pushed, gray_popup_menu_mask, dark_popup_menu, dark_popup_menu_pushed,
                      dark_popup_menu_mask } },
        { 7, 10, { dark_popup_menu_triangles_mask } },
        { 35, 26, { lg_popup_normal, lg_popup_normal_yosemite, lg_popup_normal_graphite, lg_popup_normal_graphite_yosemite,
                      lg_popup_pushed, lg_popup_pushed_yosemite, lg_popup_pushed_graphite, lg_popup_pushed_graphite_yosemite,
                      lg_popup_mask, lg_popup_mask_yosemite, lg_popup_disabled, lg_popup_disabled_yosemite, lg_popup_disabled_mask,
                      lg_popup_disabled_mask_yosemite } },
        { 32, 22, { sm_popup_normal, sm_popup_normal_graphite, sm_popup_pushed, sm_popup_pushed_graphite, sm_popup_mask,
                      sm_popup_disabled, sm_popup_disabled_mask } },
        { 7, 13, { sm_popup_arrows, sm_popup_arrows_disabled } },
        { 19, 27, { little_arrows_normal, little_arrows_top, little_arrows_top_graphite, little_arrows_bottom,
                      little_arrows_bottom_graphite, little_arrows_mask, little_arrows_disabled_mask, little_arrows_normal_yosemite,
                      little_arrows_top_yosemite, little_arrows_top_graphite_yosemite, little_arrows_bottom_yosemite,
                      little_arrows_bottom_graphite_yosemite, little_arrows_mask_yosemite, little_arrows_top_mask_yosemite,
                      little_arrows_bottom_mask_yosemite } },
        { 7, 20, { progress_bar_background, progress_bar_background_mask, progress_bar_background_disabled_mask } },
        { 32, 16, { progress_bar_fill, progress_bar_fill_disabled, progress_bar_fill_graphite, progress_bar_indeterminate,
                      progress_bar_indeterminate_disabled, progress_bar_indeterminate_graphite } },
        { 21, 21, { groupbox_gray_image, groupbox_gray_mask } },
        { 14, 14, { FocusRingBlue, FocusRingGraphite, FocusRingMask } },
        { 89, 22, { RoundEditFieldMiddle, RoundEditFieldMiddleDisabled } },
        // Preferences, dialogs, program icon.
        { 32, 32, { LibraryIcon, LibraryMask, SoftwareUpdateIcon, SoftwareUpdateMask, ConvertingIcon, ConvertingMask, IconPic32,
                      IconMask32, BlankIcon32, BlankMask32 } },
        { 16, 16, { ActiveLibraryIcon, InactiveLibraryWidget, MissingLibraryIcon, LibraryWidgetMask, WrongPassword, add_web_idle_icon,
                      add_web_verify_icon_1, add_web_verify_icon_2, add_web_verify_icon_3, add_web_verify_icon_4,
                      add_web_success_icon, add_web_error_icon, add_web_idle_mask } },
        { 45, 20, { CocoaAddRemoveButton, CocoaAddPushedRemoveButton, CocoaAddRemovePushedButton, CocoaAddRemoveDisabled1,
                      CocoaAddPushedRemoveDisabled, CocoaAddRemoveDisabled2 } },
    };
    return table;
}

namespace {

std::string name_of(PictureName name)
{
    return std::string(entry(name).name);
}

}

TEST(Catalogue, EveryPictureHasItsSizeAndIsKeptAsOneObjectOfItsOwn)
{
    Catalogue catalogue(stand_in_resources());
    std::set<int> listed;
    std::vector<fw::Picture> seen;
    std::vector<SizeGroup> groups = movarn::test::control_sizes();
    groups.insert(groups.end(), movarn::test::icon_sizes().begin(), movarn::test::icon_sizes().end());
    for (const SizeGroup& group : groups) {
        for (PictureName name : group.names) {
            SCOPED_TRACE(name_of(name));
            EXPECT_TRUE(listed.insert(static_cast<int>(name)).second) << "listed twice";
            const fw::Picture picture = catalogue.picture(name);
            ASSERT_TRUE(picture);
            EXPECT_EQ(picture.Width(), group.width);
            EXPECT_EQ(picture.Height(), group.height);
            EXPECT_TRUE(catalogue.picture(name) == picture) << "the same object on every call";
            for (const fw::Picture& other : seen)
                ASSERT_FALSE(other == picture) << "shared with another name";
            seen.push_back(picture);
        }
    }
    EXPECT_EQ(listed.size(), picture_entries().size()) << "every picture of the catalogue is in the table";
}

TEST(Catalogue, EveryMaskHasTheSizeOfThePicturesItMasks)
{
    Catalogue catalogue(stand_in_resources());
    auto same_size = [&catalogue](PictureName mask, PictureName picture) {
        SCOPED_TRACE(name_of(mask) + " on " + name_of(picture));
        EXPECT_EQ(catalogue.picture(mask).Width(), catalogue.picture(picture).Width());
        EXPECT_EQ(catalogue.picture(mask).Height(), catalogue.picture(picture).Height());
    };
    for (const PictureEntry& masked : picture_entries())
        if (masked.shape == Shape::Masked)
            same_size(*masked.mask, static_cast<PictureName>(&masked - picture_entries().data()));
    for (const movarn::test::MaskedBy& pair : movarn::test::masks_drawn_by_users())
        for (PictureName picture : pair.pictures)
            same_size(pair.mask, picture);
}

TEST(Catalogue, MasksAreGreyPicturesWithoutMasksOfTheirOwn)
{
    Catalogue catalogue(stand_in_resources());
    // Drawing a mask into a picture's mask copies its grey levels, so a mask
    // must show every pixel itself and be grey.
    for (const PictureEntry& masked : picture_entries()) {
        if (masked.shape != Shape::Masked)
            continue;
        const fw::Picture mask = catalogue.picture(*masked.mask);
        SCOPED_TRACE(std::string(entry(*masked.mask).name));
        EXPECT_EQ(entry(*masked.mask).shape, Shape::Plain);
        EXPECT_FALSE(mask.HasMask());
        const fw::Color middle = mask.Pixel(mask.Width() / 2, mask.Height() / 2);
        EXPECT_TRUE(middle.red == middle.green && middle.green == middle.blue);
    }
}

TEST(Catalogue, WhiteKeyedPicturesShowOnlyTheirArt)
{
    Catalogue catalogue(stand_in_resources());
    using enum PictureName;
    for (PictureName name : { SliderLeftSide, SliderMiddle, SliderRightSide, SliderDisabledLeft, SliderDisabledMiddle,
             SliderDisabledRight, SliderKnobUp, SliderKnobDown, SliderKnobGraphiteUp, SliderKnobGraphiteDown, SliderKnobDisabled,
             WrongPassword }) {
        SCOPED_TRACE(name_of(name));
        EXPECT_EQ(entry(name).shape, Shape::WhiteTransparent);
        const fw::Picture picture = catalogue.picture(name);
        EXPECT_TRUE(picture.Transparent());
        EXPECT_EQ(picture.Opacity(0, 0), 0) << "the corner is white and hidden";
    }
}

TEST(Catalogue, DesktopShapesAndDrawnCursors)
{
    Catalogue catalogue(stand_in_resources());
    using enum CursorName;
    using Shape = fw::MouseCursor::Shape;
    struct Case {
        CursorName name;
        Shape shape;
    };
    for (const Case& c : { Case { ResizeLeftRightCursor, Shape::SizeHorizontal }, Case { ResizeUpDownCursor, Shape::SizeVertical },
             Case { GrabCursor, Shape::ClosedHand }, Case { ResizeLeftCursor, Shape::Picture }, Case { ResizeRightCursor, Shape::Picture },
             Case { ResizeUpCursor, Shape::Picture }, Case { ResizeDownCursor, Shape::Picture } }) {
        SCOPED_TRACE(std::string(entry(c.name).name));
        const fw::MouseCursor cursor = catalogue.cursor(c.name);
        EXPECT_EQ(cursor.shape(), c.shape);
        EXPECT_TRUE(catalogue.cursor(c.name) == cursor) << "the same object on every call";
        if (c.shape == Shape::Picture) {
            EXPECT_EQ(cursor.picture().Width(), 16);
            EXPECT_EQ(cursor.picture().Height(), 16);
            EXPECT_EQ(cursor.picture().Opacity(cursor.hot_x(), cursor.hot_y()), 255) << "the hot spot is on the drawn bar";
        }
    }
}

TEST(Catalogue, AMissingPlainPictureIsNoneAndIsAskedForAgain)
{
    FakeResources resources;
    Catalogue catalogue(resources.file());
    EXPECT_FALSE(catalogue.picture(PictureName::GreyStar));
    EXPECT_FALSE(catalogue.picture(PictureName::GreyStar));
    EXPECT_EQ(resources.requests(PictureName::GreyStar), 0) << "not in the file: nothing to make";

    resources.add(PictureName::GreyStar, 14, 14, 128);
    const fw::Picture star = catalogue.picture(PictureName::GreyStar);
    ASSERT_TRUE(star) << "asked for again, and found now";
    EXPECT_TRUE(catalogue.picture(PictureName::GreyStar) == star);
    EXPECT_EQ(resources.requests(PictureName::GreyStar), 1) << "kept once found";
}

TEST(Catalogue, AMissingWhiteTransparentPictureRaisesAtEveryCall)
{
    FakeResources resources;
    Catalogue catalogue(resources.file());
    EXPECT_THROW((void)catalogue.picture(PictureName::SliderMiddle), fw::NilObjectException);
    EXPECT_THROW((void)catalogue.picture(PictureName::SliderMiddle), fw::NilObjectException);

    resources.add(PictureName::SliderMiddle, 1, 6, 200);
    const fw::Picture middle = catalogue.picture(PictureName::SliderMiddle);
    EXPECT_TRUE(middle.Transparent());
}

TEST(Catalogue, AMaskedPictureTakesItsMaskAtItsFirstLoad)
{
    FakeResources resources;
    resources.add(PictureName::CalendarIcon, 16, 16, 40);
    resources.add(PictureName::CalendarMask, 16, 16, 96);
    Catalogue catalogue(resources.file());
    const fw::Picture icon = catalogue.picture(PictureName::CalendarIcon);
    ASSERT_TRUE(icon.HasMask());
    EXPECT_EQ(icon.Mask().Pixel(3, 3), fw::grey(96));
    EXPECT_EQ(icon.Pixel(3, 3), fw::grey(40)) << "the picture's own pixels stay";
    (void)catalogue.picture(PictureName::CalendarIcon);
    EXPECT_EQ(resources.requests(PictureName::CalendarMask), 1);
}

TEST(Catalogue, OneMaskIsLoadedOnceForTheFivePicturesItServes)
{
    using enum PictureName;
    FakeResources resources;
    resources.add(PlaylistMask, 16, 16, 64);
    const PictureName five[] = { PlaylistIcon, SmartPlaylistIcon, FolderIcon, SharedPlaylistIcon, SharedLockedPlaylistIcon };
    for (PictureName name : five)
        resources.add(name, 16, 16, 10);
    Catalogue catalogue(resources.file());
    EXPECT_EQ(resources.requests(PlaylistMask), 0) << "nothing is loaded before it is asked for";
    for (PictureName name : five) {
        SCOPED_TRACE(name_of(name));
        EXPECT_EQ(catalogue.picture(name).Mask().Pixel(8, 8), fw::grey(64));
    }
    EXPECT_EQ(resources.requests(PlaylistMask), 1);
}

TEST(Catalogue, AMissingMaskedPictureRaisesWhileItsMaskIsKept)
{
    FakeResources resources;
    resources.add(PictureName::PlaylistMask, 16, 16, 64);
    Catalogue catalogue(resources.file());
    EXPECT_THROW((void)catalogue.picture(PictureName::PlaylistIcon), fw::NilObjectException);
    EXPECT_THROW((void)catalogue.picture(PictureName::PlaylistIcon), fw::NilObjectException);
    EXPECT_EQ(resources.requests(PictureName::PlaylistMask), 1) << "the mask stays kept";
}

TEST(Catalogue, APictureAndItsMaskBothMissingAreNone)
{
    FakeResources resources;
    Catalogue catalogue(resources.file());
    EXPECT_FALSE(catalogue.picture(PictureName::PlaylistIcon));
}

TEST(Catalogue, AMissingMaskLeavesItsPictureUnmaskedForTheRun)
{
    FakeResources resources;
    resources.add(PictureName::PlaylistIcon, 16, 16, 10);
    Catalogue catalogue(resources.file());
    const fw::Picture icon = catalogue.picture(PictureName::PlaylistIcon);
    ASSERT_TRUE(icon);
    EXPECT_FALSE(icon.HasMask());

    resources.add(PictureName::PlaylistMask, 16, 16, 64);
    EXPECT_TRUE(catalogue.picture(PictureName::PlaylistIcon) == icon);
    EXPECT_FALSE(icon.HasMask()) << "kept unmasked, though the mask is there now";
}

TEST(Catalogue, WithoutAResourceFileEveryRequestRaises)
{
    Catalogue catalogue(nullptr);
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THROW((void)catalogue.picture(PictureName::GreyStar), fw::NilObjectException);
        EXPECT_THROW((void)catalogue.picture(PictureName::PlaylistIcon), fw::NilObjectException);
        EXPECT_THROW((void)catalogue.cursor(CursorName::GrabCursor), fw::NilObjectException);
    }
}

TEST(Catalogue, AMissingCursorIsTheArrowAndIsAskedForAgain)
{
    auto file = std::make_shared<ResourceFile>();
    Catalogue catalogue(file);
    EXPECT_EQ(catalogue.cursor(CursorName::GrabCursor).shape(), fw::MouseCursor::Shape::Arrow);
    file->add_cursor(resource_id(CursorName::GrabCursor), [] { return fw::MouseCursor(fw::MouseCursor::Shape::ClosedHand); });
    EXPECT_EQ(catalogue.cursor(CursorName::GrabCursor).shape(), fw::MouseCursor::Shape::ClosedHand);
}

TEST(Catalogue, PicturesAndCursorsOfOneNumberAreTwoResources)
{
    // Cursor 171 and picture 171 (a slider knob) share a number.
    ASSERT_EQ(resource_id(CursorName::ResizeLeftCursor), resource_id(PictureName::SliderKnobDisabled));
    auto file = std::make_shared<ResourceFile>();
    file->add_cursor(171, [] { return fw::MouseCursor(fw::MouseCursor::Shape::SizeVertical); });
    Catalogue catalogue(file);
    EXPECT_THROW((void)catalogue.picture(PictureName::SliderKnobDisabled), fw::NilObjectException) << "no picture 171";
    EXPECT_EQ(catalogue.cursor(CursorName::ResizeLeftCursor).shape(), fw::MouseCursor::Shape::SizeVertical);
}

TEST(Catalogue, TheNamedAccessorsAnswerTheProgramsCatalogue)
{
    FakeResources resources;
    resources.add(PictureName::GreyStar, 14, 14, 128);
    const fw::ScopedProgramContext program;
    Catalogue& catalogue = movarn::artwork::catalogue();
    EXPECT_EQ(GreyDot().Width(), 14) << "the program's own resources";
    catalogue.SetResourceFile(resources.file());
    EXPECT_TRUE(GreyStar() == catalogue.picture(PictureName::GreyStar));
    {
        const fw::ScopedProgramContext next_run;
        EXPECT_FALSE(GreyStar() == catalogue.picture(PictureName::GreyStar)) << "a fresh context loads its own";
    }
    EXPECT_TRUE(GreyStar() == catalogue.picture(PictureName::GreyStar)) << "the one before is back";
}

TEST(Catalogue, NumbersAreUniqueWithinEachKindAndMasksArePlainEntries)
{
    std::set<int> pictures;
    for (const PictureEntry& e : picture_entries()) {
        SCOPED_TRACE(std::string(e.name));
        EXPECT_TRUE(pictures.insert(e.id).second) << "picture number used twice";
        EXPECT_EQ(e.mask.has_value(), e.shape == Shape::Masked);
        if (e.mask) {
            EXPECT_EQ(entry(*e.mask).shape, Shape::Plain);
        }
    }
    std::set<int> cursors;
    for (const CursorEntry& e : cursor_entries())
        EXPECT_TRUE(cursors.insert(e.id).second) << e.name;
}
