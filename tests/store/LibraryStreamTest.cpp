#include "core/FourCharCode.h"
#include "framework/base/Exceptions.h"
#include "framework/base/ProgramContext.h"
#include "model/ModelState.h"
#include "store/ChunkBytes.h"
#include "store/LibraryListBytes.h"
#include "store/LibraryStream.h"
#include "support/Bytes.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using movarn::core::four_char_code;
using movarn::model::FileLocation;
using movarn::store::generate_ID_mapping;
using movarn::store::LibraryList;
using movarn::library::LibraryClass;
using movarn::store::LibraryStream;
using movarn::test::TempDir;
using movarn::test::to_hex;
using namespace movarn::test::chunk_bytes;
using namespace movarn::test::library_list_bytes;

namespace {

std::string written(const LibraryList& list)
{
    TempDir dir;
    const fw::FolderItem file = dir.child("list");
    LibraryStream stream(file, LibraryStream::Create);
    stream.save_library_data(list);
    stream.close();
    EXPECT_TRUE(stream.write_complete());
    return movarn::test::read_file(file.NativePath());
}

bool read(const std::string& bytes, LibraryList& list, std::size_t known_formats = kFormats)
{
    LibraryStream stream(bytes);
    return stream.load_library_data(list, known_formats);
}

FileLocation location(const std::string& path, const std::string& alias)
{
    FileLocation made;
    made.path = path;
    if (!alias.empty())
        made.alias = fw::MemoryBlock::from_string(alias);
    return made;
}

std::shared_ptr<LibraryClass> full_library()
{
    auto made = std::make_shared<LibraryClass>();
    LibraryClass& library = *made;
    library.name = "Home Videos";
    library.type = 2;
    library.default_ = true;
    library.modify_originals = true;
    library.format_custom = true;
    library.format_enabled = std::vector<bool>(kFormats, false);
    library.format_enabled[4] = true;
    library.update = four_char_code("here");
    library.location = location("Disk:Videos:", "media alias");
    library.trash_location = location("Disk:Videos:Trash:", "");
    library.ignore_hidden = false;
    library.ignore_libraries = true;
    library.ignore_private = false;
    library.ignore_locations = { location("Disk:Skip:", "a") };
    library.ignore_these = { false };
    library.check_downloads = false;
    library.check_locations = { location("Disk:One:", ""), location("Disk:Two:", "b") };
    library.check_these = { true, false };
    library.removed_files.hashes = { 1, 0x1234'5678'9ABC'DEF0, UINT64_MAX };
    return made;
}

}

TEST(LibraryStream, EmptyListWithNineteenFormatsIs88Bytes)
{
    LibraryList list;
    list.LibraryData_format_enabled = std::vector<bool>(kFormats, true);
    const std::string bytes = written(list);
    EXPECT_EQ(to_hex(bytes),
        to_hex(u64(88) + "libs" + i32(1) + u64(72) + "liba" + i32(1) + u64(56) + "libo" + i32(1) + u64(40) + "form" + i32(0)
            + u8(0) + u8(19) + std::string(19, '\x01') + std::string(3, '\0')));
}

TEST(LibraryStream, FormatChoiceIsFilledToFourBytes)
{
    for (const auto& [entries, size] : std::vector<std::pair<std::size_t, std::size_t>> { { 2, 20 }, { 0, 20 }, { 3, 24 }, { 19, 40 } }) {
        LibraryList list;
        list.LibraryData_format_enabled = std::vector<bool>(entries, true);
        const std::string bytes = written(list);
        EXPECT_EQ(bytes.size(), 48 + size) << entries;
        EXPECT_EQ(bytes.substr(bytes.size() - (size - 18 - entries)), std::string(size - 18 - entries, '\0')) << entries;
    }
}

TEST(LibraryStream, DefaultLibraryWatchSettingsAndRemovedFiles)
{
    LibraryList list;
    list.LibraryData_format_enabled = std::vector<bool>(kFormats, true);
    list.LibraryData.push_back(std::make_shared<LibraryClass>());
    const std::string bytes = written(list);
    const std::string empty_location = "FF FF FF FF 00 00 00 00 00 00 00 00";
    const auto updt = bytes.find("updt") - 8;
    EXPECT_EQ(to_hex(bytes.substr(updt, 56)),
        to_hex(u64(56) + "updt" + i32(0) + "evry") + " " + empty_location + " " + empty_location + " 01 00 00 00 00 00 01 00 00 00 00 01");
    const auto rmit = bytes.find("rmit") - 8;
    EXPECT_EQ(to_hex(bytes.substr(rmit, 20)), to_hex(u64(20) + "rmit" + i32(0) + i32(-1)));

    list.LibraryData[0]->removed_files.hashes = { 5, 6, 7 };
    const std::string three = written(list);
    const auto rmit3 = three.find("rmit") - 8;
    EXPECT_EQ(to_hex(three.substr(rmit3, 50)),
        to_hex(u64(50) + "rmit" + i32(0) + i32(2) + u64(5) + i16(0) + u64(6) + i16(0) + u64(7) + i16(0)));
}

TEST(LibraryStream, RoundTripKeepsEveryLibrary)
{
    LibraryList list;
    list.LibraryData_format_enabled = std::vector<bool>(kFormats, true);
    list.LibraryData = { full_library(), std::make_shared<LibraryClass>(), full_library() };
    list.LibraryData[1]->name = "Second";
    list.LibraryData[1]->format_enabled = std::vector<bool>(kFormats, true);
    list.LibraryData[2]->default_ = false;
    list.LibraryData[2]->type = 300;
    const std::string bytes = written(list);

    LibraryList back;
    ASSERT_TRUE(read(bytes, back));
    ASSERT_EQ(back.LibraryData.size(), 3u);
    EXPECT_EQ(to_hex(written(back)), to_hex(bytes));
    const LibraryClass& first = *back.LibraryData[0];
    EXPECT_EQ(first.name, "Home Videos");
    EXPECT_EQ(first.update, four_char_code("here"));
    EXPECT_EQ(first.location.alias.to_string(), "media alias");
    EXPECT_EQ(first.check_locations[1].path, "Disk:Two:");
    EXPECT_EQ(first.check_these, (std::vector<bool> { true, false }));
    EXPECT_EQ(first.removed_files.hashes, (std::vector<std::uint64_t> { 1, 0x1234'5678'9ABC'DEF0, UINT64_MAX }));
    EXPECT_TRUE(back.removed_files_in_file_filter.empty());
    EXPECT_EQ(back.LibraryData[2]->type, 44) << "only the low byte of the type is stored";
    for (std::int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(back.LibraryData[static_cast<std::size_t>(i)]->id, i);
    EXPECT_EQ(back.LibraryGlobalID, 3);
    EXPECT_EQ(back.LibraryIndex, 0);
}

TEST(LibraryStream, FormatChoicesAreCompleted)
{
    struct Case {
        const char* name;
        std::vector<bool> stored;
        std::vector<bool> read;
    };
    const Case cases[] = {
        { "fewer than known: new formats taken", { false, true }, { false, true, true, true } },
        { "none enabled: the first taken", { false, false, false, false }, { true, false, false, false } },
        { "no entries: all taken", {}, { true, true, true, true } },
    };
    for (const Case& c : cases) {
        LibraryList list;
        ASSERT_TRUE(read(list_of({ chunk("libo", 1, form(true, c.stored)) }, c.stored), list, 4)) << c.name;
        EXPECT_EQ(list.LibraryData_format_enabled, c.read) << c.name;
        ASSERT_EQ(list.LibraryData.size(), 1u) << c.name;
        EXPECT_EQ(list.LibraryData[0]->format_enabled, c.read) << c.name;
    }
    LibraryList negative;
    const std::string odd_form = chunk("form", 0, boolean(true) + i8(-3) + std::string(2, '\0'));
    ASSERT_TRUE(read(list_of({ chunk("libo", 1, odd_form) }), negative, 4));
    EXPECT_EQ(negative.LibraryData[0]->format_enabled, (std::vector<bool> { true, true, true, true }));
}

TEST(LibraryStream, OlderListsWithoutWatchSettings)
{
    TempDir dir;
    const fw::FolderItem media = dir.child("Media");
    ASSERT_TRUE(fw::FolderItem(media).CreateAsFolder());
    const std::string colon_path = media.AbsolutePath();
    ASSERT_FALSE(colon_path.empty());

    LibraryList list;
    ASSERT_TRUE(read(list_of({ chunk("libo", 2, head("Old", 1, false, colon_path) + form(true, std::vector<bool>(kFormats, true))) }), list));
    ASSERT_EQ(list.LibraryData.size(), 1u);
    const LibraryClass& library = *list.LibraryData[0];
    EXPECT_EQ(library.name, "Old");
    EXPECT_EQ(library.location.path, colon_path);
    EXPECT_TRUE(library.trash_location.path.empty());
    EXPECT_EQ(library.update, four_char_code("dupe"));
    EXPECT_EQ(list.removed_files_in_file_filter, list.LibraryData);
}

TEST(LibraryStream, WatchSettingsOfDifferentAges)
{
    const std::string empty = str("") + i32(0);
    const std::string fields_to_ten = std::string("rule") + empty + empty + boolean(true) + boolean(false) + i32(0) + boolean(true) + i32(0);
    struct Case {
        const char* name;
        std::string body;
        bool ignore_private;
    };
    const Case cases[] = {
        { "ends after field 10", fields_to_ten, true },
        { "field 11 off", fields_to_ten + boolean(false), false },
    };
    for (const Case& c : cases) {
        LibraryList list;
        ASSERT_TRUE(read(list_of({ chunk("libo", 1, chunk("updt", 0, c.body)) }), list)) << c.name;
        const LibraryClass& library = *list.LibraryData[0];
        EXPECT_EQ(library.update, four_char_code("rule")) << c.name;
        EXPECT_EQ(library.ignore_private, c.ignore_private) << c.name;
        EXPECT_TRUE(library.ignore_locations.empty() && library.ignore_these.empty()) << c.name;
        EXPECT_TRUE(library.check_locations.empty() && library.check_these.empty()) << c.name;
    }
}

TEST(LibraryStream, RemovedFilesWithExtraBytes)
{
    const std::string entries = i32(1) + u64(11) + i16(4) + "abcd" + u64(22) + i16(4) + "efgh";
    LibraryList list;
    ASSERT_TRUE(read(list_of({ chunk("libo", 1, chunk("rmit", 0, entries)) }), list));
    EXPECT_EQ(list.LibraryData[0]->removed_files.hashes, (std::vector<std::uint64_t> { 11, 22 }));
}

TEST(LibraryStream, CurrentLibraryIsTheLastMarked)
{
    LibraryList list;
    ASSERT_TRUE(read(list_of({ chunk("libo", 1, head("A", 0, true)), chunk("libo", 1, head("B", 0, false)), chunk("libo", 1, head("C", 0, true)) }), list));
    EXPECT_EQ(list.LibraryIndex, 2);
}

TEST(LibraryStream, DamagedListsKeepWhatWasReadBefore)
{
    const std::string a = chunk("libo", 1, head("A", 0, false));
    const std::string b = chunk("libo", 1, head("B", 0, false));
    const std::string c = chunk("libo", 1, head("C", 0, false));
    const std::string whole = list_of({ a, b, c });

    LibraryList truncated;
    EXPECT_FALSE(read(whole.substr(0, whole.size() - 10), truncated));
    EXPECT_TRUE(truncated.LibraryData.empty());

    std::string third_damaged = whole;
    const auto third = whole.size() - c.size();
    third_damaged.replace(third, 8, u64(10'000));
    LibraryList partial;
    EXPECT_FALSE(read(third_damaged, partial));
    ASSERT_EQ(partial.LibraryData.size(), 2u);
    EXPECT_EQ(partial.LibraryData[1]->name, "B");

    LibraryList other_root;
    EXPECT_FALSE(read(chunk("pref", 0, ""), other_root));
    EXPECT_FALSE(other_root.LibraryData_format_enabled);

    LibraryList places;
    const std::string too_many = std::string("evry") + str("") + i32(0) + str("") + i32(0) + boolean(true) + boolean(true) + i32(50'000'000);
    EXPECT_FALSE(read(list_of({ chunk("libo", 1, chunk("updt", 0, too_many)) }), places));
    LibraryList hashes;
    EXPECT_FALSE(read(list_of({ chunk("libo", 1, chunk("rmit", 0, i32(400'000'000))) }), hashes));
}

TEST(LibraryStream, CountsAndLengthsRunningPastTheirChunkAreDamage)
{
    // Each chunk stands before a 'modf' whose bytes a reader running past
    // the chunk's end would take for its own.
    const std::string modf = chunk("modf", 0, boolean(true) + boolean(true) + std::string(3, '\0'));
    struct Case {
        const char* name;
        std::string library;
    };
    const Case cases[] = {
        { "extra bytes of a fingerprint past 'rmit'", chunk("rmit", 0, i32(0) + u64(11) + i16(400)) + modf },
        { "a format count past 'form'",
            chunk("form", 0, boolean(true) + i8(40) + boolean(true) + boolean(true)) + modf },
    };
    for (const Case& c : cases) {
        LibraryList list;
        EXPECT_FALSE(read(list_of({ chunk("libo", 2, c.library) }), list)) << c.name;
        EXPECT_TRUE(list.LibraryData.empty()) << c.name << ": nothing made up is kept";
    }
}

TEST(LibraryStream, WriterRefusesInconsistentLibraries)
{
    LibraryList list;
    list.LibraryData.push_back(full_library());
    list.LibraryData[0]->check_these.pop_back();
    TempDir dir;
    LibraryStream stream(dir.child("list"), LibraryStream::Create);
    EXPECT_THROW(stream.save_library_data(list), fw::OutOfBoundsException);

    LibraryList missing;
    missing.LibraryData.push_back(nullptr);
    LibraryStream third(dir.child("list3"), LibraryStream::Create);
    EXPECT_THROW(third.save_library_data(missing), fw::NilObjectException);

    LibraryList too_many_formats;
    too_many_formats.LibraryData_format_enabled = std::vector<bool>(128, true);
    LibraryStream second(dir.child("list2"), LibraryStream::Create);
    EXPECT_THROW(second.save_library_data(too_many_formats), fw::OutOfBoundsException);
}

TEST(LibraryStream, IdMapping)
{
    struct Case {
        const char* name;
        std::vector<std::int32_t> ids;   // the libraries' ids in list order
        std::int32_t LibraryGlobalID;
        std::vector<std::int32_t> mapping;
    };
    const Case cases[] = {
        { "id 1 deleted during the run", { 0, 2, 3 }, 4, { 0, -1, 1, 2, -1 } },
        { "no library", {}, 0, { -1 } },
        { "ids outside the table", { 7, -2 }, 1, { -1, -1 } },
    };
    for (const Case& c : cases) {
        const fw::ScopedProgramContext context;
        for (const std::int32_t id : c.ids) {
            auto library = std::make_shared<LibraryClass>();
            library->id = id;
            movarn::Variables::state().LibraryData.push_back(library);
        }
        movarn::Variables::state().LibraryGlobalID = c.LibraryGlobalID;
        EXPECT_EQ(generate_ID_mapping(), c.mapping) << c.name;
    }
}
