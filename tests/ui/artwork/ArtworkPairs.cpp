#include "ui/artwork/ArtworkPairs.h"

namespace movarn::test {

const std::vector<MaskedBy>& masks_drawn_by_users()
{
    using enum artwork::PictureName;
    static const std::vector<MaskedBy> pairs = {
        // Window chrome.
        { UnifiedTopLeftMask, { UnifiedTopImageYosemite, UnifiedTopDisabledYosemite } },
        { UnifiedTopMask, { UnifiedTopImageYosemite, UnifiedTopDisabledYosemite } },
        { UnifiedTopRightMask, { UnifiedTopImageYosemite, UnifiedTopDisabledYosemite } },
        { ResizeWidgetMask, { ResizeWidgetNoneYosemite, ResizeWidgetNoneDisabledYosemite } },
        // Browser and ratings.
        { BlackStar, { GreyStar, WhiteStar } },
        { BlackDot, { GreyDot, WhiteDot } },
        { SortArrowMask, { SortArrow } },
        { SortArrowMaskReversed, { SortArrowReversed } },
        { RedSelectorLeftMask, { RedSelectorLeft } },
        { RedSelectorMiddleMask, { RedSelectorMiddle } },
        { RedSelectorRightMask, { RedSelectorRight } },
        // Buttons.
        { bevelbuttonleftmaskdisabled, { bevelbuttonleftnormal } },
        { bevelbuttonmiddlemaskdisabled, { bevelbuttonmiddlenormal } },
        { bevelbuttonrightmaskdisabled, { bevelbuttonrightnormal } },
        { PlusMinusButtonMask, { PlusRoundButton, PlusRoundButtonPushed, PlusRoundButtonPushedGraphite, MinusRoundButton,
                                   MinusRoundButtonPushed, MinusRoundButtonPushedGraphite } },
        { PlusMinusButtonMaskYosemite, { PlusRoundButtonYosemite, PlusRoundButtonPushedYosemite, PlusRoundButtonDisabledYosemite,
                                           MinusRoundButtonYosemite, MinusRoundButtonPushedYosemite, MinusRoundButtonDisabledYosemite } },
        { new_sm_button_mask, { new_sm_button_normal, new_sm_button_pushed, new_sm_button_graphite } },
        { new_sm_button_mask_yosemite, { new_sm_button_normal_yosemite } },
        { new_sm_button_pushed_mask_yosemite, { new_sm_button_pushed_yosemite, new_sm_button_graphite_yosemite } },
        { ComboBoxActiveMask, { ComboBoxActiveBlue, ComboBoxActiveGraphite } },
        { ComboBoxActiveMaskYosemite, { ComboBoxActiveBlueYosemite, ComboBoxActiveGraphiteYosemite } },
        { ComboBoxOpenedMask, { ComboBoxOpenedBlue, ComboBoxOpenedGraphite } },
        { ComboBoxOpenedMaskYosemite, { ComboBoxOpenedBlueYosemite, ComboBoxOpenedGraphiteYosemite } },
        { ComboBoxInactiveMask, { ComboBoxInactivePic } },
        { ComboBoxInactiveMaskYosemite, { ComboBoxInactivePicYosemite } },
        // Check boxes.
        { sm_checkbox_mask, { sm_checkbox_normal, sm_checkbox_pushed } },
        { sm_checkbox_selected_mask, { sm_checkbox_selected, sm_checkbox_selected_pushed, sm_checkbox_selected_graphite,
                                         sm_checkbox_selected_pushed_graphite } },
        { sm_checkbox_disabled_mask, { sm_checkbox_disabled } },
        { sm_checkbox_selected_disabled_mask, { sm_checkbox_selected_disabled } },
        { sm_checkbox_mask_yosemite, { sm_checkbox_normal_yosemite, sm_checkbox_pushed_yosemite } },
        { sm_checkbox_selected_mask_yosemite, { sm_checkbox_selected_yosemite, sm_checkbox_selected_pushed_yosemite,
                                                  sm_checkbox_selected_graphite_yosemite, sm_checkbox_selected_pushed_graphite_yosemite } },
        { sm_checkbox_disabled_mask_yosemite, { sm_checkbox_disabled_yosemite } },
        { sm_checkbox_selected_disabled_mask_yosemite, { sm_checkbox_selected_disabled_yosemite } },
        { tiny_checkbox_mask, { tiny_checkbox_normal, tiny_checkbox_pushed } },
        { tiny_checkbox_selected_mask, { tiny_checkbox_selected, tiny_checkbox_selected_pushed, tiny_checkbox_selected_graphite,
                                           tiny_checkbox_selected_pushed_graphite } },
        { tiny_checkbox_disabled_mask, { tiny_checkbox_disabled } },
        { tiny_checkbox_selected_disabled_mask, { tiny_checkbox_selected_disabled } },
        { tiny_checkbox_mask_yosemite, { tiny_checkbox_normal_yosemite } },
        { tiny_checkbox_pushed_mask_yosemite, { tiny_checkbox_pushed_yosemite } },
        { tiny_checkbox_selected_mask_yosemite, { tiny_checkbox_selected_yosemite } },
        { tiny_checkbox_selected_pushed_mask_yosemite, { tiny_checkbox_selected_pushed_yosemite } },
        { tiny_checkbox_disabled_mask_yosemite, { tiny_checkbox_disabled_yosemite } },
        { tiny_checkbox_selected_disabled_mask_yosemite, { tiny_checkbox_selected_disabled_yosemite } },
        // Popups, stepper, progress bar, group box, focus ring.
        { gray_popup_menu_mask, { gray_popup_menu, gray_popup_menu_pushed } },
        { dark_popup_menu_mask, { dark_popup_menu, dark_popup_menu_pushed } },
        { lg_popup_mask, { lg_popup_normal, lg_popup_normal_graphite, lg_popup_pushed, lg_popup_pushed_graphite } },
        { lg_popup_disabled_mask, { lg_popup_disabled } },
        { lg_popup_mask_yosemite, { lg_popup_normal_yosemite, lg_popup_normal_graphite_yosemite, lg_popup_pushed_yosemite,
                                      lg_popup_pushed_graphite_yosemite } },
        { lg_popup_disabled_mask_yosemite, { lg_popup_disabled_yosemite } },
        { sm_popup_mask, { sm_popup_normal, sm_popup_normal_graphite, sm_popup_pushed, sm_popup_pushed_graphite } },
        { sm_popup_disabled_mask, { sm_popup_disabled } },
        { little_arrows_mask, { little_arrows_normal, little_arrows_top, little_arrows_top_graphite, little_arrows_bottom,
                                  little_arrows_bottom_graphite } },
        { little_arrows_disabled_mask, { little_arrows_normal } },
        { little_arrows_mask_yosemite, { little_arrows_normal_yosemite } },
        { little_arrows_top_mask_yosemite, { little_arrows_top_yosemite, little_arrows_top_graphite_yosemite } },
        { little_arrows_bottom_mask_yosemite, { little_arrows_bottom_yosemite, little_arrows_bottom_graphite_yosemite } },
        { progress_bar_background_mask, { progress_bar_background } },
        { progress_bar_background_disabled_mask, { progress_bar_background } },
        { groupbox_gray_mask, { groupbox_gray_image } },
        { FocusRingMask, { FocusRingBlue, FocusRingGraphite } },
        // Preferences and dialogs.
        { LibraryMask, { LibraryIcon } },
        { SoftwareUpdateMask, { SoftwareUpdateIcon } },
        { ConvertingMask, { ConvertingIcon } },
        { LibraryWidgetMask, { ActiveLibraryIcon, InactiveLibraryWidget, MissingLibraryIcon } },
        { IconMask64, { IconPic64 } },
        { IconMask32, { IconPic32 } },
        { BlankMask32, { BlankIcon32 } },
        { add_web_idle_mask, { add_web_idle_icon, add_web_verify_icon_1, add_web_verify_icon_2, add_web_verify_icon_3,
                                 add_web_verify_icon_4, add_web_success_icon, add_web_error_icon } },
    };
    return pairs;
}

}
