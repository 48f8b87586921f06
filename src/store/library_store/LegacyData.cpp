#include "store/library_store/LegacyData.h"

#include "core/FileManagement.h"
#include "core/SortedList.h"
#include "framework/base/Log.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "model/ModelState.h"
#include "store/library_store/LibraryFolders.h"

#include <algorithm>
#include <cstring>

namespace movarn::store {

namespace {

constexpr const char* kCategory = "movarn.store";

// Links the video to the list's entry for the text (added when new), or to
// nothing for an empty text, and empties the text.
void convert_value(core::SortedList& list, std::string& text, core::SortedItemRef& item)
{
    std::int32_t position = -1;
    list.add_record(text, position);
    item = position >= 0 ? list.items[static_cast<std::size_t>(position)] : nullptr;
    text.clear();
}

// The library row and the Trash, each with its own videos and lists.
template<typename Convert>
void for_each_holder_video(Convert&& convert)
{
    const auto& rows = Variables::state().MovieData;
    for (const auto& holder : { rows.front(), rows.back() }) {
        for (const auto& video : holder->itemMovs)
            convert(*holder, *video);
    }
}

bool old_format()
{
    const auto& rows = Variables::state().MovieData;
    return !rows.empty() && rows.front()->sorted_authors && !rows.front()->sorted_authors->read_from_file;
}

bool old_tag_format()
{
    const auto& rows = Variables::state().MovieData;
    return !rows.empty() && rows.front()->sorted_keywords && !rows.front()->sorted_keywords->read_from_file;
}

}

void remove_legacy_data_files(const std::optional<fw::FolderItem>& data_folder)
{
    if (!data_folder)
        return;
    for (const char* name : { "Main Files", "Trash Files" }) {
        auto item = data_folder->TrueChild(name);
        if (!item || (!item->Exists() && !item->IsSymbolicLink()))
            continue;
        // Whether they were files or folders varied between versions.
        if (item->Directory() && !item->IsSymbolicLink())
            FileManagement::delete_folder(&*item);
        else if (!item->Delete())
            fw::log(fw::LogLevel::Debug, kCategory, "cannot delete " + item->NativePath());
    }
}

void convert_old_value_lists()
{
    if (!old_format())
        return;
    for_each_holder_video([](model::MovieDatabase& holder, model::MovieObject& video) {
        if (!holder.sorted_albums || !holder.sorted_authors || !holder.sorted_genres)
            return;
        convert_value(*holder.sorted_albums, video.album_load_value, video.album_item);
        convert_value(*holder.sorted_authors, video.author_load_value, video.author_item);
        convert_value(*holder.sorted_genres, video.genre_load_value, video.genre_item);
    });
}

void convert_old_tags()
{
    if (!old_tag_format())
        return;
    const std::vector<std::string>& names = Variables::state().old_keyword_names;
    for_each_holder_video([&](model::MovieDatabase& holder, model::MovieObject& video) {
        if (!holder.sorted_keywords)
            return;
        // A video stores one flag per old tag name; missing flags are unset.
        const std::size_t flags = std::min(names.size(), video.old_keyword_system.size());
        for (std::size_t k = 0; k < flags; ++k) {
            if (!video.old_keyword_system[k])
                continue;
            std::int32_t position = -1;
            holder.sorted_keywords->add_record(names[k], position);
            if (position >= 0)
                video.keyword_items.push_back(holder.sorted_keywords->items[static_cast<std::size_t>(position)]);
        }
    });
}

void rename_legacy_media_folder()
{
    auto folder = Variables::MainFilesFolder(true);
    if (folder && folder->Name() == "Movie Library" && !folder->SetName("All Videos"))
        fw::log(fw::LogLevel::Debug, kCategory, "cannot rename " + folder->NativePath() + ": " + std::strerror(folder->LastErrorCode()));
}

}
