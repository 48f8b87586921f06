#pragma once

#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "model/ProgramState.h"
#include "model/Services.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movarn::test {

class FakeMainWindow final : public model::MainWindowServices {
public:
    std::int32_t MainSlider_Value() const override { return slider_value; }
    const std::vector<model::ListBoxHeading>& ListBoxHeadings() const override { return headings; }
    bool BackButton_Visible() const override { return player_shown; }
    std::vector<std::int32_t>& SearchNames() override { return search_names; }
    void SortMovieData(std::int32_t sort_type) override { sorted_by.push_back(sort_type); }
    void UpdateSidebar(std::span<const std::int32_t> changed_videos, std::span<const std::int32_t> changed_codes,
        std::int32_t smart_row) override;
    bool ChromeDefault() const override { return chrome_default; }
    std::int32_t indexNum() const override { return index_num; }
    void SetindexNum(std::int32_t row) override { index_num = row; }
    bool WindowActivated() const override { return window_activated; }
    void SetWindowActivated(bool active) override { window_activated = active; }
    bool FullScreenMode() const override { return full_screen; }
    void UpdateScrollBar() override { calls.emplace_back("UpdateScrollBar"); }
    void QuitPart1() override;
    void LoadPart1() override;
    void LoadPart2() override { calls.emplace_back("LoadPart2"); }
    void TestEndMoviePlayback() override { calls.emplace_back("TestEndMoviePlayback"); }
    bool hasFocus(model::MainControl control) const override { return focused == control; }
    void SetFocus(model::MainControl control) override { focused = control; }
    bool Visible(model::MainControl control) const override;
    void Invalidate(model::MainControl control) override;
    void SetShareMovies2(bool share) override { share_movies_2.push_back(share); }
    std::int32_t ThumbnailSortType() const override { return thumbnail_sort_type; }
    std::int32_t ListSortType() const override { return list_sort_type; }
    std::int32_t GallerySortType() const override { return gallery_sort_type; }

    std::int32_t slider_value { 0 };
    std::vector<model::ListBoxHeading> headings;
    bool player_shown { false };
    std::vector<std::int32_t> search_names;
    bool chrome_default { false };
    std::vector<std::int32_t> sorted_by;
    // Each UpdateSidebar call, as "videos|codes|row" counts and row.
    std::vector<std::string> sidebar_updates;
    std::int32_t index_num { 0 };
    bool window_activated { false };
    bool full_screen { false };
    std::optional<model::MainControl> focused;
    std::vector<model::MainControl> visible_controls;
    // The calls of the library steps and the controls redrawn, in order.
    std::vector<std::string> calls;
    // What closing and loading a library do besides being recorded.
    std::function<void()> on_QuitPart1;
    std::function<void()> on_LoadPart1;
    std::vector<bool> share_movies_2;   // each value set
    std::int32_t thumbnail_sort_type { 6 };
    std::int32_t list_sort_type { 2 };
    std::int32_t gallery_sort_type { 6 };
};

// A sidebar whose selected row (curIndex) and previous row are plain values;
// its counts walk MovieData as the real control does.
class FakeSidebar final : public model::SidebarServices {
public:
    std::int32_t listIndex() const override { return current; }
    void setListIndex(std::int32_t row) override;
    std::int32_t PrevIndex() const override { return previous; }
    void SetPrevIndex(std::int32_t row) override { previous = row; }
    std::int32_t curIndex() const override { return current; }
    void SetcurIndex(std::int32_t row) override { current = row; }
    std::int32_t num_shared_playlists() const override { return shared_playlists; }
    void Setnum_shared_playlists(std::int32_t count) override { shared_playlists = count; }
    void SetshouldHaveFocus(bool should) override { should_have_focus = should; }
    void reload() override { ++reloads; }
    std::int32_t numberOfVisibleChildren(std::int32_t row) override;

    std::int32_t previous { -1 };
    std::int32_t current { -1 };
    std::int32_t shared_playlists { 0 };
    std::int32_t reloads { 0 };
    bool should_have_focus { false };
    std::vector<std::int32_t> selections;
};

// Answers one stand-in picture per icon, the same on every call, that must
// never be drawn; records which icon was asked for.
class FakeArtwork final : public model::ArtworkServices {
public:
    std::shared_ptr<fw::Picture> ConvertedIcon() override { return ask("ConvertedIcon"); }
    std::shared_ptr<fw::Picture> UpdatedIcon() override { return ask("UpdatedIcon"); }
    std::shared_ptr<fw::Picture> AddedIcon() override { return ask("AddedIcon"); }
    std::shared_ptr<fw::Picture> OnlineIcon() override { return ask("OnlineIcon"); }
    std::shared_ptr<fw::Picture> ChromeIcon() override { return ask("ChromeIcon"); }
    std::shared_ptr<fw::Picture> MovieLibrary() override { return ask("MovieLibrary"); }
    std::shared_ptr<fw::Picture> TrashIconYosemite() override { return ask("TrashIconYosemite"); }
    std::shared_ptr<fw::Picture> FullTrashIconYosemite() override { return ask("FullTrashIconYosemite"); }
    std::shared_ptr<fw::Picture> PlaylistIcon() override { return ask("PlaylistIcon"); }
    std::shared_ptr<fw::Picture> SmartPlaylistIcon() override { return ask("SmartPlaylistIcon"); }
    std::shared_ptr<fw::Picture> FolderIcon() override { return ask("FolderIcon"); }
    std::shared_ptr<fw::Picture> AuthorsIcon() override { return ask("AuthorsIcon"); }
    std::shared_ptr<fw::Picture> AlbumsIcon() override { return ask("AlbumsIcon"); }
    std::shared_ptr<fw::Picture> GenresIcon() override { return ask("GenresIcon"); }
    std::shared_ptr<fw::Picture> TagsIcon() override { return ask("TagsIcon"); }
    std::shared_ptr<fw::Picture> RecentImportsIcon() override { return ask("RecentImportsIcon"); }
    std::shared_ptr<fw::Picture> DuplicatesIcon() override { return ask("DuplicatesIcon"); }
    std::shared_ptr<fw::Picture> MissingIcon() override { return ask("MissingIcon"); }
    std::shared_ptr<fw::Picture> UnsupportedIcon() override { return ask("UnsupportedIcon"); }
    std::shared_ptr<fw::Picture> SharingSmallIcon() override { return ask("SharingSmallIcon"); }
    std::shared_ptr<fw::Picture> CalendarIcon() override { return ask("CalendarIcon"); }
    std::shared_ptr<fw::Picture> SharedPlaylistIcon() override { return ask("SharedPlaylistIcon"); }
    std::shared_ptr<fw::Picture> AuthorIcon() override { return ask("AuthorIcon"); }
    std::shared_ptr<fw::Picture> AlbumIcon() override { return ask("AlbumIcon"); }
    std::shared_ptr<fw::Picture> GenreIcon() override { return ask("GenreIcon"); }
    std::shared_ptr<fw::Picture> TagIcon() override { return ask("TagIcon"); }
    std::shared_ptr<fw::Picture> SharedLockedPlaylistIcon() override { return ask("SharedLockedPlaylistIcon"); }
    std::shared_ptr<fw::Picture> TrashIcon() override { return ask("TrashIcon"); }
    std::shared_ptr<fw::Picture> FullTrashIcon() override { return ask("FullTrashIcon"); }

    // The stand-in of an icon, to compare with what a row holds.
    [[nodiscard]] std::shared_ptr<fw::Picture> icon(const std::string& name);
    // The icon a picture stands for; empty for none of them.
    [[nodiscard]] std::string name_of(const std::shared_ptr<fw::Picture>& picture) const;

    std::vector<std::string> asked;

private:
    std::shared_ptr<fw::Picture> ask(const char* icon_name)
    {
        asked.emplace_back(icon_name);
        return icon(icon_name);
    }

    std::map<std::string, char> m_icons;   // a stand-in is the address of its entry
};

class FakeLibraryStore final : public model::LibraryStoreServices {
public:
    std::optional<fw::FolderItem> MainFilesFolder(bool) override { return main_folder; }
    std::optional<fw::FolderItem> TrashFilesFolder(bool) override { return trash_folder; }

    std::optional<fw::FolderItem> main_folder;
    std::optional<fw::FolderItem> trash_folder;
};

class FakeSharedHelpers final : public model::SharedHelperServices {
public:
    bool CreateAlias(const fw::FolderItem& folder, const fw::FolderItem& target, std::string_view name) override;

    // Each alias asked for, as "folder|target|name" paths.
    std::vector<std::string> aliases;
};

class FakePrefsWindow final : public model::PrefsWindowServices {
public:
    void SetDisplayShared2(bool display) override { display_shared_2.push_back(display); }
    void UpdateLibraryListWidgets() override { calls.emplace_back("UpdateLibraryListWidgets"); }
    void refresh_library_box() override { calls.emplace_back("refresh_library_box"); }
    void SetCanUpdatePrefs(bool can) override { calls.emplace_back(can ? "CanUpdatePrefs true" : "CanUpdatePrefs false"); }
    void set_box(model::PrefsBox box, std::int32_t value) override;

    std::vector<bool> display_shared_2;   // each value set
    // The pane's updates and the boxes set, in order.
    std::vector<std::string> calls;
};

// Knows the extensions "mov", "mp4" and "m4v" (letter case ignored).
class FakeFileRecognition final : public model::FileRecognitionServices {
public:
    std::string GetFileName(std::string_view name) const override;
};

// Decodes nothing; records what it was given.
class FakePictures final : public model::PictureServices {
public:
    std::shared_ptr<fw::Picture> StringtoPicture(std::string_view bytes, std::string_view mime_type) const override
    {
        decoded.emplace_back(std::string(mime_type) + "|" + std::string(bytes));
        return nullptr;
    }

    // Each decoding asked for, as "mime type|bytes".
    mutable std::vector<std::string> decoded;
};

// A fresh program state with fakes installed, and helpers to lay out rows.
class ModelTest : public ::testing::Test {
protected:
    ModelTest();

    [[nodiscard]] static Variables::State& globals() { return Variables::state(); }
    [[nodiscard]] static std::vector<std::shared_ptr<model::MovieDatabase>>& rows() { return globals().MovieData; }
    // Appends a row (kind 1 unless told) and answers it.
    std::shared_ptr<model::MovieDatabase> add_row(const std::string& name, std::int32_t parent = 0);
    [[nodiscard]] static std::shared_ptr<model::MovieObject> video(const std::string& display_name);

    model::ScopedProgramState m_state;
    std::shared_ptr<FakeMainWindow> main_window { std::make_shared<FakeMainWindow>() };
    std::shared_ptr<FakeSidebar> sidebar { std::make_shared<FakeSidebar>() };
    std::shared_ptr<FakeArtwork> artwork { std::make_shared<FakeArtwork>() };
    std::shared_ptr<FakeLibraryStore> library_store { std::make_shared<FakeLibraryStore>() };
    std::shared_ptr<FakeSharedHelpers> shared_helpers { std::make_shared<FakeSharedHelpers>() };
    std::shared_ptr<FakePrefsWindow> prefs_window { std::make_shared<FakePrefsWindow>() };
    std::shared_ptr<FakeFileRecognition> file_recognition { std::make_shared<FakeFileRecognition>() };
    std::shared_ptr<FakePictures> pictures { std::make_shared<FakePictures>() };
};

}
