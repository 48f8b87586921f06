#include "LibraryRows.h"
#include "MainWindowTest.h"

#include "core/ProgramFolder.h"
#include "drawing/DrawingState.h"
#include "framework/gui/Canvas.h"
#include "framework/files/FolderItem.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "library/LibraryClass.h"
#include "model/ModelState.h"
#include "store/library_store/LibraryFolders.h"
#include "support/FileSizeLimit.h"
#include "support/InstallUnowned.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace movarn::test {
namespace {

class RemotePlaylist final : public model::RendezvousItem { };

// A main window over a current library "Home Movies" whose cache folders
// exist, with the library row, a shared playlist row and the Trash.
class ThumbnailFiles : public MainWindowTest {
protected:
    ThumbnailFiles()
    {
        auto library = std::make_shared<library::LibraryClass>();
        library->name = "Home Movies";
        Variables::state().LibraryData.push_back(library);
        Variables::state().LibraryIndex = 0;
        Variables::state().LibraryCurrent = library;
        Variables::CreateDirectories(true);
        made();
        install_unowned<model::SidebarServices>(sidebar);
        remote_row = LibraryRows::add_row(2);
        trash_row = LibraryRows::add_row(3);
    }

    static std::string cache(const std::string& name)
    {
        return core::program_folder().NativePath() + "/Library Caches/Home Movies/" + name;
    }

    static fw::Picture filled(int width, int height, fw::Color colour)
    {
        fw::Picture picture = fw::NewPicture(width, height);
        picture.Graphics().SetForeColor(colour);
        picture.Graphics().FillRect(0, 0, width, height);
        return picture;
    }

    // Writes a thumbnail file of that size and colour.
    static void write_thumbnail(const std::string& path, int width, int height, fw::Color colour)
    {
        ASSERT_TRUE(filled(width, height, colour).Save(fw::FolderItem(path), fw::PictureFormat::JPEG).ok());
    }

    ScopedHome home;
    LibraryRows rows;
    ShownRow sidebar;
    std::int32_t remote_row { 0 };
    std::int32_t trash_row { 0 };
};

TEST_F(ThumbnailFiles, SavedThumbnailsFitTheirBoxAndAreWritten)
{
    struct Case {
        int picture_width, picture_height;
        // 0 x 0: a video without a picture of its own (its cover).
        int video_width, video_height;
        int width, height;
    };
    const Case cases[] = {
        { 1920, 1080, 1920, 1080, 240, 135 },
        { 640, 480, 640, 480, 240, 180 },
        { 720, 480, 720, 480, 240, 160 },
        { 480, 640, 480, 640, 135, 180 },
        { 100, 100, 100, 100, 180, 180 },   // enlarged
        { 600, 600, 0, 0, 375, 375 },
        { 1280, 720, 0, 0, 500, 281 },
        { 2000, 1, 1920, 1080, 240, 1 },    // never a side of 0 pixels
        { 1, 2000, 1920, 1080, 1, 180 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.picture_width) + " x " + std::to_string(c.picture_height));
        model::MovieObject& movie = LibraryRows::add_video("clip " + std::to_string(c.picture_width) + ".mov");
        movie.width = c.video_width;
        movie.height = c.video_height;
        const fw::Picture picture = filled(c.picture_width, c.picture_height, fw::RGB(200, 40, 40));

        EXPECT_TRUE(window->SavePreview(movie, &picture, Variables::MovieLibraryFolder(), nullptr));

        ASSERT_TRUE(movie.pic);
        EXPECT_EQ(movie.pic->Width(), c.width);
        EXPECT_EQ(movie.pic->Height(), c.height);
        const auto written = fw::Picture::Open(fw::FolderItem(cache("All Videos/" + movie.name)));
        ASSERT_TRUE(written.ok());
        EXPECT_EQ(written.value().Width(), c.width);
        EXPECT_EQ(written.value().Height(), c.height);
    }
}

TEST_F(ThumbnailFiles, SavingDropsTheCachedPicturesAndMarksTheChangeForSharing)
{
    model::MovieObject& movie = LibraryRows::add_video("clip.mov");
    movie.width = 640;
    movie.height = 480;
    movie.drawPicture = std::make_shared<fw::Picture>(fw::NewPicture(10, 10));
    movie.list_view_images.resize(18);
    movie.list_view_images[0] = std::make_shared<model::ListViewImage>();
    movie.list_view_images[1] = std::make_shared<model::ListViewImage>();
    const fw::Picture picture = filled(64, 48, fw::RGB(0, 0, 200));

    EXPECT_TRUE(window->SavePreview(movie, &picture, Variables::MovieLibraryFolder(), nullptr));

    EXPECT_FALSE(movie.drawPicture);
    EXPECT_FALSE(movie.list_view_images[0]);
    EXPECT_TRUE(movie.list_view_images[1]) << "only the name column shows the thumbnail";
    EXPECT_TRUE(movie.new_thumb_data);
    EXPECT_TRUE(SharingStuff::state().thumb_data_updated);
}

TEST_F(ThumbnailFiles, WithoutAPictureTheFileIsDeleted)
{
    model::MovieObject& movie = LibraryRows::add_video("clip.mov");
    write_thumbnail(cache("Trash/clip.mov"), 40, 30, fw::RGB(0, 0, 0));
    movie.pic = std::make_shared<fw::Picture>(fw::NewPicture(40, 30));

    EXPECT_TRUE(window->SavePreview(movie, nullptr, Variables::LibraryTrashFolder(), nullptr));

    EXPECT_FALSE(std::filesystem::exists(cache("Trash/clip.mov")));
    EXPECT_FALSE(movie.pic);
    EXPECT_TRUE(movie.new_thumb_data);
    EXPECT_TRUE(SharingStuff::state().thumb_data_updated);
}

TEST_F(ThumbnailFiles, AMissingFolderChangesNothing)
{
    model::MovieObject& movie = LibraryRows::add_video("clip.mov");
    const auto old_pic = std::make_shared<fw::Picture>(fw::NewPicture(40, 30));
    movie.pic = old_pic;
    const fw::Picture picture = filled(64, 48, fw::RGB(0, 0, 200));
    const std::optional<fw::FolderItem> missing = fw::FolderItem(home.dir().path() + "/no such folder");

    for (const std::optional<fw::FolderItem>& folder : { missing, std::optional<fw::FolderItem> {} }) {
        EXPECT_FALSE(window->SavePreview(movie, &picture, folder, nullptr));
        EXPECT_EQ(movie.pic, old_pic);
        EXPECT_FALSE(movie.new_thumb_data);
        EXPECT_FALSE(SharingStuff::state().thumb_data_updated);
    }
}

TEST_F(ThumbnailFiles, AFailedWriteKeepsTheOldFileAndAnswersFalse)
{
    model::MovieObject& movie = LibraryRows::add_video(std::string(250, 'v'));
    write_thumbnail(cache("All Videos/" + movie.name), 40, 30, fw::RGB(0, 200, 0));
    const std::string old_bytes = read_file(cache("All Videos/" + movie.name));
    const fw::Picture picture = filled(64, 48, fw::RGB(0, 0, 200));

    {
        // The disk fills up before the new picture is written.
        FileSizeLimit full(100);
        EXPECT_FALSE(window->SavePreview(movie, &picture, Variables::MovieLibraryFolder(), nullptr));
    }

    EXPECT_EQ(read_file(cache("All Videos/" + movie.name)), old_bytes);
}

TEST_F(ThumbnailFiles, LoadingReadsTheFileOfTheRowTheKindNames)
{
    model::MovieObject& library_video = LibraryRows::add_video("library.mov");
    auto trashed = std::make_shared<model::MovieObject>();
    trashed->name = "trashed.mov";
    LibraryRows::rows()[static_cast<std::size_t>(trash_row)]->itemMovs.push_back(trashed);
    auto shared = std::make_shared<model::MovieObject>();
    shared->name = "shared.mov";
    auto remote = std::make_shared<RemotePlaylist>();
    remote->id = 7;
    LibraryRows::rows()[static_cast<std::size_t>(remote_row)]->rendezvous = remote;
    LibraryRows::rows()[static_cast<std::size_t>(remote_row)]->itemMovs.push_back(shared);
    write_thumbnail(cache("All Videos/library.mov"), 48, 36, fw::RGB(0, 0, 0));
    write_thumbnail(cache("Trash/trashed.mov"), 32, 24, fw::RGB(0, 0, 0));
    std::filesystem::create_directories(core::program_folder().NativePath() + "/Temp/7");
    write_thumbnail(core::program_folder().NativePath() + "/Temp/7/shared.mov", 16, 12, fw::RGB(0, 0, 0));

    window->LoadPreview("normal", 0);
    window->LoadPreview("trash", 0);
    sidebar.row = remote_row;
    window->LoadPreview("rendezvous", 0);

    ASSERT_TRUE(library_video.pic);
    EXPECT_EQ(library_video.pic->Width(), 48);
    ASSERT_TRUE(trashed->pic);
    EXPECT_EQ(trashed->pic->Width(), 32);
    ASSERT_TRUE(shared->pic);
    EXPECT_EQ(shared->pic->Width(), 16);
}

TEST_F(ThumbnailFiles, LoadingWithoutADecodableFileLeavesNoPicture)
{
    model::MovieObject& missing = LibraryRows::add_video("missing.mov");
    model::MovieObject& broken = LibraryRows::add_video("broken.mov");
    write_file(cache("All Videos/broken.mov"), "not a picture");

    window->LoadPreview("normal", 0);
    window->LoadPreview("normal", 1);
    window->LoadPreview("normal", 5);   // beyond the row's videos
    sidebar.row = 0;
    window->LoadPreview("rendezvous", 0);   // the selected row is no shared playlist

    EXPECT_FALSE(missing.pic);
    EXPECT_FALSE(broken.pic);
}

TEST_F(ThumbnailFiles, AGalleryItemReadsAMissingThumbnailUnlessItHasNoKind)
{
    // A video of the shared playlist selected in the sidebar, whose file
    // an empty kind would otherwise find.
    auto remote = std::make_shared<RemotePlaylist>();
    remote->id = 7;
    auto& row = *LibraryRows::rows()[static_cast<std::size_t>(remote_row)];
    row.rendezvous = remote;
    auto movie = std::make_shared<model::MovieObject>();
    movie->name = "shared.mov";
    row.itemMovs.push_back(movie);
    sidebar.row = remote_row;
    std::filesystem::create_directories(core::program_folder().NativePath() + "/Temp/7");
    write_thumbnail(core::program_folder().NativePath() + "/Temp/7/shared.mov", 48, 36, fw::RGB(0, 0, 0));

    window->GetPicture_gallery("", 0, true, false, *movie, 600, 160, true);
    EXPECT_FALSE(movie->pic);
    window->GetPicture_gallery("rendezvous", 0, true, false, *movie, 600, 160, true);
    ASSERT_TRUE(movie->pic);
    EXPECT_EQ(movie->pic->Width(), 48);
}

TEST_F(ThumbnailFiles, TheCoverSceneIsRenewedForAVideoWithoutAPictureOfItsOwn)
{
    auto& overlay = window->control_as<fw::Canvas>("MovieOverlayCanvas");
    overlay.SetVisible(true);
    overlay.SetBackdrop(fw::NewPicture(10, 10));
    model::MovieObject& song = LibraryRows::add_video("song.mp3");
    model::MovieObject& clip = LibraryRows::add_video("clip.mov");
    clip.width = 640;
    clip.height = 480;
    const fw::Picture cover = filled(600, 600, fw::RGB(0, 0, 200));

    window->SavePreview(clip, &cover, Variables::MovieLibraryFolder(), nullptr);
    EXPECT_FALSE(Variables::drawing().ReflectionPicCover) << "a video with a picture size keeps the scene";

    window->SavePreview(song, &cover, Variables::MovieLibraryFolder(), nullptr);
    ASSERT_TRUE(song.pic);
    EXPECT_EQ(Variables::drawing().ReflectionPicCover, *song.pic);
}

TEST(FormatNames, EachCodeHasItsLongAndShortName)
{
    struct Case {
        std::int32_t code;
        const char* long_form;
        const char* short_form;
    };
    const Case cases[] = {
        { 1, "QuickTime", "MOV" },
        { 2, "MPEG", "MPEG" },
        { 3, "MPEG-4", "MPEG-4" },
        { 4, "AVI", "AVI" },
        { 5, "Digital Video", "DV" },
        { 6, "Flash", "FLV" },
        { 7, "3GPP", "3GPP" },
        { 8, "3GPP2", "3GPP2" },
        { 9, "Windows Media", "WMV" },
        { 10, "Matroska", "MKV" },
        { 11, "Ogg Theora", "OGV" },
        { 12, "DVD Video", "DVD" },
        { 13, "WebM", "WebM" },
        { 14, "AVCHD", "AVCHD" },
        { 17, "WAV", "WAV" },
        { 18, "MIDI", "MIDI" },
        { 19, "AIFF", "AIFF" },
        { 20, "AAC", "AAC" },
        { 21, "MP3", "MP3" },
        { 0, "", "" },
        { 15, "", "" },
        { 16, "", "" },
        { 22, "", "" },
        { -1, "", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(ui::MainWindow::GetFileTypeName(c.code, true), c.long_form);
        EXPECT_EQ(ui::MainWindow::GetFileTypeName(c.code, false), c.short_form);
    }
}

}
}
