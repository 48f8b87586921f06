#include "import/results/ResultVideos.h"

#include "framework/files/FileReference.h"
#include "framework/runtime/Thread.h"
#include "framework/text/TextFunctions.h"
#include "library/FileNames.h"
#include "model/MovieObject.h"

#include <string_view>

namespace movarn::import {

namespace {

constexpr double kBytesPerMiB = 1024.0 * 1024.0;

// The pieces between the commas, each trimmed; empty pieces stay.
std::vector<std::string> keyword_pieces(std::string_view keywords)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = keywords.find(',', start);
        pieces.push_back(fw::text::Trim(keywords.substr(start, comma - start)));
        fw::yield();
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    return pieces;
}

std::string shown_name(const FileRecord& record)
{
    std::string candidate = fw::text::Trim(record.texts.title);
    std::string without_extension = fw::text::Trim(Variables::GetFileName(candidate));
    if (!without_extension.empty())
        candidate = std::move(without_extension);
    if (candidate.empty())
        candidate = Variables::GetFileName(record.header.name);
    if (candidate.empty())
        candidate = record.header.name;
    const auto number = static_cast<std::int32_t>(record.display_number);
    if (number > 0)
        candidate = std::to_string(number) + ". " + candidate;
    return candidate;
}

// Up to version 3 the reference is a Mac file reference, which means
// nothing here; from version 4 it is the file's former place.
fw::FileReference previous_place(const RecordHeader& header)
{
    if (header.previous_import_path.empty())
        return {};
    fw::FileReference reference = fw::FileReference::of(fw::FolderItem(header.previous_import_path));
    if (!reference)
        reference.path = header.previous_import_path;
    return reference;
}

}

std::shared_ptr<model::MovieObject> video_of_file_record(const FileRecord& record)
{
    auto movie = std::make_shared<model::MovieObject>();
    movie->name = record.header.name;
    movie->previous_import_fs_ref = previous_place(record.header);
    movie->previous_import_moved = record.header.moved;
    if (record.header.moved)
        movie->previous_import_file_name = record.previous_name;
    movie->date = record.date.TotalSeconds();
    movie->size = static_cast<double>(record.size) / kBytesPerMiB;
    movie->time = static_cast<double>(record.time) / 1000.0;
    movie->width = record.width;
    movie->height = record.height;
    movie->date_added = record.date_added.TotalSeconds();
    movie->hash = record.hash;
    movie->author_load_value = record.texts.author;
    movie->album_load_value = record.texts.album;
    movie->genre_load_value = record.texts.genre;
    movie->notes = record.texts.notes;
    if (!record.texts.keywords.empty())
        movie->keyword_load_value = keyword_pieces(record.texts.keywords);
    movie->display_name = shown_name(record);

    model::FileLocation location;
    location.path = record.path;
    if (!record.alias.empty())
        location.alias = fw::MemoryBlock::from_bytes(record.alias);
    movie->locations.push_back(std::move(location));
    movie->type = record.type;
    movie->is_protected = record.is_protected;
    return movie;
}

}
