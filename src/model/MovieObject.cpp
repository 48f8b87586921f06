#include "model/MovieObject.h"

#include "model/MediaFolderServices.h"
#include "model/ModelState.h"
#include "util/Files.h"

#include <charconv>
#include <iterator>

namespace movarn::model {

namespace {

const std::string& value_of(const core::SortedItemRef& item)
{
    static const std::string none;
    return item ? item->value : none;
}

}

std::string format_four_decimals(double value)
{
    // std::to_chars, not printf: the text goes to other computers and must
    // not follow the user's locale (a German desktop writes a comma).
    char digits[400];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), value, std::chars_format::fixed, 4);
    std::string text(std::begin(digits), written.ptr);
    // The mask writes no digit before the point for a value below 1.
    if (text.starts_with("0."))
        text.erase(0, 1);
    else if (text.starts_with("-0."))
        text.erase(1, 1);
    return text;
}

MovieObject::MovieObject()
    : list_view_images(kListViewImageCount)
{
}

void MovieObject::updated_value(std::int32_t kind, std::string_view value)
{
    record_change(kind, std::string(value));
}

void MovieObject::updated_value(std::int32_t kind, std::int32_t value)
{
    record_change(kind, std::to_string(value));
}

void MovieObject::updated_value(std::int32_t kind, double value)
{
    record_change(kind, format_four_decimals(value));
}

void MovieObject::record_change(std::int32_t kind, std::string text)
{
    if (!sharing || kind < 1 || kind > kChangeKinds)
        return;
    updated_value_begin();
    MoviePropertyTracker& record = sharing_values[static_cast<std::size_t>(kind - 1)];
    record.data = std::move(text);
    record.updated = true;
    updated_value_end();
}

void MovieObject::updated_value_begin()
{
    if (!sharing_values.empty())
        return;
    sharing_values.clear();
    sharing_values_2.clear();
    for (std::int32_t kind = 1; kind <= kChangeKinds; ++kind) {
        sharing_values.emplace_back(kind);
        sharing_values_2.emplace_back(kind);
    }
}

void MovieObject::updated_value_end()
{
    sharing_values_updated = true;
    SharingStuff::state().sharing_values_updated = true;
}

void MovieObject::sharing_values_clear()
{
    sharing_values_updated = false;
    sharing_values_updated_2 = false;
    for (auto& record : sharing_values)
        record.updated = false;
    for (auto& record : sharing_values_2)
        record.updated = false;
}

void MovieObject::sharing_values_backup()
{
    if (sharing_values.empty())
        return;
    for (std::size_t n = 0; n < sharing_values.size(); ++n) {
        sharing_values_2[n].data = sharing_values[n].data;
        sharing_values_2[n].updated = sharing_values[n].updated;
        sharing_values[n].updated = false;
    }
    sharing_values_updated_2 = sharing_values_updated;
    sharing_values_updated = false;
}

const std::string& MovieObject::genre() const
{
    return is_rendezvous ? genre_load_value : value_of(genre_item);
}

const std::string& MovieObject::author() const
{
    return is_rendezvous ? author_load_value : value_of(author_item);
}

const std::string& MovieObject::album() const
{
    return is_rendezvous ? album_load_value : value_of(album_item);
}

std::string MovieObject::keyword(std::int32_t position) const
{
    if (position < 0 || static_cast<std::size_t>(position) >= keyword_items.size())
        return {};
    return value_of(keyword_items[static_cast<std::size_t>(position)]);
}

std::string MovieObject::keywordString() const
{
    std::string joined;
    for (std::size_t n = 0; n < keyword_items.size(); ++n) {
        if (n > 0)
            joined += ", ";
        joined += value_of(keyword_items[n]);
    }
    return joined;
}

std::optional<fw::FolderItem> MovieObject::media_folder(bool in_trash) const
{
    MediaFolderServices& store = media_folders();
    std::optional<fw::FolderItem> folder = in_trash ? store.TrashFilesFolder(true) : store.MainFilesFolder(true);
    if (folder && folder->Exists())
        return folder;
    return std::nullopt;
}

std::optional<fw::FolderItem> MovieObject::folderItem(bool in_trash, bool search)
{
    if (!url.empty()) {
        const auto folder = media_folder(in_trash);
        return folder ? folder->TrueChild(name) : std::nullopt;
    }

    location_updated = false;
    for (FileLocation& location : locations) {
        std::optional<fw::FolderItem> item = location.folderItem(false, hash);
        if (item && item->Exists()) {
            location_updated = location_updated || location.updated;
            return item;
        }
    }
    if (!search)
        return std::nullopt;

    for (FileLocation& location : locations) {
        std::optional<fw::FolderItem> item = location.folderItem(true, hash);
        if (!item || !item->Exists())
            continue;
        location_updated = location_updated || location.updated;
        // A stale alias in the media folder is made again; a real file or
        // folder of that name is left alone.
        if (const auto folder = media_folder(in_trash)) {
            const auto child = folder->TrueChild(name);
            if (child && (!child->Exists() || child->IsSymbolicLink()))
                Variables::CreateAlias(&*folder, &*item, name);
        }
        return item;
    }
    return std::nullopt;
}

}
