#include "store/FileFilterRemovedFiles.h"

#include "core/ChunkWalk.h"
#include "core/FourCharCode.h"
#include "framework/base/Exceptions.h"
#include "framework/base/Log.h"
#include "library/LibraryClass.h"
#include "store/LibraryStream.h"
#include "store/library/FolderSteps.h"

namespace movarn::store {

namespace {

using core::four_char_code;

// The library's "File Filter" file; nothing for a name that cannot be a
// folder's.
std::optional<fw::FolderItem> file_filter_of(const fw::FolderItem& program_folder, const library::LibraryClass& library)
{
    try {
        const auto data = library_cache_folder(program_folder, library.name).Child("Data");
        return data ? data->TrueChild(kFileFilterFileName) : std::nullopt;
    } catch (const fw::RuntimeException&) {
        return std::nullopt;
    }
}

bool read_removed_files(const fw::FolderItem& file, core::SortedHashList& list)
{
    core::HierarchyStream stream(file, core::StringBinaryStream::Read);
    if (!stream.stream)
        return false;
    const bool read = load_file_filter_removed_files(stream, list);
    stream.close();
    return read;
}

}

bool load_file_filter_removed_files(core::HierarchyStream& stream, core::SortedHashList& list)
{
    try {
        std::uint32_t tag = 0;
        std::int32_t count = 0;
        stream.readHierarchy(tag, count);
        if (tag != four_char_code("fifi"))
            return false;
        core::for_each_child(stream, count, [&](std::uint32_t child, std::int32_t) {
            if (child == four_char_code("rmit"))
                LibraryStream::load_files(stream, list);
        });
        stream.skipHierarchy();
        return true;
    } catch (const fw::RuntimeException& error) {
        fw::log(fw::LogLevel::Debug, "movarn.store", std::string("file filter not read to the end: ") + error.what());
        return false;
    }
}

void take_removed_files_from_file_filters(const fw::FolderItem& program_folder, LibraryList& list,
    std::size_t known_formats)
{
    for (const auto& library : list.removed_files_in_file_filter) {
        const auto file = file_filter_of(program_folder, *library);
        if (file && read_removed_files(*file, library->removed_files))
            continue;
        library->format_custom = true;
        library->format_enabled.assign(known_formats, true);
    }
    list.removed_files_in_file_filter.clear();
}

}
