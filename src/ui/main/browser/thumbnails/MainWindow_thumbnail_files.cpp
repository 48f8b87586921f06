#include "ui/main/MainWindow.h"

#include "core/ProgramFolder.h"
#include "core/ThumbnailBox.h"
#include "drawing/JpegExport.h"
#include "drawing/ReflectionPicture.h"
#include "framework/files/FolderItem.h"
#include "framework/gui/Canvas.h"
#include "framework/gui/Picture.h"
#include "framework/image/SmoothScale.h"
#include "model/CellRecords.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "model/SidebarRows.h"
#include "model/SidebarServices.h"
#include "store/library_store/LibraryFolders.h"
#include "ui/main/layout/MainLayoutServices.h"
#include "ui/toolkit/canvases/UpdateCanvas.h"
#include "util/Files.h"
#include "util/HelperState.h"

#include <exception>
#include <string>

namespace movarn::ui {

namespace {

// The video at index of the row and the folder of its thumbnail.
struct ThumbnailPlace {
    std::shared_ptr<model::MovieObject> movie;
    std::optional<fw::FolderItem> folder;
};

std::shared_ptr<model::MovieObject> video_at(const model::MovieDatabase& row, std::int32_t index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= row.itemMovs.size())
        return nullptr;
    return row.itemMovs[static_cast<std::size_t>(index)];
}

// The thumbnails of another computer's shared playlist: "Temp"/<its id> in
// the program folder.
std::optional<fw::FolderItem> shared_playlist_folder(const model::RendezvousItem& playlist)
{
    const auto temp = core::program_folder().TrueChild("Temp");
    if (!temp)
        return std::nullopt;
    return temp->TrueChild(std::to_string(playlist.id));
}

std::optional<ThumbnailPlace> thumbnail_place(std::string_view kind, std::int32_t index)
{
    const auto& rows = Variables::state().MovieData;
    if (rows.empty())
        return std::nullopt;
    if (kind == "normal")
        return ThumbnailPlace { video_at(*rows.front(), index), Variables::MovieLibraryFolder() };
    if (kind == "trash")
        return ThumbnailPlace { video_at(*rows.back(), index), Variables::LibraryTrashFolder() };
    const std::int32_t selected = model::sidebar().listIndex();
    if (selected < 0 || static_cast<std::size_t>(selected) >= rows.size())
        return std::nullopt;
    const model::MovieDatabase& row = *rows[static_cast<std::size_t>(selected)];
    if (!row.rendezvous)
        return std::nullopt;
    return ThumbnailPlace { video_at(row, index), shared_playlist_folder(*row.rendezvous) };
}

// The cover scene shows in place of the player: in the window's overlay
// canvas while no preview window is open. (The preview window's own canvas
// comes with that window.)
bool cover_scene_shown(const MainWindow& window)
{
    if (Variables::helpers().PreviewOpen)
        return false;
    const auto& overlay = window.control_as<fw::Canvas>("MovieOverlayCanvas");
    return overlay.Visible() && !overlay.Backdrop().is_nil();
}

}

void MainWindow::LoadPreview(std::string_view kind, std::int32_t index)
{
    try {
        const auto place = thumbnail_place(kind, index);
        if (!place || !place->movie || !place->folder)
            return;
        const auto file = place->folder->TrueChild(place->movie->name);
        if (!Variables::FolderItemExists(file))
            return;
        fw::Result<fw::Picture> picture = fw::Picture::Open(*file);
        place->movie->pic = picture.ok() ? std::make_shared<fw::Picture>(picture.value()) : nullptr;
    } catch (const std::exception& failure) {
        Variables::test_for_library_exception(failure);
    }
}

bool MainWindow::SavePreview(model::MovieObject& movie, const fw::Picture* picture,
    const std::optional<fw::FolderItem>& folder, const model::MovieDatabase* playlist)
{
    if (!Variables::FolderItemExists(folder))
        return false;
    std::optional<fw::FolderItem> file = folder->TrueChild(movie.name);
    if (!file)
        return false;

    const bool has_picture_size = movie.width != 0 && movie.height != 0;
    std::shared_ptr<fw::Picture> scaled;
    if (picture && *picture) {
        const core::ThumbnailSize size = core::thumbnail_box(picture->Width(), picture->Height(), has_picture_size);
        scaled = std::make_shared<fw::Picture>(fw::SmoothScaled(*picture, size.width, size.height));
    }
    movie.pic = scaled;
    movie.drawPicture = nullptr;
    if (!movie.list_view_images.empty())
        movie.list_view_images.front() = nullptr;

    // The new file is written beside the old one and renamed over it, so a
    // failed write leaves the old thumbnail in place.
    bool written = true;
    if (scaled)
        written = Variables::exportAsMovarnJPEG(*file, *scaled, 80);
    else if (file->Exists() || file->IsSymbolicLink())
        written = file->Delete();

    movie.new_thumb_data = true;
    SharingStuff::state().thumb_data_updated = true;

    if (control_as<fw::Control>("WatchCanvas").Visible())
        control_as<UpdateCanvas>("MainCanvas").poll();

    if (!has_picture_size && cover_scene_shown(*this)) {
        bool playing = playlist == nullptr;
        if (playlist) {
            const auto& model = Variables::state();
            const auto& rows = model.MovieData;
            const std::int32_t holder = Variables::GetCorrectIndex();
            const bool holds_shown = holder >= 0 && static_cast<std::size_t>(holder) < rows.size()
                && rows[static_cast<std::size_t>(holder)].get() == playlist;
            if (holds_shown && model.LoadNum >= 0 && static_cast<std::size_t>(model.LoadNum) < model.WatchMovies.size()) {
                const auto played = video_at(*playlist, model.WatchMovies[static_cast<std::size_t>(model.LoadNum)]);
                playing = played.get() == &movie;
            }
        }
        if (playing) {
            Variables::GenerateReflectionPic(movie.pic ? *movie.pic : fw::Picture {});
            layout_services().UpdateMovieOverlayCanvas();
        }
    }
    return written;
}

}
