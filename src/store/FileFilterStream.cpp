#include "store/FileFilterStream.h"

#include "core/FourCharCode.h"
#include "framework/base/Exceptions.h"
#include "library/FileFilter.h"
#include "library/FilterRules.h"
#include "library/LibraryClass.h"
#include "model/ModelState.h"
#include "store/LibraryStream.h"
#include "store/internal/ChunkTags.h"
#include "store/internal/SmartRuleChunks.h"
#include "store/internal/StoredCounts.h"

namespace movarn::store {

using core::four_char_code;

namespace {

constexpr std::uint32_t fifi = four_char_code("fifi");
constexpr std::uint32_t fida = four_char_code("fida");
constexpr std::uint32_t rmit = four_char_code("rmit");

using library::kMusicLibrary;
using library::kNoLibrary;
using library::kPhotoLibrary;

// A library rule's number looked up in a table of count entries: the entry
// for a whole number 0 to count - 1, kNoLibrary for anything else (NaN too).
template<typename Entry>
double renumbered(double stored, std::size_t count, Entry&& entry)
{
    if (stored == kPhotoLibrary || stored == kMusicLibrary)
        return stored;
    if (!(stored >= 0) || stored > static_cast<double>(count) - 1)
        return kNoLibrary;
    return entry(static_cast<std::size_t>(stored));
}

}

bool FileFilterStream::load_filter(library::FileFilter& filter, library::LibraryClass* library)
{
    try {
        std::uint32_t tag = 0;
        std::int32_t count = 0;
        readHierarchy(tag, count);
        if (tag != fifi)
            return false;
        for_each_stored_child(*this, count, [&](std::uint32_t child, std::int32_t children) {
            if (child == fida) {
                for_each_stored_child(*this, children, [&](std::uint32_t part, std::int32_t rules) {
                    if (part == tag::head)
                        read_head(filter);
                    else if (part == tag::spca)
                        filter.smartClass = load_smart_rules(*this, rules);
                });
            } else if (child == rmit && library) {
                LibraryStream::load_files(*this, library->removed_files);
            }
        });
        skipHierarchy();
        return true;
    } catch (const fw::RuntimeException&) {
        return false;
    }
}

void FileFilterStream::read_head(library::FileFilter& filter)
{
    fw::BinaryStream& in = checked();
    filter.smartAny = in.ReadInt32();
    filter.enable_rules = readBooleanByte();
    // The stored switch is read on its own (load_ignore_duplicates); a
    // loaded filter always ignores duplicates.
    (void)readBooleanByte();
    filter.ignore_duplicates = true;
    filter.ignore_removed = readBooleanByte();
    in.SetPosition(in.Position() + 1);
    filter.default_settings = readBooleanByte();
    filter.reject_all = readBooleanByte();
    filter.modified_at_least_once = readBooleanByte();
}

void FileFilterStream::save_filter(const library::FileFilter& filter)
{
    try {
        fw::BinaryStream& out = checked();
        pushHierarchy(fifi);
        pushHierarchy(fida);
        pushHierarchy(tag::head);
        out.WriteInt32(filter.smartAny);
        for (const bool value : { filter.enable_rules, filter.ignore_duplicates, filter.ignore_removed, false,
                 filter.default_settings, filter.reject_all, filter.modified_at_least_once, false })
            writeBooleanByte(value);
        popHierarchy();
        save_smart_rules(*this, filter.smartClass, nullptr);
        popHierarchy();
        popHierarchy();
    } catch (const fw::RuntimeException&) {
        // The chunks left open make the file incomplete (write_complete()).
    }
}

bool FileFilterStream::enter_filter_part(std::uint32_t wanted, std::int32_t& count)
{
    std::uint32_t tag = 0;
    readHierarchy(tag, count);
    if (tag != fifi)
        return false;
    const std::size_t children = bounded_count(*this, count, kChunkHeaderBytes);
    for (std::size_t i = 0; i < children; ++i) {
        std::int32_t parts = 0;
        readHierarchy(tag, parts);
        if (tag == fida) {
            const std::size_t entries = bounded_count(*this, parts, kChunkHeaderBytes);
            for (std::size_t k = 0; k < entries; ++k) {
                readHierarchy(tag, count);
                if (tag == wanted)
                    return true;
                skipHierarchy();
            }
        }
        skipHierarchy();
    }
    return false;
}

void FileFilterStream::update_filter(const std::vector<std::int32_t>& id_mapping, bool by_id)
{
    try {
        std::int32_t rules = 0;
        if (enter_filter_part(tag::spca, rules))
            update_rules(rules, id_mapping, by_id);
    } catch (const fw::RuntimeException&) {
        // What was written stays; the rest of the file is left as it was.
    }
}

void FileFilterStream::update_rules(std::int32_t count, const std::vector<std::int32_t>& id_mapping, bool by_id)
{
    fw::BinaryStream& file = checked();
    for_each_stored_child(*this, count, [&](std::uint32_t, std::int32_t) {
        if (file.ReadInt16() != library::rule_attribute::library)
            return;
        (void)file.ReadInt16();   // the comparison
        file.SetPosition(file.Position() + 8);
        skipString();
        file.SetPosition(file.Position() + 4);
        skipString();
        // Rules of the older form end here and keep their numbers. Both
        // numbers must lie inside the rule, so a write never reaches the
        // chunk that follows.
        if (bytes_left_in_hierarchy() < 16)
            return;
        if (by_id) {
            const double id = file.ReadDouble();
            file.WriteDouble(renumbered(id, id_mapping.size(),
                [&](std::size_t index) { return static_cast<double>(id_mapping[index]); }));
        } else {
            const std::uint64_t id_at = file.Position();
            file.SetPosition(id_at + 8);
            const auto& libraries = Variables::state().LibraryData;
            const double position = file.ReadDouble();
            file.SetPosition(id_at);
            file.WriteDouble(renumbered(position, libraries.size(), [&](std::size_t index) {
                return libraries[index] ? static_cast<double>(libraries[index]->id) : kNoLibrary;
            }));
        }
    });
}

bool FileFilterStream::load_ignore_duplicates()
{
    try {
        std::int32_t ignored = 0;
        if (!enter_filter_part(tag::head, ignored))
            return true;
        checked().SetPosition(checked().Position() + 5);   // past smartAny and enable_rules
        return readBooleanByte();
    } catch (const fw::RuntimeException&) {
        return true;
    }
}

}
