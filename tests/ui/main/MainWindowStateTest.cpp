#include "ui/main/MainWindowTest.h"

#include "framework/gui/Canvas.h"
#include "framework/gui/Color.h"

using movarn::test::MainWindowTest;

TEST_F(MainWindowTest, AFreshWindowHasEveryArrayEmpty)
{
    const auto& state = made().state;
    const std::vector<std::pair<const char*, std::size_t>> arrays {
        { "FullScreenMousePoints", state.full_screen.FullScreenMousePoints.size() },
        { "library_items", state.menus.library_items.size() },
        { "RenameTags", state.rename.RenameTags.size() },
        { "RenameMovies", state.rename.RenameMovies.size() },
        { "SelectedBoxMovies", state.selection.SelectedBoxMovies.size() },
        { "SearchNames", state.search.SearchNames.size() },
        { "TempNames", state.sort.TempNames.size() },
        { "SortedItemNums", state.sort.SortedItemNums.size() },
        { "MergeSort_b", state.sort.MergeSort_b.size() },
        { "ListBoxHeadings", state.list_view.ListBoxHeadings.size() },
        { "InfoPaneUpdated", state.info_values.InfoPaneUpdated.size() },
        { "SoundTracks", state.player.SoundTracks.size() },
        { "ChapterNames", state.player.ChapterNames.size() },
        { "ChapterTimes", state.player.ChapterTimes.size() },
        { "january", state.months.january.size() },
        { "december", state.months.december.size() },
    };
    for (const auto& [name, size] : arrays)
        EXPECT_EQ(size, 0u) << name;
}

TEST_F(MainWindowTest, AFreshWindowStartsAtZeroButForEightValues)
{
    const auto& state = made().state;
    EXPECT_EQ(state.info_pane.InfoPaneOverlay, -1);
    EXPECT_EQ(state.list_view.DraggingHeader_index, -1);
    EXPECT_EQ(state.sharing.SharingPopup_modified_playlist_index, -1);
    EXPECT_EQ(state.title_bar.WindowControlsIndex, -1);
    EXPECT_EQ(state.overlay.SheetCloseSource, -1);
    EXPECT_TRUE(state.notes.MetaDataField_autocomplete_enabled);
    EXPECT_TRUE(state.notes.NotesField_added_text);
    EXPECT_TRUE(state.player_keys.CursorVisible);

    EXPECT_EQ(state.player.PLAYBACK_COLOR, fw::RGB(0, 0, 0));
    EXPECT_EQ(state.browser.MainCanvas_can_update, 0);
    EXPECT_FALSE(state.editing.tabbing_between_fields);
    EXPECT_FALSE(state.activity.quit_sharing_override);
    EXPECT_FALSE(state.activity.MainWindow_closing);
    EXPECT_EQ(state.activity.indexNum, 0);
    EXPECT_EQ(state.sort.ThumbnailSortType, 0) << "the preferences set the working values";
    EXPECT_DOUBLE_EQ(state.browser.ThumbnailResizeRatio, 0);
    EXPECT_FALSE(state.overlay.OverlayMovie);
    EXPECT_FALSE(state.pictures.DropShadowTop);
}

TEST_F(MainWindowTest, AnswersTheLowerLayersFromItsStateAndControls)
{
    auto& main = made();
    main.state.search.SearchNames = { 4, 2 };
    main.state.activity.indexNum = 7;
    main.state.sort.ListSortType = 3;
    main.state.activity.WindowActivated = true;
    main.state.overlay.InfoText3Text = "2 of 5 videos";
    EXPECT_EQ(movarn::model::main_window().SearchNames(), (std::vector<std::int32_t> { 4, 2 }));
    EXPECT_EQ(movarn::store::main_window().indexNum(), 7);
    EXPECT_EQ(movarn::store::main_window().ListSortType(), 3);
    EXPECT_TRUE(movarn::store::main_window().WindowActivated());
    EXPECT_TRUE(movarn::ui::main_window_frame().WindowActivated());
    EXPECT_EQ(movarn::ui::fields_main_window().InfoText3Text(), "2 of 5 videos");
    EXPECT_EQ(movarn::ui::fields_main_window().window(), &main);
    EXPECT_EQ(movarn::ui::fields_main_window().BackRect_TopLeftColor(), fw::RGB(0x58, 0x58, 0x58));
    EXPECT_EQ(static_cast<fw::Control*>(movarn::ui::main_window_glow().ButtonTapCanvas()), main.ControlNamed("ButtonTapCanvas"));
    EXPECT_NE(movarn::ui::fields_main_window().MenuBar1(), nullptr);

    const std::vector<std::pair<movarn::store::MainControl, const char*>> controls {
        { movarn::store::MainControl::MainCanvas, "MainCanvas" },
        { movarn::store::MainControl::ListBox1, "ListBox1" },
        { movarn::store::MainControl::SidebarPopupFocus, "SidebarPopupFocus" },
        { movarn::store::MainControl::MovieCanvas, "MovieCanvas" },
        { movarn::store::MainControl::WatchCanvas, "WatchCanvas" },
        { movarn::store::MainControl::SearchCanvas, "SearchCanvas" },
    };
    for (const auto& [control, name] : controls) {
        main.ControlNamed(name)->SetVisible(false);
        EXPECT_FALSE(movarn::store::main_window().Visible(control)) << name;
        main.ControlNamed(name)->SetVisible(true);
        EXPECT_TRUE(movarn::store::main_window().Visible(control)) << name;
    }
}
