#include "framework/base/ProgramContext.h"
#include "library/FileFilter.h"
#include "library/LibraryClass.h"
#include "model/ModelState.h"
#include "store/ChunkBytes.h"
#include "store/FileFilterStream.h"
#include "support/Bytes.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using movarn::library::FileFilter;
using movarn::library::LibraryClass;
using movarn::model::SmartDataClass;
using movarn::store::FileFilterStream;
using movarn::test::hex_bytes;
using movarn::test::TempDir;
using movarn::test::to_hex;
using namespace movarn::test::chunk_bytes;

namespace {

std::string written(const FileFilter& filter)
{
    FileFilterStream out { std::string_view() };
    out.save_filter(filter);
    EXPECT_TRUE(out.write_complete());
    return out.stream->memory_contents();
}

bool read(const std::string& bytes, FileFilter& filter, LibraryClass* library = nullptr)
{
    FileFilterStream in(bytes);
    return in.load_filter(filter, library);
}

bool stored_ignore_duplicates(const std::string& bytes)
{
    FileFilterStream in(bytes);
    return in.load_ignore_duplicates();
}

SmartDataClass rule(std::int32_t act, std::int32_t crit, double num, double num2, const std::string& dat = {})
{
    SmartDataClass made;
    made.act = act;
    made.crit = crit;
    made.num = num;
    made.num2 = num2;
    made.dat = dat;
    return made;
}

// The 'head' fields: smartAny, then the eight bytes.
std::string head_body(std::int32_t any, const std::string& switches)
{
    return i32(any) + switches;
}

std::string filter_file(const std::string& head, const std::string& rules, std::int32_t rule_count,
    const std::string& after_fida = {}, std::int32_t extra_children = 0)
{
    const std::string fida = chunk("fida", 2, chunk("head", 0, head) + chunk("spca", rule_count, rules));
    return chunk("fifi", 1 + extra_children, fida + after_fida);
}

// A rule chunk up to the given part. Rules of the older form ending after
// dat2 keep their numbers as whole numbers; the later forms write 0 there.
enum class RuleEnd { after_dat2, after_num2, whole };
std::string rule_chunk(const SmartDataClass& r, RuleEnd end = RuleEnd::whole, const char* tag = "spco")
{
    const bool whole_numbers = end == RuleEnd::after_dat2;
    std::string body = i16(static_cast<std::int16_t>(r.act)) + i16(static_cast<std::int16_t>(r.crit)) + boolean(r.bool_)
        + std::string(3, '\0') + i32(whole_numbers ? static_cast<std::int32_t>(r.num) : 0) + str(r.dat)
        + i32(whole_numbers ? static_cast<std::int32_t>(r.num2) : 0) + str(r.dat2);
    if (end != RuleEnd::after_dat2)
        body += f64(r.num) + f64(r.num2);
    if (end == RuleEnd::whole)
        body += i32(0);
    return chunk(tag, 0, body);
}

TEST(FileFilterStream, EmptyFilterIsSeventySixBytes)
{
    FileFilter filter;
    filter.smartAny = 2;
    filter.enable_rules = true;
    filter.ignore_removed = true;
    filter.reject_all = true;
    const std::string bytes = written(filter);
    EXPECT_EQ(to_hex(bytes),
        to_hex(hex_bytes("000000000000004C 66696669 00000001"   // 'fifi', 76 bytes, 1 child
                         "000000000000003C 66696461 00000002"   // 'fida', 60 bytes, 2 children
                         "000000000000001C 68656164 00000000"   // 'head', 28 bytes
                         "00000002 01 00 01 00 01 01 00 00"     // smartAny, the eight switches
                         "0000000000000010 73706361 00000000"))); // 'spca', no rules

    FileFilter loaded;
    loaded.smartClass.push_back(rule(1, 1, 0, 0));
    ASSERT_TRUE(read(bytes, loaded));
    EXPECT_TRUE(loaded.smartClass.empty());
    EXPECT_EQ(loaded.smartAny, 2);
    EXPECT_TRUE(loaded.enable_rules);
    EXPECT_TRUE(loaded.ignore_removed);
    EXPECT_TRUE(loaded.default_settings);
    EXPECT_TRUE(loaded.reject_all);
    EXPECT_FALSE(loaded.modified_at_least_once);
}

TEST(FileFilterStream, RulesAndSwitchesReadBack)
{
    FileFilter filter;
    filter.smartAny = 1;
    filter.default_settings = false;
    filter.modified_at_least_once = true;
    SmartDataClass location = rule(13, 4, 0, 0, "Disk:Movies:");
    location.alias = fw::MemoryBlock::from_string("alias bytes");
    SmartDataClass size = rule(10, 20, 1.5, 2.25);
    size.bool_ = true;
    SmartDataClass group = rule(27, 1, 2, 0);
    group.dat2 = "second text";
    filter.smartClass = { location, group, size, rule(15, 3, 4, 7) };

    FileFilter loaded;
    ASSERT_TRUE(read(written(filter), loaded));
    ASSERT_EQ(loaded.smartClass.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_TRUE(loaded.smartClass[i].equals(&filter.smartClass[i])) << "rule " << i;
    EXPECT_EQ(loaded.smartClass[0].alias.to_string(), "alias bytes");
    EXPECT_TRUE(loaded.smartClass[1].alias.is_nil());
    EXPECT_EQ(loaded.smartAny, 1);
    EXPECT_FALSE(loaded.default_settings);
    EXPECT_TRUE(loaded.modified_at_least_once);
}

TEST(FileFilterStream, IgnoreDuplicatesIsAlwaysOnWhenLoadedButReadAloneAsStored)
{
    for (const bool stored : { false, true }) {
        FileFilter filter;
        filter.ignore_duplicates = stored;
        const std::string bytes = written(filter);
        FileFilter loaded;
        ASSERT_TRUE(read(bytes, loaded));
        EXPECT_TRUE(loaded.ignore_duplicates);
        EXPECT_EQ(stored_ignore_duplicates(bytes), stored);
    }
    EXPECT_TRUE(stored_ignore_duplicates(chunk("fifi", 1, chunk("fida", 0, ""))));
    EXPECT_TRUE(stored_ignore_duplicates(chunk("mvlb", 0, "")));
    EXPECT_TRUE(stored_ignore_duplicates(""));
}

TEST(FileFilterStream, OlderRuleShapesAndForeignChunksAreRead)
{
    const SmartDataClass old = rule(10, 7, 12, 30, "text");
    const SmartDataClass newer = rule(9, 3, 2.5, 1.5);
    const std::string rules = rule_chunk(old, RuleEnd::after_dat2) + rule_chunk(newer, RuleEnd::after_num2)
        + rule_chunk(rule(1, 5, 0, 0, "Holiday"), RuleEnd::whole, "xxxx");
    const std::string unknown = chunk("zzzz", 0, i32(99));
    const std::string bytes = chunk("fifi", 2,
        unknown + chunk("fida", 3, unknown + chunk("head", 0, head_body(2, hex_bytes("0101010001000100"))) + chunk("spca", 3, rules)));

    FileFilter loaded;
    ASSERT_TRUE(read(bytes + "trailing bytes never read", loaded));
    ASSERT_EQ(loaded.smartClass.size(), 3u);
    EXPECT_EQ(loaded.smartClass[0].num, 12);   // the whole-number form
    EXPECT_EQ(loaded.smartClass[0].num2, 30);
    EXPECT_EQ(loaded.smartClass[0].dat, "text");
    EXPECT_EQ(loaded.smartClass[1].num, 2.5);
    EXPECT_EQ(loaded.smartClass[1].num2, 1.5);
    EXPECT_TRUE(loaded.smartClass[1].alias.is_nil());
    EXPECT_EQ(loaded.smartClass[2].dat, "Holiday");   // another tag is a rule all the same
    EXPECT_EQ(loaded.smartAny, 2);
    EXPECT_TRUE(loaded.enable_rules);
}

TEST(FileFilterStream, RemovedFilesOfOlderFilesGoToTheLibrary)
{
    const std::string removed = chunk("rmit", 0, i32(1) + u64(77) + i16(0) + u64(5) + i16(3) + "xyz");
    const std::string bytes = filter_file(head_body(2, std::string(8, '\0')), "", 0, removed, 1);

    LibraryClass library;
    FileFilter filter;
    ASSERT_TRUE(read(bytes, filter, &library));
    EXPECT_EQ(library.removed_files.hashes, (std::vector<std::uint64_t> { 77, 5 }));

    FileFilter without;
    EXPECT_TRUE(read(bytes, without, nullptr));
}

TEST(FileFilterStream, DamagedOrForeignFilesAnswerFalse)
{
    FileFilter filter;
    filter.smartClass.push_back(rule(1, 1, 0, 0, "kept"));
    filter.smartAny = 7;
    EXPECT_FALSE(read(chunk("mvlb", 0, ""), filter));
    EXPECT_FALSE(read("", filter));
    EXPECT_EQ(filter.smartAny, 7);
    ASSERT_EQ(filter.smartClass.size(), 1u);

    const std::string whole = written(FileFilter {});
    EXPECT_FALSE(read(whole.substr(0, whole.size() - 1), filter));
    // A rule count the chunk cannot hold is damaged data, not an allocation.
    EXPECT_FALSE(read(filter_file(head_body(0, std::string(8, '\0')), "", std::numeric_limits<std::int32_t>::max()), filter));
}

// update_filter works on files opened for reading and writing.
class FileFilterUpdate : public ::testing::Test {
protected:
    std::string updated(const std::string& bytes, const std::vector<std::int32_t>& mapping, bool by_id)
    {
        const fw::FolderItem file = dir.child("File Filter");
        movarn::test::write_file(file.NativePath(), bytes);
        {
            FileFilterStream stream(file, FileFilterStream::ReadWrite);
            stream.update_filter(mapping, by_id);
        }
        return movarn::test::read_file(file.NativePath());
    }

    static std::vector<SmartDataClass> rules_of(const std::string& bytes)
    {
        FileFilter filter;
        EXPECT_TRUE(read(bytes, filter));
        return filter.smartClass;
    }

    void libraries_with_ids(const std::vector<std::int32_t>& ids)
    {
        for (const std::int32_t id : ids) {
            auto library = std::make_shared<LibraryClass>();
            library->id = id;
            movarn::Variables::state().LibraryData.push_back(library);
        }
    }

    fw::ScopedProgramContext context;
    TempDir dir;
};

TEST_F(FileFilterUpdate, PositionsFollowIds)
{
    // Ids 0 to 6; 5 stands at position 2 now, 1 was deleted.
    const std::vector<std::int32_t> mapping { 0, -1, 3, 1, 4, 2, 5 };
    struct Case {
        double num;
        double num2;
        double expected;
    };
    const std::vector<Case> cases {
        { 5, 9, 2 },
        { 1, 1, -1 },   // a deleted library
        { -3, 8, -3 },   // the photo library
        { -4, 8, -4 },   // the music library
        { -2, 8, -1 },
        { 7, 0, -1 },   // past the table
        { std::nan(""), 0, -1 },
    };
    FileFilter filter;
    for (const Case& c : cases)
        filter.smartClass.push_back(rule(15, 4, c.num, c.num2));
    const std::vector<SmartDataClass> after = rules_of(updated(written(filter), mapping, true));
    ASSERT_EQ(after.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(after[i].num2, cases[i].expected) << "case " << i;
        EXPECT_TRUE(after[i].num == cases[i].num || std::isnan(cases[i].num)) << "num stays, case " << i;
    }
}

TEST_F(FileFilterUpdate, IdsFollowPositions)
{
    libraries_with_ids({ 4, 8, 6 });
    FileFilter filter;
    filter.smartClass = { rule(15, 4, 9, 1), rule(15, 3, 9, 3), rule(15, 4, 9, -4), rule(15, 4, 2, -1), rule(15, 4, 0, 2) };
    const std::vector<SmartDataClass> after = rules_of(updated(written(filter), {}, false));
    const std::vector<double> ids { 8, -1, -4, -1, 6 };
    ASSERT_EQ(after.size(), ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(after[i].num, ids[i]) << "rule " << i;
        EXPECT_EQ(after[i].num2, filter.smartClass[i].num2) << "rule " << i;
    }
}

TEST_F(FileFilterUpdate, FilesWithoutLibraryRulesStayByteForByte)
{
    libraries_with_ids({ 0, 1 });
    FileFilter filter;
    filter.smartClass = { rule(27, 2, 2, 0), rule(13, 4, 0, 0, "hidden"), rule(9, 3, 1, 0), rule(1, 1, 15, 15, "x") };
    const std::string bytes = written(filter);
    for (const bool by_id : { false, true })
        EXPECT_EQ(to_hex(updated(bytes, { 0, 1 }, by_id)), to_hex(bytes)) << "by_id " << by_id;
}

TEST_F(FileFilterUpdate, OnlyWholeRulesOfTheFirstRuleListChange)
{
    const auto file = [](double first_position, double foreign_position) {
        std::string body = chunk("head", 0, head_body(2, std::string(8, '\0')));
        body += chunk("spca", 3, rule_chunk(rule(15, 4, 0, first_position)) + rule_chunk(rule(15, 4, 0, 7), RuleEnd::after_dat2)
                + rule_chunk(rule(15, 4, 0, foreign_position), RuleEnd::whole, "xxxx"));
        body += chunk("spca", 1, rule_chunk(rule(15, 4, 0, 0)));
        return chunk("fifi", 1, chunk("fida", 3, body));
    };
    EXPECT_EQ(to_hex(updated(file(0, 0), { 6 }, true)), to_hex(file(6, 6)));
}

TEST_F(FileFilterUpdate, ARuleTooShortForItsNumbersIsNotWritten)
{
    // The rule ends four bytes into num: writing num2 would reach into the
    // chunk that follows.
    const std::string short_rule = chunk("spco", 0,
        i16(15) + i16(4) + boolean(false) + std::string(3, '\0') + i32(0) + str("") + i32(0) + str("") + i32(0));
    const std::string bytes = filter_file(head_body(2, std::string(8, '\0')), short_rule + rule_chunk(rule(9, 3, 1, 0)), 2);
    EXPECT_EQ(to_hex(updated(bytes, { 6 }, true)), to_hex(bytes));
}

}
