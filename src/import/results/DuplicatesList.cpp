#include "import/results/DuplicatesList.h"

#include "core/HierarchyStream.h"
#include "framework/base/Log.h"
#include "framework/runtime/Thread.h"
#include "model/FileLocation.h"

#include <iterator>
#include <memory>

namespace movarn::import {

core::SortedHashList read_duplicates_list(const std::optional<fw::FolderItem>& file)
{
    if (!file || !file->Exists())
        return {};
    core::HierarchyStream in(*file, 1);
    if (!in.stream)
        return {};
    core::SortedHashList list = read_duplicates_list(in);
    in.close();
    return list;
}

core::SortedHashList read_duplicates_list(core::HierarchyStream& in)
{
    core::SortedHashList list;
    try {
        while (!in.stream->EndOfFile()) {
            const std::uint64_t hash = in.stream->ReadUInt64();
            model::FileLocation location;
            location.load(in);
            if (in.stream->Position() > in.file_size)
                break;
            std::int32_t position = 0;
            if (!list.hash_exists(hash, position)) {
                list.insert_hash(hash, position);
                list.locations.insert(std::next(list.locations.begin(), position),
                    std::make_shared<model::LocationList>());
            }
            list.locations[static_cast<std::size_t>(position)]->locations.push_back(std::move(location));
            fw::yield();
        }
    } catch (const core::StringBinaryStreamException&) {
        fw::log(fw::LogLevel::Warn, "import", "the duplicates list ends inside an entry");
    }
    return list;
}

}
