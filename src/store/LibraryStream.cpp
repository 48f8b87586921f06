#include "store/LibraryStream.h"

#include "core/ChunkWalk.h"
#include "framework/base/Exceptions.h"
#include "framework/base/Log.h"
#include "model/ModelState.h"
#include "store/internal/StoredCounts.h"

#include <algorithm>

namespace movarn::store {

using core::four_char_code;
using library::LibraryClass;

namespace {

// A format choice's count is one signed byte.
constexpr std::size_t kMostFormats = 127;

std::uint64_t fill_for(std::uint64_t length)
{
    return (4 - length % 4) % 4;
}

}

bool LibraryStream::load_library_data(LibraryList& list, std::size_t known_formats)
{
    try {
        std::uint32_t tag = 0;
        std::int32_t count = 0;
        readHierarchy(tag, count);
        if (tag != four_char_code("libs"))
            return false;
        core::for_each_child(*this, count, [&](std::uint32_t child, std::int32_t children) {
            if (child != four_char_code("liba"))
                return;
            bool first = true;
            core::for_each_child(*this, children, [&](std::uint32_t, std::int32_t parts) {
                if (first)
                    read_default_formats(parts, list, known_formats);
                else
                    read_library(parts, list, known_formats);
                first = false;
            });
        });
        skipHierarchy();
        return true;
    } catch (const fw::RuntimeException& error) {
        fw::log(fw::LogLevel::Warn, "movarn.store", std::string("list of libraries not read to the end: ") + error.what());
        return false;
    }
}

// The first entry of the list: only its 'form' counts.
void LibraryStream::read_default_formats(std::int32_t count, LibraryList& list, std::size_t known_formats)
{
    core::for_each_child(*this, count, [&](std::uint32_t tag, std::int32_t) {
        if (tag == four_char_code("form"))
            list.LibraryData_format_enabled = read_formats(nullptr, known_formats);
    });
}

// The library is taken only once all its chunks are read, so 'updt' and
// 'rmit' may stand anywhere among them.
void LibraryStream::read_library(std::int32_t count, LibraryList& list, std::size_t known_formats)
{
    auto library = std::make_shared<LibraryClass>();
    std::string old_media;
    std::string old_trash;
    bool watch_settings_read = false;
    bool removed_files_read = false;
    core::for_each_child(*this, count, [&](std::uint32_t tag, std::int32_t) {
        if (tag == four_char_code("head")) {
            read_library_head(*library, old_media, old_trash);
        } else if (tag == four_char_code("modf")) {
            library->modify_originals = readBooleanByte();
            library->modify_all = readBooleanByte();
        } else if (tag == four_char_code("updt")) {
            watch_settings_read = true;
            read_watch_settings(*library);
        } else if (tag == four_char_code("rmit")) {
            load_files(*this, library->removed_files);
            removed_files_read = true;
        } else if (tag == four_char_code("form")) {
            library->format_enabled = read_formats(&library->format_custom, known_formats);
        }
    });
    if (!watch_settings_read) {
        // Lists older than the watch settings name the folders only by path.
        for (const auto& [path, location] : { std::pair { &old_media, &library->location },
                 std::pair { &old_trash, &library->trash_location } }) {
            if (path->empty())
                continue;
            if (const auto item = model::FileLocation::find(*path); item && item->Exists())
                location->setFolderItem(*item);
        }
        library->update = library::watch_mode::dupe;
    }
    if (!removed_files_read)
        list.removed_files_in_file_filter.push_back(library);
    library->id = list.LibraryGlobalID;
    if (library->default_)
        list.LibraryIndex = static_cast<std::int32_t>(list.LibraryData.size());
    list.LibraryData.push_back(std::move(library));
    ++list.LibraryGlobalID;
}

void LibraryStream::read_library_head(LibraryClass& library, std::string& old_media, std::string& old_trash)
{
    library.name = readString();
    library.type = checked().ReadInt8();
    library.default_ = readBooleanByte();
    (void)checked().ReadInt16();
    old_media = readString();
    old_trash = readString();
}

// Formats added since the list was written are taken; a choice of no
// format at all takes the first. A count below 0 is read as none; one that
// the chunk cannot hold is damage.
std::vector<bool> LibraryStream::read_formats(bool* format_custom, std::size_t known_formats)
{
    const bool custom = readBooleanByte();
    if (format_custom)
        *format_custom = custom;
    const std::size_t count = bounded_count(*this, checked().ReadInt8(), 1);
    std::vector<bool> formats;
    for (std::size_t i = 0; i < count; ++i)
        formats.push_back(readBooleanByte());
    if (formats.size() < known_formats)
        formats.resize(known_formats, true);
    if (!formats.empty() && std::find(formats.begin(), formats.end(), true) == formats.end())
        formats[0] = true;
    return formats;
}

void LibraryStream::save_library_data(const LibraryList& list)
{
    pushHierarchy(four_char_code("libs"));
    pushHierarchy(four_char_code("liba"));
    pushHierarchy(four_char_code("libo"));
    write_formats(false, list.LibraryData_format_enabled.value_or(std::vector<bool> {}));
    popHierarchy();
    for (const std::shared_ptr<LibraryClass>& library : list.LibraryData) {
        if (!library)
            throw fw::NilObjectException("a list of libraries with a missing library");
        pushHierarchy(four_char_code("libo"));
        write_library(*library);
        popHierarchy();
    }
    popHierarchy();
    popHierarchy();
}

void LibraryStream::write_library(const LibraryClass& library)
{
    fw::BinaryStream& out = checked();
    pushHierarchy(four_char_code("head"));
    writeString(library.name);
    out.WriteInt8(static_cast<std::int8_t>(library.type));
    writeBooleanByte(library.default_);
    out.WriteInt16(0);
    writeString({});
    writeString({});
    popHierarchy();

    pushHierarchy(four_char_code("modf"));
    writeBooleanByte(library.modify_originals);
    writeBooleanByte(library.modify_all);
    out.WriteInt8(0);
    out.WriteInt16(0);
    popHierarchy();

    pushHierarchy(four_char_code("updt"));
    write_watch_settings(library);
    popHierarchy();

    pushHierarchy(four_char_code("rmit"));
    save_files(*this, library.removed_files);
    popHierarchy();

    write_formats(library.format_custom, library.format_enabled);
}

void LibraryStream::write_formats(bool format_custom, const std::vector<bool>& formats)
{
    if (formats.size() > kMostFormats)
        throw fw::OutOfBoundsException("a format choice holds at most 127 formats");
    pushHierarchy(four_char_code("form"));
    writeBooleanByte(format_custom);
    checked().WriteInt8(static_cast<std::int8_t>(formats.size()));
    for (const bool enabled : formats)
        writeBooleanByte(enabled);
    for (std::uint64_t i = fill_for(formats.size() + 2); i > 0; --i)
        checked().WriteUInt8(0);
    popHierarchy();
}

std::vector<std::int32_t> generate_ID_mapping()
{
    const Variables::State& state = Variables::state();
    const std::int32_t LibraryGlobalID = state.LibraryGlobalID;
    std::vector<std::int32_t> mapping(LibraryGlobalID >= 0 ? static_cast<std::size_t>(LibraryGlobalID) + 1 : 0, -1);
    for (std::size_t position = 0; position < state.LibraryData.size(); ++position) {
        const std::shared_ptr<LibraryClass>& library = state.LibraryData[position];
        if (library && library->id >= 0 && static_cast<std::size_t>(library->id) < mapping.size())
            mapping[static_cast<std::size_t>(library->id)] = static_cast<std::int32_t>(position);
    }
    return mapping;
}

}
