#include "import/results/UnsupportedList.h"

#include "core/Core_Carbon.h"
#include "core/HierarchyStream.h"
#include "framework/base/Log.h"
#include "framework/files/Volume.h"
#include "framework/runtime/Thread.h"
#include "framework/time/Date.h"
#include "library/FileNames.h"
#include "library/MovieFileHash.h"
#include "model/MovieObject.h"

namespace movarn::import {

namespace {

constexpr std::int32_t kListFormat = 1;
constexpr double kBytesPerMiB = 1024.0 * 1024.0;

UnsupportedEntry read_entry(core::HierarchyStream& in)
{
    UnsupportedEntry entry;
    entry.alias = in.readMemoryBlock();
    for (std::string* text : { &entry.title, &entry.author, &entry.album, &entry.genre, &entry.notes })
        *text = in.readString();
    entry.length_ms = in.stream->ReadInt64();
    entry.width = in.stream->ReadInt32();
    entry.height = in.stream->ReadInt32();
    return entry;
}

std::shared_ptr<model::MovieObject> video_of_entry(UnsupportedEntry& entry)
{
    const fw::FileReference reference = Core_Carbon::AliasRecord_resolve_to_FSRef(entry.alias, true);
    if (!reference)
        return nullptr;
    const std::optional<fw::FolderItem> file = Core_Carbon::FSRef_to_folderItem(reference);
    if (!file || !file->Exists())
        return nullptr;

    auto movie = std::make_shared<model::MovieObject>();
    movie->display_name = entry.title;
    movie->author_load_value = entry.author;
    movie->album_load_value = entry.album;
    movie->genre_load_value = entry.genre;
    movie->notes = entry.notes;
    movie->time = static_cast<double>(entry.length_ms) / 1000.0;
    movie->width = entry.width;
    movie->height = entry.height;
    movie->name = file->Name();
    if (movie->display_name.empty())
        movie->display_name = Variables::GetFileName(movie->name);
    if (movie->display_name.empty())
        movie->display_name = movie->name;
    movie->date = file->CreationDate().TotalSeconds();
    movie->size = static_cast<double>(fw::PhysicalFileTotalLength(*file)) / kBytesPerMiB;
    movie->date_added = fw::Date().TotalSeconds();
    movie->hash = Variables::MovieFileHash(file);
    movie->type = Variables::GetFileType(file);
    model::FileLocation location;
    location.path = file->AbsolutePath();
    location.alias = entry.alias;
    movie->locations.push_back(std::move(location));
    movie->unsupported = true;
    return movie;
}

}

std::unique_ptr<core::HierarchyStream> create_unsupported_list(const fw::FolderItem& file)
{
    auto list = std::make_unique<core::HierarchyStream>(file, 0);
    if (!list->stream)
        return nullptr;
    list->stream->WriteInt32(kListFormat);
    return list;
}

void write_unsupported_entry(core::HierarchyStream& list, const UnsupportedEntry& entry)
{
    list.writeMemoryBlock(entry.alias);
    for (const std::string* text : { &entry.title, &entry.author, &entry.album, &entry.genre, &entry.notes })
        list.writeString(*text);
    list.stream->WriteInt64(entry.length_ms);
    list.stream->WriteInt32(entry.width);
    list.stream->WriteInt32(entry.height);
}

std::vector<std::shared_ptr<model::MovieObject>> read_unsupported_list(const std::optional<fw::FolderItem>& file)
{
    if (!file || !file->Exists())
        return {};
    core::HierarchyStream in(*file, 1);
    if (!in.stream)
        return {};
    auto videos = read_unsupported_list(in);
    in.close();
    return videos;
}

std::vector<std::shared_ptr<model::MovieObject>> read_unsupported_list(core::HierarchyStream& in)
{
    std::vector<std::shared_ptr<model::MovieObject>> videos;
    try {
        (void)in.stream->ReadInt32();   // the list format; any value reads the same
        while (!in.stream->EndOfFile()) {
            UnsupportedEntry entry = read_entry(in);
            if (in.stream->Position() > in.file_size)
                break;
            if (auto movie = video_of_entry(entry))
                videos.push_back(std::move(movie));
            fw::yield();
        }
    } catch (const core::StringBinaryStreamException&) {
        fw::log(fw::LogLevel::Warn, "import", "the unsupported list ends inside an entry");
    }
    return videos;
}

}
