#include "model/Services.h"

#include "framework/base/Log.h"

namespace movarn::model {

namespace {

class NullMainWindow final : public MainWindowServices {
public:
    std::int32_t MainSlider_Value() const override { return 0; }
    const std::vector<ListBoxHeading>& ListBoxHeadings() const override { return m_headings; }
    bool BackButton_Visible() const override { return false; }
    std::vector<std::int32_t>& SearchNames() override { return m_search_names; }
    void SortMovieData(std::int32_t) override { }
    void UpdateSidebar(std::span<const std::int32_t>, std::span<const std::int32_t>, std::int32_t) override { }
    bool ChromeDefault() const override { return false; }
    std::int32_t indexNum() const override { return m_index_num; }
    void SetindexNum(std::int32_t row) override { m_index_num = row; }
    bool WindowActivated() const override { return false; }
    void SetWindowActivated(bool) override { }
    bool FullScreenMode() const override { return false; }
    void UpdateScrollBar() override { }
    void QuitPart1() override { }
    void LoadPart1() override { }
    void LoadPart2() override { }
    void TestEndMoviePlayback() override { }
    bool hasFocus(MainControl) const override { return false; }
    void SetFocus(MainControl) override { }
    bool Visible(MainControl) const override { return false; }
    void Invalidate(MainControl) override { }
    void SetShareMovies2(bool) override { }
    // The window's sort types before the preferences are read.
    std::int32_t ThumbnailSortType() const override { return 6; }
    std::int32_t ListSortType() const override { return 2; }
    std::int32_t GallerySortType() const override { return 6; }

private:
    std::vector<ListBoxHeading> m_headings;
    std::vector<std::int32_t> m_search_names;
    std::int32_t m_index_num { 0 };
};

class NullSidebar final : public SidebarServices {
public:
    std::int32_t listIndex() const override { return -1; }
    void setListIndex(std::int32_t) override { }
    std::int32_t PrevIndex() const override { return -1; }
    void SetPrevIndex(std::int32_t) override { }
    std::int32_t curIndex() const override { return -1; }
    void SetcurIndex(std::int32_t) override { }
    std::int32_t num_shared_playlists() const override { return 0; }
    void Setnum_shared_playlists(std::int32_t) override { }
    void SetshouldHaveFocus(bool) override { }
    void reload() override { }
    std::int32_t numberOfVisibleChildren(std::int32_t) override { return 0; }
};

class NullArtwork final : public ArtworkServices {
public:
    std::shared_ptr<fw::Picture> ConvertedIcon() override { return nullptr; }
    std::shared_ptr<fw::Picture> UpdatedIcon() override { return nullptr; }
    std::shared_ptr<fw::Picture> AddedIcon() override { return nullptr; }
    std::shared_ptr<fw::Picture> OnlineIcon() override { return nullptr; }
    std::shared_ptr<fw::Picture> ChromeIcon() override { return nullptr; }
    std::shared_ptr<fw::Picture> MovieLibrary() override { return nullptr; }
    std::shared_ptr<fw::Picture> TrashIconYosemite() override { return nullptr; }
    std::shared_ptr<fw::Picture> FullTrashIconYosemite() override { return nullptr; }
    std::shared_ptr<fw::Picture> PlaylistIcon() override { return nullptr; }
    std::shared_ptr<fw::Picture> SmartPlaylistIcon() override { return nullptr; }
    std::shared_ptr<fw::Picture> FolderIcon() override { return nullptr; }
    std::shared_ptr<fw::Picture> AuthorsIcon() override { return nullptr; }
    std::shared_ptr<fw::Picture> AlbumsIcon() override { return nullptr; }
    std::shared_ptr<fw::Picture> GenresIcon() override { return nullptr; }
    std::shared_ptr<fw::Picture> TagsIcon() override { return nullptr; }
    std::shared_ptr<fw::Picture> RecentImportsIcon() override { return nullptr; }
    std::shared_ptr<fw::Picture> DuplicatesIcon() override { return nullptr; }
    std::shared_ptr<fw::Picture> MissingIcon() override { return nullptr; }
    std::shared_ptr<fw::Picture> UnsupportedIcon() override { return nullptr; }
    std::shared_ptr<fw::Picture> SharingSmallIcon() override { return nullptr; }
    std::shared_ptr<fw::Picture> CalendarIcon() override { return nullptr; }
    std::shared_ptr<fw::Picture> SharedPlaylistIcon() override { return nullptr; }
    std::shared_ptr<fw::Picture> AuthorIcon() override { return nullptr; }
    std::shared_ptr<fw::Picture> AlbumIcon() override { return nullptr; }
    std::shared_ptr<fw::Picture> GenreIcon() override { return nullptr; }
    std::shared_ptr<fw::Picture> TagIcon() override { return nullptr; }
    std::shared_ptr<fw::Picture> SharedLockedPlaylistIcon() override { return nullptr; }
    std::shared_ptr<fw::Picture> TrashIcon() override { return nullptr; }
    std::shared_ptr<fw::Picture> FullTrashIcon() override { return nullptr; }
};

class NullLibraryStore final : public LibraryStoreServices {
public:
    std::optional<fw::FolderItem> MainFilesFolder(bool) override { return std::nullopt; }
    std::optional<fw::FolderItem> TrashFilesFolder(bool) override { return std::nullopt; }
};

class NullSharedHelpers final : public SharedHelperServices {
public:
    bool CreateAlias(const fw::FolderItem&, const fw::FolderItem&, std::string_view) override { return false; }
};

class NullApplication final : public ApplicationServices {
public:
    bool crashing() const override { return false; }
    void Beep() override { }
};

class NullOpenPanel final : public OpenPanelServices {
public:
    std::vector<fw::FolderItem> showDialog(const OpenPanelOptions&) override { return {}; }
};

// Until the message window exists, a message goes to the log, so that
// nothing the user should be told is lost.
class LoggedMessages final : public MessageServices {
public:
    void ShowMessage(std::string_view key, std::string_view file_name) override
    {
        fw::log(fw::LogLevel::Warn, "movarn.messages",
            "message \"" + std::string(key) + "\"" + (file_name.empty() ? "" : ": " + std::string(file_name)));
    }
};

class NullImports final : public ImportServices {
public:
    bool running() const override { return false; }
};

class NullPrefsWindow final : public PrefsWindowServices {
public:
    void SetDisplayShared2(bool) override { }
    void UpdateLibraryListWidgets() override { }
    void refresh_library_box() override { }
    void SetCanUpdatePrefs(bool) override { }
    void set_box(PrefsBox, std::int32_t) override { }
};

class NullFileRecognition final : public FileRecognitionServices {
public:
    std::string GetFileName(std::string_view name) const override { return std::string(name); }
};

class NullPictures final : public PictureServices {
public:
    std::shared_ptr<fw::Picture> StringtoPicture(std::string_view, std::string_view) const override { return nullptr; }
};

}

Services::Services()
    : main_window(std::make_shared<NullMainWindow>())
    , sidebar(std::make_shared<NullSidebar>())
    , artwork(std::make_shared<NullArtwork>())
    , library_store(std::make_shared<NullLibraryStore>())
    , shared_helpers(std::make_shared<NullSharedHelpers>())
    , application(std::make_shared<NullApplication>())
    , open_panel(std::make_shared<NullOpenPanel>())
    , messages(std::make_shared<LoggedMessages>())
    , imports(std::make_shared<NullImports>())
    , prefs_window(std::make_shared<NullPrefsWindow>())
    , file_recognition(std::make_shared<NullFileRecognition>())
    , pictures(std::make_shared<NullPictures>())
{
}

}
