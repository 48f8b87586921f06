#include "ui/main/startup/StartupLibrary.h"

#include "core/ProgramFolder.h"
#include "framework/base/Log.h"
#include "framework/text/Text.h"
#include "framework/text/TextFunctions.h"
#include "library/LibraryClass.h"
#include "library/MovieFormats.h"
#include "model/ModelState.h"
#include "store/DamagedFiles.h"
#include "store/FileFilters.h"
#include "store/LibraryListFile.h"
#include "store/MessageServices.h"
#include "store/Settings.h"
#include "store/library_store/LibraryFolders.h"
#include "util/ApplicationHost.h"

#include <memory>

namespace movarn::ui {

namespace {

constexpr const char* kCategory = "movarn.startup";
constexpr std::string_view kMediaHomes = "Movarn Libraries";
constexpr std::size_t kLongestFirstName = 245;

// Saving the list asks the application whether it is crashing.
class StartupLibraryListHost final : public store::LibraryListHost {
public:
    bool crashing() const override { return Variables::application_host().crashing(); }
};

enum class ListRead { Read, Missing, Damaged };

ListRead read_list(const fw::FolderItem& folder)
{
    store::LibraryList list;
    if (store::load_library_list(folder, list, Variables::movie_formats.size())) {
        store::apply_library_list(list);
        return ListRead::Read;
    }
    const auto file = folder.TrueChild(store::kLibraryListFileName);
    const bool present = file && (file->Exists() || file->IsSymbolicLink());
    return present ? ListRead::Damaged : ListRead::Missing;
}

// Keeps a list that did not read, so that the first save cannot replace
// the user's other libraries, and tells the user.
void keep_damaged_list(const fw::FolderItem& folder)
{
    const auto file = folder.TrueChild(store::kLibraryListFileName);
    if (!file)
        return;
    const auto kept = store::keep_damaged_file_aside(*file, store::kLibraryListFileName);
    fw::log(fw::LogLevel::Warn, kCategory, "the list of libraries did not load; kept as " + kept.value_or("(not moved)"));
    store::messages().ShowMessage("damaged library list", kept.value_or(file->Name()));
}

// "Movarn Libraries" of an earlier install becomes "Movarn (old)", or
// "Movarn (old) (N)" with the first free N from 2. Failures are ignored.
void move_old_tree_aside(const fw::FolderItem& movies)
{
    auto tree = movies.TrueChild(kMediaHomes);
    if (!tree || !(tree->Exists() || tree->IsSymbolicLink()))
        return;
    std::string name = "Movarn (old)";
    for (int n = 2; movies.TrueChild(name) && (movies.TrueChild(name)->Exists() || movies.TrueChild(name)->IsSymbolicLink()); ++n)
        name = "Movarn (old) (" + std::to_string(n) + ")";
    if (!tree->SetNameIfFree(name))
        fw::log(fw::LogLevel::Warn, kCategory, "cannot move the old library tree aside");
}

void make_default_library(std::string_view first_name)
{
    Variables::State& state = Variables::state();
    auto library = std::make_shared<library::LibraryClass>(default_library_name(first_name), 1, std::nullopt, std::nullopt, 0);
    library->default_ = true;
    state.LibraryData = { library };
    state.LibraryGlobalID = 1;
    state.LibraryCurrent = library;
    state.LibraryIndex = 0;
}

void mark_first_library_current()
{
    Variables::State& state = Variables::state();
    state.LibraryCurrent = state.LibraryData.front();
    for (const auto& library : state.LibraryData)
        library->default_ = library == state.LibraryCurrent;
}

fw::FolderItem ensured_folder(const fw::FolderItem& parent, std::string_view name)
{
    auto item = parent.TrueChild(name);
    if (!item)
        throw fw::NilObjectException("no folder can be named " + std::string(name));
    if (!item->Exists())
        item->CreateAsFolder();
    return *item;
}

// The default library's media folders, taken as its locations whether they
// were made now or stood already.
void make_media_folders(library::LibraryClass& library)
{
    const auto movies = Variables::MoviesFolder();
    if (!movies)
        throw fw::NilObjectException("no videos folder");
    if (!movies->Exists())
        fw::FolderItem(*movies).CreateAsFolder();
    const fw::FolderItem homes = ensured_folder(*movies, kMediaHomes);
    const fw::FolderItem folder = ensured_folder(homes, library.name);
    store::rename_legacy_videos_folder(folder);
    library.location.setFolderItem(ensured_folder(folder, "All Videos"));
    library.trash_location.setFolderItem(ensured_folder(folder, "Trash"));
}

}

std::string first_name_of(std::string_view full_name)
{
    if (fw::text::Trim(full_name).empty())
        return std::string(full_name);
    for (long n = 1;; ++n) {
        std::string field = fw::text::NthField(full_name, " ", n);
        if (!field.empty())
            return field;
    }
}

std::string possessive_name(std::string_view first_name, std::string_view what)
{
    const std::string trimmed = fw::text::Trim(first_name);
    std::string name(fw::text::left_characters(trimmed, kLongestFirstName));
    const bool final_s = !name.empty() && fw::text::equals_ci(name.substr(name.size() - 1), "s");
    return name + (final_s ? "' " : "'s ") + std::string(what);
}

std::string default_library_name(std::string_view first_name)
{
    return fw::text::ReplaceAll(fw::text::ReplaceAll(possessive_name(first_name, "Library"), ":", "-"), "/", "-");
}

void load_library_data(std::string_view first_name)
{
    Variables::State& state = Variables::state();
    state.LibraryData.clear();
    state.LibraryCurrent.reset();
    state.LibraryIndex = 0;
    state.LibraryGlobalID = 0;
    state.LibraryData_format_enabled.assign(Variables::movie_formats.size(), true);

    const fw::FolderItem folder = core::program_folder();
    const ListRead read = read_list(folder);
    const bool create_default = read != ListRead::Read || state.LibraryData.empty();
    if (create_default) {
        if (read == ListRead::Damaged)
            keep_damaged_list(folder);
        else if (const auto movies = Variables::MoviesFolder())
            move_old_tree_aside(*movies);
        make_default_library(first_name);
    }
    if (!state.LibraryCurrent)
        mark_first_library_current();
    store::store_state().library_list_host = std::make_shared<StartupLibraryListHost>();

    Variables::CreateDirectories(false);
    Variables::UpdateFileFilters(false);
    if (create_default)
        make_media_folders(*state.LibraryData.front());
}

}
