#include "ui/artwork/Assembled.h"

#include "framework/gui/Graphics.h"

#include <algorithm>

namespace movarn::test {

using artwork::Catalogue;
using artwork::PictureName;

namespace {

void three_slice_into(fw::Graphics& g, const fw::Picture& source, int x, int y, int left, int middle, int right, int width)
{
    const int h = source.Height();
    g.DrawPicture(source, x, y, left, h, 0, 0, left, h);
    g.DrawPicture(source, x + left, y, width - left - right, h, middle, 0, 1, h);
    g.DrawPicture(source, x + width - right, y, right, h, source.Width() - right, 0, right, h);
}

// The four segments at 0, 30, 60 and 90 on the tool bar's colour.
fw::Picture view_switch(Catalogue& c, PictureName a, PictureName b, PictureName d, PictureName e)
{
    fw::Picture picture(120, 22);
    picture.Graphics().SetForeColor(fw::RGB(0xf6, 0xf5, 0xf4));
    picture.Graphics().FillRect(0, 0, 120, 22);
    int x = 0;
    for (PictureName segment : { a, b, d, e }) {
        picture.Graphics().DrawPicture(c.picture(segment), x, 0);
        x += 30;
    }
    return picture;
}

fw::Picture title_buttons(Catalogue& c, PictureName close, PictureName minimize, PictureName zoom, fw::Color bar)
{
    fw::Picture picture(60, 20);
    picture.Graphics().SetForeColor(bar);
    picture.Graphics().FillRect(0, 0, 60, 20);
    int i = 0;
    for (PictureName button : { close, minimize, zoom })
        picture.Graphics().DrawPicture(c.picture(button), 3 + 20 * i++, 3);
    return picture;
}

fw::Picture window_top(Catalogue& c, bool active)
{
    const int width = 240;
    fw::Picture picture = blank(width, 6 + 33 + 40 + 31);
    fw::Graphics& g = picture.Graphics();
    fw::Graphics& m = picture.Mask().Graphics();
    const fw::Picture strip = c.picture(active ? PictureName::UnifiedTopImageYosemite : PictureName::UnifiedTopDisabledYosemite);
    // The strip: each end through its own mask, the middle through the
    // middle mask.
    g.DrawPicture(strip, 0, 0, 9, 6, 0, 0, 9, 6);
    g.DrawPicture(strip, 9, 0, width - 18, 6, 0, 0, 9, 6);
    g.DrawPicture(strip, width - 9, 0, 9, 6, 0, 0, 9, 6);
    m.DrawPicture(c.picture(PictureName::UnifiedTopLeftMask), 0, 0);
    m.DrawPicture(c.picture(PictureName::UnifiedTopMask), 9, 0, width - 18, 6, 0, 0, 9, 6);
    m.DrawPicture(c.picture(PictureName::UnifiedTopRightMask), width - 9, 0);
    const fw::Picture bar = c.picture(active ? PictureName::UnifiedMiddleImageYosemite : PictureName::UnifiedMiddleDisabledYosemite);
    g.DrawPicture(bar, 0, 6, width, 33, 0, 0, bar.Width(), bar.Height());
    m.SetForeColor(fw::grey(0));
    m.FillRect(0, 6, width, 33 + 40 + 31);
    g.SetForeColor(fw::grey(255));
    g.FillRect(0, 39, width, 40);
    const int bottom = 39 + 40;
    g.DrawPicture(bar, 0, bottom, width, 31, 0, 0, bar.Width(), bar.Height());
    // The resize corner over the bottom bar's last 16 rows.
    const fw::Picture corner = c.picture(active ? PictureName::ResizeWidgetNoneYosemite : PictureName::ResizeWidgetNoneDisabledYosemite);
    g.DrawPicture(corner, width - 16, bottom + 15, 16, 16, 0, 0, corner.Width(), corner.Height());
    m.DrawPicture(c.picture(PictureName::ResizeWidgetMask), width - 16, bottom + 15);
    // The title-bar buttons on the bar.
    g.DrawPicture(title_buttons(c, active ? PictureName::window_close_normal_image_yosemite : PictureName::window_button_disabled_image_yosemite,
                      active ? PictureName::window_minimize_normal_image_yosemite : PictureName::window_button_disabled_image_yosemite,
                      active ? PictureName::window_maximize_normal_image_yosemite : PictureName::window_button_disabled_image_yosemite,
                      active ? fw::RGB(0xf6, 0xf5, 0xf4) : fw::grey(250)),
        8, 9);
    // The view switch in the bar.
    g.DrawPicture(active ? view_switch(c, PictureName::NewViewSwitchThumbnailsSelected, PictureName::NewViewSwitchList, PictureName::NewViewSwitchGallery, PictureName::NewViewSwitchWatch)
                         : view_switch(c, PictureName::NewViewSwitchThumbnailsDisabled, PictureName::NewViewSwitchListDisabled,
                             PictureName::NewViewSwitchGalleryDisabled, PictureName::NewViewSwitchWatchDisabled),
        90, 12);
    return picture;
}

fw::Picture search_field(Catalogue& c, bool active)
{
    const fw::Picture field = c.picture(active ? PictureName::SearchFieldImageYosemite : PictureName::SearchFieldDisabledYosemite);
    fw::Picture picture(200, 22);
    picture.Graphics().SetForeColor(fw::RGB(0xf4, 0xf3, 0xf1));
    picture.Graphics().FillRect(0, 0, 200, 22);
    three_slice_into(picture.Graphics(), field, 0, 0, 20, 25, 20, 200);
    picture.Graphics().SetTextFont("DejaVu Sans");
    picture.Graphics().SetTextSize(11);
    picture.Graphics().SetForeColor(fw::grey(active ? 40 : 150));
    picture.Graphics().DrawString("Search", 22, 15);
    picture.Graphics().DrawPicture(c.picture(active ? PictureName::RoundEditFieldCancelIcon : PictureName::RoundEditFieldCancelDisabledIcon), 200 - 22, 0);
    return picture;
}

fw::Picture scope_bar(Catalogue& c)
{
    fw::Picture picture(320, 26);
    fw::Graphics& g = picture.Graphics();
    g.SetForeColor(fw::grey(0x1e));
    g.FillRect(0, 0, 320, 26);
    const fw::Picture back = c.picture(PictureName::DarkSearchBarBackground);
    g.DrawPicture(back, 0, 1, 320, back.Height(), 0, 0, 1, back.Height());
    g.SetTextFont("DejaVu Sans");
    g.SetTextSize(11);
    struct Pill {
        PictureName left;
        PictureName middle;
        PictureName right;
        PictureName light;
        const char* label;
    };
    const Pill pills[] = {
        { PictureName::DarkSearchBarSelectedLeft, PictureName::DarkSearchBarSelectedMiddle, PictureName::DarkSearchBarSelectedRight,
            PictureName::SearchBarSelectedMiddle, "Everything" },
        { PictureName::DarkSearchBarHighlightLeft, PictureName::DarkSearchBarHighlightMiddle, PictureName::DarkSearchBarHighlightRight,
            PictureName::SearchBarHighlightMiddle, "Name" },
        { PictureName::DarkSearchBarPushedLeft, PictureName::DarkSearchBarPushedMiddle, PictureName::DarkSearchBarPushedRight,
            PictureName::SearchBarPushedMiddle, "Comments" },
    };
    int x = 16;
    for (const Pill& pill : pills) {
        const int w = static_cast<int>(g.StringWidth(pill.label));
        const fw::Picture light = c.picture(pill.light);
        g.DrawPicture(c.picture(pill.left), x - 8, 5);
        g.DrawPicture(c.picture(pill.middle), x, 5, w, light.Height(), 0, 0, light.Width(), light.Height());
        g.DrawPicture(c.picture(pill.right), x + w, 5);
        g.SetForeColor(fw::grey(255));
        g.DrawString(pill.label, x, 18);
        x += w + 30;
    }
    return picture;
}

fw::Picture popup(Catalogue& c, PictureName face, PictureName mask, int left, int right, int width, const char* label, bool dark)
{
    const fw::Picture art = c.picture(face);
    fw::Picture picture = blank(width, art.Height());
    three_slice_into(picture.Graphics(), art, 0, 0, left, left, right, width);
    three_slice_into(picture.Mask().Graphics(), c.picture(mask), 0, 0, left, left, right, width);
    picture.Graphics().SetTextFont("DejaVu Sans");
    picture.Graphics().SetTextSize(11);
    picture.Graphics().SetForeColor(dark ? fw::grey(255) : fw::grey(30));
    picture.Graphics().DrawString(label, left, art.Height() / 2 + 4);
    return picture;
}

fw::Picture small_popup(Catalogue& c, PictureName face, PictureName mask, PictureName arrows)
{
    fw::Picture picture = popup(c, face, mask, 10, 21, 130, "Last 7 days", false);
    const fw::Picture glyph = filled(c.picture(arrows), fw::grey(0));
    picture.Graphics().DrawPicture(glyph, 130 - 15, 4);
    return picture;
}

fw::Picture bevel(Catalogue& c, bool pushed)
{
    using enum PictureName;
    fw::Picture picture(107, 18);
    picture.Graphics().SetForeColor(fw::grey(246));
    picture.Graphics().FillRect(0, 0, 107, 18);
    const fw::Picture middle = c.picture(pushed ? bevelbuttonmiddlepushed : bevelbuttonmiddlenormal);
    picture.Graphics().DrawPicture(c.picture(pushed ? bevelbuttonleftpushed : bevelbuttonleftnormal), 0, 0);
    picture.Graphics().DrawPicture(middle, 8, 0, 107 - 16, middle.Height(), 0, 0, middle.Width(), middle.Height());
    picture.Graphics().DrawPicture(c.picture(pushed ? bevelbuttonrightpushed : bevelbuttonrightnormal), 107 - 8, 0);
    return picture;
}

fw::Picture touch_button(Catalogue& c, bool cancel)
{
    using enum PictureName;
    const int width = 63;
    const fw::Picture fill_mask = c.picture(iOSButtonFillMask);
    const fw::Picture body = filled(fill_mask, fw::grey(180));
    fw::Picture picture(width, 24);
    picture.Graphics().SetForeColor(fw::grey(90));
    picture.Graphics().FillRect(0, 0, width, 24);
    for (const fw::Picture& layer : { body, c.picture(iOSButtonCoverImageYosemite) }) {
        picture.Graphics().DrawPicture(layer, 0, 0, 12, 24, cancel ? 0 : 12, 0, 12, 24);
        picture.Graphics().DrawPicture(layer, 12, 0, width - 17, 24, 20, 0, 1, 24);
        picture.Graphics().DrawPicture(layer, width - 5, 0, 5, 24, layer.Width() - 5, 0, 5, 24);
    }
    picture.Graphics().SetTextFont("DejaVu Sans");
    picture.Graphics().SetTextSize(11);
    picture.Graphics().SetForeColor(fw::grey(255));
    picture.Graphics().DrawString(cancel ? "Cancel" : "OK", cancel ? 17 : 24, 16);
    return picture;
}

fw::Picture progress(Catalogue& c, PictureName tile_name, int value)
{
    using enum PictureName;
    const int width = 220;
    const fw::Picture track = c.picture(progress_bar_background);
    fw::Picture picture = blank(width, 20);
    three_slice_into(picture.Graphics(), track, 0, 0, 3, 3, 3, width);
    const fw::Picture tile = c.picture(tile_name);
    const int fill = (width - 4) * value / 100;
    for (int x = 0; x < fill; x += tile.Width())
        picture.Graphics().DrawPicture(tile, 2 + x, 0, std::min(tile.Width(), fill - x), tile.Height(), 0, 0, std::min(tile.Width(), fill - x), tile.Height());
    three_slice_into(picture.Mask().Graphics(), c.picture(progress_bar_background_mask), 0, 0, 3, 3, 3, width);
    return picture;
}

fw::Picture round_slider(Catalogue& c)
{
    using enum PictureName;
    const int width = 246;
    fw::Picture track(width, 18);
    track.Graphics().DrawPicture(c.picture(SliderLeftSide), 0, 6);
    const fw::Picture middle = c.picture(SliderMiddle);
    track.Graphics().DrawPicture(middle, 5, 6, width - 10, middle.Height(), 0, 0, middle.Width(), middle.Height());
    track.Graphics().DrawPicture(c.picture(SliderRightSide), width - 5, 6);
    track.SetTransparent(true);
    fw::Picture picture(width, 18);
    picture.Graphics().SetForeColor(fw::RGB(0xf6, 0xf5, 0xf4));
    picture.Graphics().FillRect(0, 0, width, 18);
    picture.Graphics().DrawPicture(track, 0, 0);
    picture.Graphics().DrawPicture(c.picture(SliderKnobUpYosemite), 80, 0);
    return picture;
}

fw::Picture gray_slider(Catalogue& c)
{
    using enum PictureName;
    const int width = 130;
    const int knob = 50;
    fw::Picture picture(width, 10);
    fw::Graphics& g = picture.Graphics();
    g.SetForeColor(fw::RGB(0xf2, 0xf1, 0xef));
    g.FillRect(0, 0, width, 10);
    const fw::Picture full_middle = c.picture(ToolbarSliderFullMiddleImage);
    const fw::Picture empty_middle = c.picture(ToolbarSliderEmptyMiddleImage);
    g.DrawPicture(c.picture(ToolbarSliderFullLeftImage), 0, 0);
    g.DrawPicture(full_middle, 4, 0, knob - 4, 10, 0, 0, 1, full_middle.Height());
    g.DrawPicture(c.picture(ToolbarSliderSwitchImage), knob, 0);
    g.DrawPicture(empty_middle, knob + 4, 0, width - knob - 8, 10, 0, 0, 1, empty_middle.Height());
    g.DrawPicture(c.picture(ToolbarSliderEmptyRightImage), width - 4, 0);
    g.DrawPicture(c.picture(ToolbarScrubberImage), knob - 3, 0);
    return picture;
}

fw::Picture scroll_knobs(Catalogue& c)
{
    const fw::Picture frames = c.picture(PictureName::VerticalScrollerMask);
    fw::Picture picture(11 * 14, 70);
    picture.Graphics().SetForeColor(fw::grey(255));
    picture.Graphics().FillRect(0, 0, picture.Width(), 70);
    for (int frame = 0; frame < 11; ++frame) {
        fw::Picture mask(7, 60);
        fw::Graphics& g = mask.Graphics();
        const int x = 7 * frame;
        g.DrawPicture(frames, 0, 0, 7, 4, x, 0, 7, 4);
        g.DrawPicture(frames, 0, 4, 7, 52, x, 4, 7, 1);
        g.DrawPicture(frames, 0, 56, 7, 4, x, frames.Height() - 4, 7, 4);
        picture.Graphics().DrawPicture(filled(mask, fw::grey(0)), 14 * frame + 3, 5);
    }
    return picture;
}

fw::Picture badge(Catalogue& c)
{
    using enum PictureName;
    fw::Picture picture(20 + 3 * 4 + 20, 24);
    picture.Graphics().SetForeColor(fw::RGB(0x88, 0xa0, 0xc0));
    picture.Graphics().FillRect(0, 0, picture.Width(), 24);
    picture.Graphics().DrawPicture(c.picture(RedSelectorLeft), 0, 0);
    for (int i = 0; i < 4; ++i)
        picture.Graphics().DrawPicture(c.picture(RedSelectorMiddle), 20 + 3 * i, 0);
    picture.Graphics().DrawPicture(c.picture(RedSelectorRight), 32, 0);
    picture.Graphics().SetTextFont("DejaVu Sans");
    picture.Graphics().SetTextSize(15);
    picture.Graphics().SetBold(true);
    picture.Graphics().SetForeColor(fw::grey(240));
    picture.Graphics().DrawString("128", 10, 24 - 7);
    return picture;
}

fw::Picture ratings(Catalogue& c, bool selected)
{
    using enum PictureName;
    fw::Picture picture(72, 14);
    picture.Graphics().SetForeColor(selected ? fw::RGB(0x35, 0x84, 0xe4) : fw::grey(62));
    picture.Graphics().FillRect(0, 0, 72, 14);
    for (int i = 0; i < 5; ++i) {
        const bool star = i < 3;
        const fw::Picture shape = c.picture(star ? BlackStar : BlackDot);
        const fw::Picture mark = c.picture(star ? (selected ? WhiteStar : GreyStar) : (selected ? WhiteDot : GreyDot));
        fw::Picture shown(14, 14);
        shown.Graphics().DrawPicture(mark, 0, 0);
        shown.Mask().Graphics().DrawPicture(shape, 0, 0);
        picture.Graphics().DrawPicture(shown, 2 + 14 * i, 0);
    }
    return picture;
}

fw::Picture focus_ring(Catalogue& c)
{
    using enum PictureName;
    const int width = 160;
    const int height = 28;
    fw::Picture picture(width, height);
    picture.Graphics().SetForeColor(fw::RGB(0xf6, 0xf5, 0xf4));
    picture.Graphics().FillRect(0, 0, width, height);
    picture.Graphics().DrawPicture(nine_slice(c.picture(FocusRingBlue), c.picture(FocusRingMask), 7, width, height), 0, 0);
    picture.Graphics().DrawPicture(c.picture(RoundEditFieldMiddle), 3, 3, width - 6, height - 6, 0, 0, 89, 22);
    return picture;
}

}

fw::Picture blank(int width, int height)
{
    fw::Picture picture(width, height);
    picture.Mask().Graphics().SetForeColor(fw::grey(255));
    picture.Mask().Graphics().FillRect(0, 0, width, height);
    return picture;
}

fw::Picture filled(const fw::Picture& mask, fw::Color colour)
{
    fw::Picture picture(mask.Width(), mask.Height());
    picture.Graphics().SetForeColor(colour);
    picture.Graphics().FillRect(0, 0, mask.Width(), mask.Height());
    picture.Mask().Graphics().DrawPicture(mask, 0, 0);
    return picture;
}

fw::Picture with_mask(const fw::Picture& picture, const fw::Picture& mask)
{
    fw::Picture copy(picture.Width(), picture.Height());
    copy.Graphics().DrawPicture(picture, 0, 0);
    copy.Mask().Graphics().DrawPicture(mask, 0, 0);
    return copy;
}

fw::Picture three_slice(const fw::Picture& picture, const fw::Picture& mask, int left, int middle, int right, int width)
{
    fw::Picture result(width, picture.Height());
    three_slice_into(result.Graphics(), picture, 0, 0, left, middle, right, width);
    if (mask)
        three_slice_into(result.Mask().Graphics(), mask, 0, 0, left, middle, right, width);
    return result;
}

fw::Picture nine_slice(const fw::Picture& picture, const fw::Picture& mask, int corner, int width, int height)
{
    fw::Picture result(width, height);
    auto draw = [&](fw::Graphics& g, const fw::Picture& source) {
        const int pw = source.Width();
        const int ph = source.Height();
        const int k = corner;
        g.DrawPicture(source, 0, 0, k, k, 0, 0, k, k);
        g.DrawPicture(source, width - k, 0, k, k, pw - k, 0, k, k);
        g.DrawPicture(source, 0, height - k, k, k, 0, ph - k, k, k);
        g.DrawPicture(source, width - k, height - k, k, k, pw - k, ph - k, k, k);
        g.DrawPicture(source, k, 0, width - 2 * k, k, k, 0, 1, k);
        g.DrawPicture(source, k, height - k, width - 2 * k, k, k, ph - k, 1, k);
        g.DrawPicture(source, 0, k, k, height - 2 * k, 0, k, k, 1);
        g.DrawPicture(source, width - k, k, k, height - 2 * k, pw - k, k, k, 1);
        g.DrawPicture(source, k, k, width - 2 * k, height - 2 * k, k, k, 1, 1);
    };
    draw(result.Graphics(), picture);
    if (mask)
        draw(result.Mask().Graphics(), mask);
    return result;
}

std::vector<AssembledControl> assembled_controls(Catalogue& c)
{
    using enum PictureName;
    std::vector<AssembledControl> controls;
    controls.push_back({ "window: strip, bars, corner, buttons", window_top(c, true) });
    controls.push_back({ "window, inactive", window_top(c, false) });
    controls.push_back({ "title buttons: hover", title_buttons(c, window_close_hover_image_yosemite, window_minimize_hover_image_yosemite, window_maximize_hover_image_yosemite, fw::RGB(0xf6, 0xf5, 0xf4)) });
    controls.push_back({ "title buttons: close held", title_buttons(c, window_close_pressed_image_yosemite, window_minimize_hover_image_yosemite, window_maximize_hover_image_yosemite, fw::RGB(0xf6, 0xf5, 0xf4)) });
    controls.push_back({ "title buttons: graphite hover", title_buttons(c, window_close_hover_graphite_image_yosemite, window_minimize_hover_graphite_image_yosemite, window_enter_hover_graphite_image_yosemite, fw::RGB(0xf6, 0xf5, 0xf4)) });
    controls.push_back({ "view switch: list", view_switch(c, NewViewSwitchThumbnails, NewViewSwitchListSelected, NewViewSwitchGallery, NewViewSwitchWatch) });
    controls.push_back({ "view switch: player", view_switch(c, NewViewSwitchThumbnails, NewViewSwitchList, NewViewSwitchGallery, NewViewSwitchBackSelected) });
    controls.push_back({ "view switch: disabled", view_switch(c, NewViewSwitchThumbnailsDisabled, NewViewSwitchListDisabled, NewViewSwitchGalleryDisabled, NewViewSwitchBackDisabled) });
    controls.push_back({ "search field 200", search_field(c, true) });
    controls.push_back({ "search field, inactive", search_field(c, false) });
    controls.push_back({ "scope bar", scope_bar(c) });
    controls.push_back({ "gray popup 130", popup(c, gray_popup_menu, gray_popup_menu_mask, 20, 20, 130, "Name", false) });
    controls.push_back({ "dark popup 130", popup(c, dark_popup_menu, dark_popup_menu_mask, 20, 20, 130, "Name", true) });
    controls.push_back({ "large popup 180", popup(c, lg_popup_normal_yosemite, lg_popup_mask_yosemite, 10, 24, 180, "is greater than", false) });
    controls.push_back({ "large popup, pushed", popup(c, lg_popup_pushed_yosemite, lg_popup_mask_yosemite, 10, 24, 180, "is greater than", false) });
    controls.push_back({ "small popup 130", small_popup(c, sm_popup_normal, sm_popup_mask, sm_popup_arrows) });
    controls.push_back({ "small popup, disabled", small_popup(c, sm_popup_disabled, sm_popup_disabled_mask, sm_popup_arrows_disabled) });
    controls.push_back({ "bevel 107", bevel(c, false) });
    controls.push_back({ "bevel, pushed", bevel(c, true) });
    controls.push_back({ "dark pill 127", three_slice(c.picture(savebuttondark), {}, 20, 20, 20, 127) });
    controls.push_back({ "touch button", touch_button(c, false) });
    controls.push_back({ "touch button, cancel", touch_button(c, true) });
    controls.push_back({ "small white button 95", three_slice(c.picture(SmallWhiteCocoaButtonNormal), {}, 3, 3, 3, 95) });
    controls.push_back({ "push button 120", three_slice(c.picture(new_sm_button_normal_yosemite), c.picture(new_sm_button_mask_yosemite), 18, 18, 18, 120) });
    controls.push_back({ "push button, pushed", three_slice(c.picture(new_sm_button_pushed_yosemite), c.picture(new_sm_button_pushed_mask_yosemite), 18, 18, 18, 120) });
    controls.push_back({ "library action button 38", three_slice(c.picture(CocoaAddRemoveButton), {}, 3, 3, 3, 38) });
    controls.push_back({ "progress 40 %", progress(c, progress_bar_fill, 40) });
    controls.push_back({ "progress, stripes", progress(c, progress_bar_indeterminate, 100) });
    controls.push_back({ "group box 160 x 60", nine_slice(c.picture(groupbox_gray_image), c.picture(groupbox_gray_mask), 10, 160, 60) });
    controls.push_back({ "focus ring round a field", focus_ring(c) });
    controls.push_back({ "round slider 246", round_slider(c) });
    controls.push_back({ "gray slider 130", gray_slider(c) });
    controls.push_back({ "scroll knob, frames 0 to 10", scroll_knobs(c) });
    controls.push_back({ "drag badge", badge(c) });
    controls.push_back({ "ratings", ratings(c, false) });
    controls.push_back({ "ratings, selected", ratings(c, true) });
    return controls;
}

}
