#include "ui/main/MainWindow.h"

#include "drawing/PlaylistMenuIcon.h"
#include "framework/base/Exceptions.h"
#include "framework/base/ProgramContext.h"
#include "framework/gui/Desktop.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/MoviePlayer.h"
#include "framework/gui/Rectangle.h"
#include "framework/launch/LaunchServices.h"
#include "framework/text/Text.h"
#include "platform/cocoa/Core_Cocoa.h"
#include "ui/artwork/Artwork.h"
#include "ui/main/assets/StartAssets.h"
#include "ui/main/assets/StartPictures.h"
#include "ui/main/sidebar/MainSidebar.h"
#include "ui/main/startup/StartServices.h"
#include "ui/toolkit/canvases/FixedCanvas.h"
#include "ui/toolkit/controls/GraySlider.h"
#include "ui/toolkit/controls/NewScrollBar.h"
#include "ui/toolkit/controls/NewScroller.h"
#include "ui/toolkit/controls/WhiteButton.h"
#include "ui/toolkit/fields/FocusEditField.h"
#include "ui/toolkit/fields/InfoTexts.h"
#include "ui/toolkit/menus/CarbonMenuBar.h"

#include <array>
#include <string>

namespace movarn::ui {

namespace sp = start_pictures;

StartServices& start_services()
{
    return fw::program_context().service<StartServices>();
}

namespace {

constexpr fw::Color kDisclosureGrey { 40, 40, 40 };
constexpr fw::Color kBlack { 0, 0, 0 };
constexpr fw::Color kBlankIconGrey { 163, 163, 163 };
constexpr fw::Color kSliderIconGrey { 50, 50, 50 };
constexpr fw::Color kInfoLabelGrey { 110, 110, 110 };
constexpr int kParked = -10000;
constexpr int kFarParked = -1000000;

#define ART(name) sp::required(artwork::name(), #name)

const std::array<std::string, 19> kRenameTags = {
    "Video Name",
    "Playlist Name",
    "Library Name",
    "Date Created",
    "Time Created",
    "Video Width",
    "Video Height",
    "My Rating (1-5 stars)",
    "My Rating (\u2605\u2605\u2605\u2605\u2605)",
    "Author",
    "Album",
    "Genre",
    "Play Count",
    "1-digit number (0)",
    "1-digit number (1)",
    "2-digit number (00)",
    "2-digit number (01)",
    "3-digit number (000)",
    "3-digit number (001)",
};

// A Chrome browser by its desktop id or name, letter case ignored.
bool is_chrome(const fw::ApplicationInfo& browser)
{
    const std::string needle = fw::text::fold_case("chrom");
    return fw::text::fold_case(browser.id).find(needle) != std::string::npos
        || fw::text::fold_case(browser.name).find(needle) != std::string::npos;
}

}

void MainWindow::BeginProgram()
{
    Variables::StartAssets& assets = Variables::start_assets();

    // The overlay scroll bars and their knobs.
    control_as<NewScrollBar>("ScrollBar1").bindScroller(control_as<NewScroller>("Scroller1"));
    control_as<NewScrollBar>("ScrollBar2").bindScroller(control_as<NewScroller>("Scroller2"));
    auto& list_bar = control_as<NewScrollBar>("ScrollBar4");
    list_bar.bindScroller(control_as<NewScroller>("Scroller4"));
    list_bar.is_vertical = false;
    control_as<NewScrollBar>("InfoScrollBar").bindScroller(control_as<NewScroller>("InfoScroller"));

    // The info pane's labels and values.
    InfoPaneState& pane = state.info_pane;
    for (auto* label : { &pane.NameText, &pane.DateText, &pane.SizeText, &pane.TimeText, &pane.BytesText })
        *label = std::make_shared<InfoPaneText>();
    pane.TimeText->text = "Time";
    pane.BytesText->text = "Bytes";
    for (auto* value : { &pane.DateField, &pane.SizeField, &pane.BytesField, &pane.TimeField }) {
        *value = std::make_shared<InfoPaneText>();
        (*value)->left = 53;
    }

    // Disclosure triangles.
    assets.Disclosure1 = sp::flat_shape(ART(Disclosure1mask), kDisclosureGrey);
    assets.Disclosure1Pressed = sp::flat_shape(ART(Disclosure1mask), kBlack);
    assets.Disclosure2 = sp::flat_shape(ART(Disclosure2mask), kDisclosureGrey);
    assets.Disclosure3 = sp::flat_shape(ART(Disclosure3mask), kDisclosureGrey);
    assets.Disclosure3Pressed = sp::flat_shape(ART(Disclosure3mask), kBlack);

    // The white sort arrows keep their masks for the run.
    sp::give_mask(ART(WhiteSortArrow), ART(WhiteSortArrowMask));
    sp::give_mask(ART(WhiteSortArrowReversed), ART(WhiteSortArrowReversedMask));

    // Input state and the drag and trash markers.
    state.selection.LastKey = 0;
    state.selection.LastClick = 0;
    state.selection.DoubleClick = false;
    state.selection.SelectionBox = false;
    state.browser.RowHeight = 18;
    assets.DragInsertNum = -1;
    assets.DragInsertListIndex = -1;
    assets.EmptyTrash = false;

    state.rename.RenameTags.insert(state.rename.RenameTags.end(), kRenameTags.begin(), kRenameTags.end());

    // Slider ranges: thumbnail sizes and volume.
    auto& main_slider = control_as<GraySlider>("MainSlider");
    main_slider.setMinimum(100);
    main_slider.setMaximum(240);
    auto& volume_slider = control_as<GraySlider>("VolumeSlider");
    volume_slider.setMinimum(0);
    volume_slider.setMaximum(256);
    volume_slider.SetTop(main_slider.Top());

    // The player parked; the info pane's canvas and hover areas.
    control_as<fw::MoviePlayer>("MoviePlayer1").SetTop(kParked);
    auto& info_rect = control_as<FixedCanvas>("InfoRect");
    info_rect.SetLeft(control_as<fw::Rectangle>("Rectangle1").Left());
    for (int area = 0; area <= 4; ++area) {
        auto& hover = control_as<FixedCanvas>("InfoOverlayCatch", area);
        hover.SetLeft(info_rect.Left() + 15);
        hover.SetHeight(NameField().Height());
    }
    auto& switch_area = control_as<FixedCanvas>("InfoOverlayCatch", 5);
    switch_area.SetWidth(50);
    switch_area.SetHeight(12);
    pane.InfoPaneOverlay = -1;
    auto& date_area = control_as<FixedCanvas>("InfoOverlayCatch", 1);
    date_area.SetBounds(date_area.Left() + 5, date_area.Top(), date_area.Width() - 5, date_area.Height());
    auto& album_area = control_as<FixedCanvas>("InfoOverlayCatch", 3);
    album_area.SetBounds(album_area.Left() - 4, album_area.Top(), album_area.Width() + 4, album_area.Height());

    make_rating_pictures();
    set_toolbar_pictures();
    make_window_pictures();
    place_at_start();
    start_values();
    make_menu_icons();

    for (int handle = 0; handle < 15; ++handle) {
        auto& column_handle = control_as<FixedCanvas>("ResizeHeaderCanvas", handle);
        column_handle.SetLeft(kFarParked);
        column_handle.SetTop(kFarParked);
    }
    make_gallery_pieces();

    Core_Cocoa::initialize();

    const auto browser = fw::launch_services_in_use.get().default_application_for("text/html");
    state.activity.ChromeDefault = browser && is_chrome(*browser);

    assets.Opening = true;
}

void MainWindow::make_rating_pictures()
{
    Variables::StartAssets& assets = Variables::start_assets();
    for (int stars = 0; stars <= 5; ++stars) {
        assets.RatingOrangeOnly.at(static_cast<std::size_t>(stars))
            = sp::rating_row(stars, artwork::OrangeStar(), artwork::BlackStar(), nullptr, nullptr);
    }
    for (int stars = 0; stars <= 5; ++stars) {
        const fw::Picture dot = artwork::GreyDot();
        const fw::Picture dot_mask = artwork::BlackDot();
        assets.RatingGray.at(static_cast<std::size_t>(stars))
            = sp::rating_row(stars, artwork::GreyStar(), artwork::BlackStar(), &dot, &dot_mask);
    }
    for (int stars = 0; stars <= 5; ++stars) {
        const fw::Picture dot = artwork::WhiteDot();
        const fw::Picture dot_mask = artwork::BlackDot();
        assets.RatingWhite.at(static_cast<std::size_t>(stars))
            = sp::rating_row(stars, artwork::WhiteStar(), artwork::BlackStar(), &dot, &dot_mask);
    }

    // The pieces drawn on their own show only their black partner's shape.
    sp::give_mask(ART(GreyStar), ART(BlackStar));
    sp::give_mask(ART(GreyDot), ART(BlackDot));
    sp::give_mask(ART(WhiteStar), ART(BlackStar));
    sp::give_mask(ART(WhiteDot), ART(BlackDot));
    sp::give_mask(ART(OrangeStar), ART(BlackStar));

    state.pictures.BlankThumbnailIcon = sp::flat_shape(ART(BlankThumbnailMask), kBlankIconGrey);
}

void MainWindow::set_toolbar_pictures()
{
    struct ToolbarPictures {
        const char* button;
        fw::Picture (*picture)();
        fw::Picture (*disabled)();
    };
    static const ToolbarPictures kToolbar[] = {
        { "AddCanvas", &artwork::NewAddIconYosemite, &artwork::NewAddDisabledYosemite },
        { "UpdateLibraryCanvas", &artwork::UpdateIconYosemite, &artwork::UpdateDisabledYosemite },
        { "InfoCanvas", &artwork::NewInfoImageYosemite, &artwork::NewInfoDisabledYosemite },
        { "ToolbarSearchCanvas", &artwork::ToolbarSearchIconYosemite, &artwork::ToolbarSearchDisabledIconYosemite },
        { "ToolbarContextualCanvas", &artwork::ToolbarContextualIconYosemite,
            &artwork::ToolbarContextualDisabledIconYosemite },
        { "ToolbarChaptersCanvas", &artwork::ToolbarChaptersIconYosemite,
            &artwork::ToolbarChaptersDisabledIconYosemite },
        { "ToolbarComingUpCanvas", &artwork::ToolbarComingUpIconYosemite,
            &artwork::ToolbarComingUpDisabledIconYosemite },
        { "ToolbarRewindCanvas", &artwork::ToolbarRewindIcon, &artwork::ToolbarRewindDisabledIcon },
        { "ToolbarPlayCanvas", &artwork::ToolbarPlayIcon, &artwork::ToolbarPlayDisabledIcon },
        { "ToolbarFastForwardCanvas", &artwork::ToolbarFastForwardIcon, &artwork::ToolbarFastForwardDisabledIcon },
    };
    for (const ToolbarPictures& row : kToolbar) {
        control_as<WhiteButton>(row.button)
            .setIcon(sp::required(row.picture(), row.button), sp::required(row.disabled(), row.button));
    }
}

void MainWindow::make_window_pictures()
{
    Variables::StartAssets& assets = Variables::start_assets();
    assets.bevelbuttonleftdisabled = sp::disabled_piece(ART(bevelbuttonleftnormal), ART(bevelbuttonleftmaskdisabled));
    assets.bevelbuttonmiddledisabled
        = sp::disabled_piece(ART(bevelbuttonmiddlenormal), ART(bevelbuttonmiddlemaskdisabled));
    assets.bevelbuttonrightdisabled
        = sp::disabled_piece(ART(bevelbuttonrightnormal), ART(bevelbuttonrightmaskdisabled));

    state.info_pane.InfoPanePic = fw::NewPicture(350, 350, 32);

    const int field_height = NameField().Height();
    state.info_pane.ShadowFieldPic = fw::NewPicture(20, field_height + 5, 32);
    DrawShadowField(state.info_pane.ShadowFieldPic.Graphics(), 4, 2, 12, field_height);

    state.pictures.DropShadowTop = sp::drop_shadow_top(control_as<fw::Canvas>("MainCanvas").Width());
}

void MainWindow::place_at_start()
{
    // Search and drag start values.
    control_as<FocusEditField>("SearchField").SetText("");
    Variables::start_assets().DragListIndex = -1;
    state.search.UpdateSearch = true;

    // The sidebar's scroll bar over the list's right edge.
    auto& sidebar = control_as<MainSidebar>("ListBox1");
    auto& sidebar_bar = control_as<NewScrollBar>("ScrollBar2");
    sidebar_bar.SetTop(34);
    sidebar_bar.SetLeft(sidebar.Left() + sidebar.Width() - 11);
    sidebar_bar.set_internal_left(sidebar_bar.Left());
    sidebar_bar.set_internal_top(sidebar_bar.Top());
    sidebar_bar.set_height(sidebar.Height() - 2);

    // Search bar, list header and player overlay.
    const auto& back = control_as<fw::Rectangle>("BackRect");
    control_as<fw::Control>("SearchBar").SetTop(back.Top());
    control_as<fw::Control>("HeaderCanvas").SetTop(33);
    auto& player_overlay = control_as<FixedCanvas>("MovieOverlayCanvas");
    player_overlay.SetTop(back.Top());
    player_overlay.SetWidth(control_as<fw::Canvas>("MainCanvas").Width());
    player_overlay.SetHeight(back.Height());

    // Window chrome.
    auto& top_bar = control_as<fw::Control>("UnifiedTopCanvas");
    top_bar.SetBounds(0, 0, top_bar.Width(), 33);
    auto& bottom_bar = control_as<fw::Control>("UnifiedBottomCanvas");
    bottom_bar.SetBounds(0, bottom_bar.Top(), bottom_bar.Width(), 31);
    auto& top_overlay = control_as<fw::Control>("UnifiedTopOverlay");
    top_overlay.SetBounds(0, 0, top_overlay.Width(), 33);
    auto& middle_overlay = control_as<fw::Control>("UnifiedMiddleOverlay");
    middle_overlay.SetBounds(0, top_overlay.Top() + top_overlay.Height() + 1, middle_overlay.Width(),
        middle_overlay.Height());
    auto& bottom_overlay = control_as<fw::Control>("UnifiedBottomOverlay");
    bottom_overlay.SetBounds(0, bottom_overlay.Top(), bottom_overlay.Width(), 31);
}

void MainWindow::start_values()
{
    Variables::StartAssets& assets = Variables::start_assets();

    // The slider icons; the press glow parked; the covers sized to the window.
    const fw::Picture slider_icon_mask = ART(SmallerPicMask);
    state.pictures.SmallerPicIcon = sp::flat_shape(slider_icon_mask, kSliderIconGrey);
    state.pictures.music_note_image = sp::music_note_picture(slider_icon_mask, ART(music_note_mask));
    control_as<fw::Control>("ButtonTapCanvas").SetTop(kParked);
    auto& cover = control_as<fw::Control>("CoverWindowCanvas");
    cover.SetWidth(Width());
    cover.SetHeight(Height());
    control_as<fw::Control>("CoverWindowCanvas2").SetBounds(0, 0, Width(), Height());

    // Measures notes texts in the notes field's font.
    const auto& notes = control_as<FocusEditField>("NotesField");
    state.notes.NoteTempPic = fw::NewPicture(1, 1, 32);
    state.notes.NoteTempPic.Graphics().SetTextSize(notes.TextSize());
    state.notes.NoteTempPic.Graphics().SetTextFont(notes.TextFont());

    start_services().listen_window_events(*this);
    start_services().listen_application_events(*this);

    auto& date_editor = control_as<FocusEditField>("DateField2");
    date_editor.SetLeft(date_editor.Left() + 1);
    control_as<FixedCanvas>("MovieOverlayCanvas").SetLeft(196);
    // The selection colour, which the browser's painting takes from the desktop.
    state.activity.OldListColor = GetListColor();
    assets.PrefsCanUpdate = true;
    NameField2().SetTop(kFarParked);

    CarbonMenuBar& bar = carbon_menu_bar();
    const std::string star = "\u2605";
    std::string stars;
    for (auto* item : { &bar.Rating1Star, &bar.Rating2Stars, &bar.Rating3Stars, &bar.Rating4Stars, &bar.Rating5Stars }) {
        stars += star;
        if (!*item)
            throw fw::NilObjectException("no rating menu item");
        (*item)->Settext(stars);
    }
    InfoPaneState& pane = state.info_pane;
    pane.NameText->textColor = kInfoLabelGrey;
    for (auto* label : { &pane.DateText, &pane.SizeText, &pane.TimeText, &pane.BytesText })
        (*label)->textColor = pane.NameText->textColor;
    pane.InfoRectRefresh = true;
    assets.MovieBorder = 15;
    start_services().LoadContextualMenus(*this);
}

void MainWindow::make_menu_icons()
{
    Variables::StartAssets& assets = Variables::start_assets();
    for (std::size_t icon = 0; icon < Variables::menu_icon_count; ++icon) {
        const auto kind = static_cast<Variables::MenuIcon>(icon);
        const auto picture = Variables::sidebar_picture_of(kind);
        if (!picture)
            throw fw::NilObjectException("no sidebar picture for menu icon " + std::to_string(icon));
        assets.menu_icons.at(icon) = sp::menu_icon_from(sp::required(*picture, "sidebar picture"));
    }
    assets.icon_mbs_update = sp::menu_icon_from(ART(UpdateIconYosemite));
    fw::Picture sidebar_glyph = sp::menu_icon_from(ART(SidebarIconYosemite));
    sp::give_mask(sidebar_glyph, ART(SidebarMaskYosemite));
    assets.icon_mbs_sidebar = sidebar_glyph;
}

void MainWindow::make_gallery_pieces()
{
    BrowserPicturesState& pictures = state.pictures;
    pictures.gallery_selector_top_left_fill = sp::gallery_piece(7, 18, { 0, 0, 14, 28, 14, 14 }, std::nullopt);
    pictures.gallery_selector_top_right_fill = sp::gallery_piece(7, 18, { -7, 0, 14, 28, 14, 14 }, std::nullopt);
    pictures.gallery_selector_bottom_left
        = sp::gallery_piece(8, 8, { 0, -8, 16, 16, 14, 14 }, sp::RoundRect { 2, -6, 14, 12, 12, 12 });
    pictures.gallery_selector_bottom_right
        = sp::gallery_piece(8, 8, { -8, -8, 16, 16, 14, 14 }, sp::RoundRect { -8, -6, 14, 12, 12, 12 });
    pictures.gallery_selector_top_left
        = sp::gallery_piece(8, 8, { 0, 0, 16, 16, 14, 14 }, sp::RoundRect { 2, 2, 14, 12, 12, 12 });
    pictures.gallery_selector_top_right
        = sp::gallery_piece(8, 8, { -8, 0, 16, 16, 14, 14 }, sp::RoundRect { -8, 2, 14, 12, 12, 12 });
    pictures.gallery_selector_top_left_fill.Graphics().SetUseOldRenderer(true);
    pictures.gallery_selector_top_right_fill.Graphics().SetUseOldRenderer(true);
}

#undef ART

}
