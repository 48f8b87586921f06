#include "ui/main/adding/ImportWindow.h"

#include "drawing/ReflectionPicture.h"
#include "framework/base/ProgramContext.h"
#include "framework/files/AbsolutePath.h"
#include "framework/files/Volume.h"
#include "framework/gui/Picture.h"
#include "framework/gui/StaticText.h"
#include "framework/runtime/Timer.h"
#include "import/coordinator/ImportClock.h"
#include "import/results/ImportProgress.h"
#include "library/LibraryClass.h"
#include "model/ModelState.h"
#include "model/MovieObject.h"
#include "model/SidebarRows.h"
#include "store/library_store/LibraryFolders.h"
#include "ui/main/MainWindow.h"
#include "ui/main/adding/ImportEngine.h"
#include "ui/main/adding/OtherLibraryVideos.h"
#include "ui/toolkit/Colors.h"
#include "ui/toolkit/controls/iOSButton.h"
#include "ui/toolkit/text/StaticText_truncator.h"
#include "ui/toolkit/windows/OpenWindows.h"
#include "ui/toolkit/windows/WindowManager.h"
#include "util/ApplicationHost.h"

#include <algorithm>
#include <optional>

namespace movarn::ui {

namespace {

constexpr std::int32_t kLibraryUpdate = 3;
constexpr std::int32_t kPastedFiles = 4;
constexpr std::int32_t kFindingFiles = 5;

constexpr fw::Color looking_grey { 119, 119, 119 };
constexpr fw::Color reading_dark { 54, 54, 54 };
constexpr fw::Color stalled_red { 234, 63, 38 };
// A stall turns "Skip Video" fully red over this many seconds.
constexpr double kStallSeconds = 10;

struct SheetLook {
    std::string title;
    std::string skip_caption;
    std::string status;   // empty: the status line keeps its text
};

SheetLook sheet_look(std::int32_t source, std::size_t finding, std::int32_t library_type)
{
    if (source == kLibraryUpdate)
        return { "Updating Library", "Skip Video", {} };
    if (source == kFindingFiles)
        return finding == 1 ? SheetLook { "Finding File", {}, "Looking for file..." }
                            : SheetLook { "Finding Files", {}, "Looking for files..." };
    if (source == kPastedFiles)
        return { "Copying to Video Library", "Skip Video", {} };
    if (library_type == library::library_type::move_to_library)
        return { "Moving to Video Library", "Skip Video", {} };
    if (library_type == library::library_type::copy_to_library)
        return { "Copying to Video Library", "Skip Video", {} };
    return { "Adding to Video Library", "Skip Video", {} };
}

std::string looking_for_text(const import::ImportSnapshot& batch, std::size_t finding, std::uint32_t update_mode)
{
    if (batch.import_source == kFindingFiles) {
        if (!batch.import_starting)
            return "Looking for more files...";
        return finding == 1 ? "Looking for file..." : "Looking for files...";
    }
    if (update_mode == library::watch_mode::dupe)
        return "Looking for duplicates...";
    return batch.import_starting ? "Looking for videos..." : "Looking for more videos...";
}

const library::LibraryClass* current_library()
{
    return Variables::state().LibraryCurrent.get();
}

// The folder line: the parent's colon path without its closing colon, as
// the user reads it ("Disk ▸ Users ▸ Shared ▸ Movies").
std::string folder_line(const fw::FolderItem& file)
{
    const std::optional<fw::FolderItem> parent = file.Parent();
    if (!parent)
        return {};
    std::string path = parent->AbsolutePath();
    if (!path.empty() && path.back() == ':')
        path.pop_back();
    return fw::display_path(path);
}

}

ImportWindow::ImportWindow(MainWindow& main)
    : m_main(std::static_pointer_cast<MainWindow>(main.shared_from_this()))
{
    SetTitle("Updating Library");
    SetFrame(DocumentFrame);
    SetBounds(Left(), Top(), 182, 71);
    ImportText = add<StaticText_truncator>("ImportText");
    ImportText->SetBounds(15, 14, 151, 20);
    ImportText->truncate_center = true;
    ImportText->SetTextFont("System");
    ImportText->SetTextSize(11);
    ImportText->SetTextColor(looking_grey);
    ImportText->set_text("Looking for videos...");
    ProgressText = add<fw::StaticText>("ProgressText");
    ProgressText->SetBounds(15, 35, 151, 20);
    ProgressText->SetTextFont("System");
    ProgressText->SetTextSize(11);
    ProgressText->SetTextColor({ 0, 0, 0 });
    ProgressText->SetText("0 added, 0 errors");
}

std::shared_ptr<ImportWindow> ImportWindow::instance(MainWindow& main)
{
    if (auto open = open_instance())
        return open;
    auto window = fw::make_window<ImportWindow>(main);
    window->Hide();
    return window;
}

std::shared_ptr<ImportWindow> ImportWindow::open_instance()
{
    return open_window_of<ImportWindow>();
}

void ImportWindow::Event_Open()
{
    WindowManager::state().ImportWindow_open = true;
    fw::ProgramContext& context = fw::program_context();
    const auto self = std::static_pointer_cast<ImportWindow>(shared_from_this());
    context.install<import::ImportWindowServices>(self);
    context.install<StatusLineWindows>(self);

    update_file_name();
    const import::ImportSnapshot& batch = import_engine().snapshot();
    import::update_progress(batch.import_num_imported, batch.import_num_files, batch.import_num_found);

    const library::LibraryClass* library = current_library();
    const SheetLook look
        = sheet_look(batch.import_source, Variables::state().finding_movies.size(), library ? library->type : 0);
    if (!look.status.empty())
        ImportText->set_text(look.status);
    if (auto main = m_main.lock())
        main->ShowOverlay("Stop", look.skip_caption, look.title, ImportText->text(), false);
}

void ImportWindow::Event_Close()
{
    if (Variables::application_host().crashing())
        return;
    WindowManager::state().ImportWindow_open = false;
    fw::ProgramContext& context = fw::program_context();
    context.uninstall<import::ImportWindowServices>(this);
    context.uninstall<StatusLineWindows>(this);
    if (auto main = m_main.lock()) {
        main->state.overlay.SheetCloseSource = import_engine().snapshot().import_source;
        main->member_as<fw::Timer>("SheetCloseTimer").SetMode(fw::TimerMode::Multiple);
    }
}

void ImportWindow::update_file_name()
{
    fill_card();
    const import::ImportSnapshot& batch = import_engine().snapshot();
    if (batch.import_file_name.empty()) {
        show_looking_for_text();
        return;
    }
    previous_file_name = batch.import_file_name;
    previous_library_index = batch.import_library_index;
    previous_library_mov_index = batch.import_library_mov_index;
    if (!batch.import_updater_frozen)
        ImportText->SetTextColor(reading_dark);
    calm_skip_button();
}

// The card shows the file of the report before: its name, its thumbnail
// as a cover, its folder and its size. Whatever cannot be found is left off.
void ImportWindow::fill_card()
{
    auto main = m_main.lock();
    if (!main || !main->state.overlay.OverlayMovie)
        return;
    model::MovieObject& card = *main->state.overlay.OverlayMovie;
    card.name = previous_file_name;
    card.album_load_value.clear();
    card.author_load_value.clear();
    Variables::GenerateReflectionPic(fw::Picture());
    // A file that cannot be looked at leaves its card with the name alone;
    // the import goes on.
    try {
        if (!previous_file_name.empty())
            fill_card_details(card, *main);
    } catch (const std::exception&) {
    }
    main->control_as<fw::Control>("UnifiedMiddleOverlay").Invalidate();
}

void ImportWindow::fill_card_details(model::MovieObject& card, MainWindow& main)
{
    std::string name;
    std::optional<fw::FolderItem> thumbnails;
    std::optional<fw::FolderItem> media;
    if (previous_library_index < 1) {
        name = previous_file_name;
        const Variables::State& library = Variables::state();
        const bool in_trash = import_engine().snapshot().import_source == kPastedFiles
            && !library.MovieData.empty()
            && Variables::GetCorrectIndex() == static_cast<std::int32_t>(library.MovieData.size()) - 1;
        thumbnails = in_trash ? Variables::LibraryTrashFolder() : Variables::MovieLibraryFolder();
        media = in_trash ? Variables::TrashFilesFolder(true) : Variables::MainFilesFolder(true);
    } else if (const auto video
               = other_library_videos().video(previous_library_index - 1, previous_library_mov_index)) {
        name = video->name;
        thumbnails = video->thumbnails;
        media = video->media;
    }
    if (thumbnails) {
        if (const auto cover_file = thumbnails->TrueChild(name); cover_file && cover_file->Exists()) {
            if (auto cover = fw::Picture::Open(*cover_file); cover.ok())
                Variables::GenerateReflectionPic(cover.value());
        }
    }
    if (media) {
        if (const auto file = media->TrueChild(name); file && file->Exists()) {
            card.author_load_value = folder_line(*file);
            card.album_load_value
                = main.GetSize(static_cast<double>(fw::PhysicalFileTotalLength(*file)) / 1024 / 1024);
        }
    }
}

void ImportWindow::show_looking_for_text()
{
    const library::LibraryClass* library = current_library();
    ImportText->set_text(looking_for_text(import_engine().snapshot(), Variables::state().finding_movies.size(),
        library ? library->update : library::watch_mode::evry));
    ImportText->SetTextColor(looking_grey);
    auto main = m_main.lock();
    if (!main || !main->state.overlay.OverlayMovie)
        return;
    set_status_line(ImportText->text());
    calm_skip_button();
}

void ImportWindow::update_progress(const std::string& counts, const std::string& status, std::int32_t /*value*/,
    std::int32_t /*maximum*/)
{
    ProgressText->SetText(counts);
    const import::ImportSnapshot& batch = import_engine().snapshot();
    double stall = 0;
    if (batch.import_updater_frozen)
        stall = std::max(std::min((import::clock_seconds() - batch.import_updater_frozen_start_time) / kStallSeconds, 1.0), 0.0);
    ImportText->SetTextColor(reading_dark);
    auto main = m_main.lock();
    if (!main || !main->state.overlay.OverlayMovie)
        return;
    auto& skip = main->control_as<iOSButton>("OKiOSButton");
    skip.set_backColor(Colors::interpolated(main->control_as<iOSButton>("CanceliOSButton").backColor(), stalled_red, stall));
    skip.isDefault = stall > 0.5;
    set_status_line(status);
}

void ImportWindow::update_progress(const std::string& counts_line, const std::string& summary_line)
{
    update_progress(counts_line, summary_line, 0, 0);
}

fw::Color ImportWindow::ImportText_TextColor()
{
    return ImportText->TextColor();
}

void ImportWindow::set_status_line(const std::string& text)
{
    auto main = m_main.lock();
    if (!main)
        return;
    main->state.overlay.InfoText3Text = text;
    auto& line = main->control_as<fw::Control>("InfoText3");
    if (line.Visible()) {
        line.SetVisible(false);
        line.SetVisible(true);
    }
}

void ImportWindow::calm_skip_button()
{
    auto main = m_main.lock();
    if (!main || !main->state.overlay.OverlayMovie)
        return;
    main->control_as<iOSButton>("OKiOSButton").set_backColor(main->control_as<iOSButton>("CanceliOSButton").backColor());
}

}
