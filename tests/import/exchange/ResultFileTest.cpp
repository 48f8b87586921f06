#include "import/exchange/ResultFileCodec.h"
#include "import/exchange/ResultFileWriter.h"
#include "support/Bytes.h"
#include "support/FileSizeLimit.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace movarn::import;

// Bytes written out field by field, as the layout lists them.
class BigEndian {
public:
    template<typename T>
    BigEndian& number(T value)
    {
        auto bits = std::bit_cast<std::array<char, sizeof(T)>>(value);
        if constexpr (std::endian::native == std::endian::little)
            std::reverse(bits.begin(), bits.end());
        m_bytes.append(bits.data(), bits.size());
        return *this;
    }
    BigEndian& raw(const std::string& bytes)
    {
        m_bytes += bytes;
        return *this;
    }
    BigEndian& text(const std::string& text) { return number(static_cast<std::int32_t>(text.size())).raw(text); }
    [[nodiscard]] const std::string& bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

std::string as_string(const std::vector<std::uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

std::span<const std::uint8_t> as_span(const std::string& bytes)
{
    return { reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size() };
}

FileRecord example_file_record()
{
    FileRecord record;
    record.header.name = "Clip.mov";
    record.header.previous_import_path = "/home/ann/Movies";
    record.header.moved = true;
    record.previous_name = "clip.mov";
    record.date = fw::Date::from_total_seconds(3'700'000'000);
    record.size = 1'048'576;
    record.time = 1'500;
    record.width = 320;
    record.height = 180;
    record.date_added = fw::Date::from_total_seconds(3'800'000'000);
    record.hash = 0x0102030405060708;
    record.display_number = 7;
    record.texts = { "Ann", "First", "Drama", "Notes", "a, b", "Intro" };
    record.path = "Computer:home:ann:Library:Clip.mov";
    record.type = 12;
    record.is_protected = true;
    record.alias = { 'M', 'v', 'A', 'l' };
    return record;
}

LibraryVideoRecord example_library_record()
{
    LibraryVideoRecord record;
    record.library_number = 5;
    record.in_trash = true;
    record.header.name = "Source.mp4";
    record.header.previous_import_fs_ref.fill(0xab);
    record.header.previous_import_path = "/source";
    record.save_to_index = -1;
    record.source_position = 12;
    record.file_name = "Source 2.mp4";
    record.alias = { 1, 2, 3 };
    record.path = "Computer:Source 2.mp4";
    record.width = 640;
    record.height = 480;
    record.time = 61.5;
    record.size = 2.25;
    record.hash = 99;
    record.type = 3;
    return record;
}

TEST(ResultFile, AFileRecordOfVersion4HasItsFieldsInOrder)
{
    const FileRecord record = example_file_record();
    const std::string expected = BigEndian()
                                     .number(std::uint8_t { 0 })
                                     .text("Clip.mov")
                                     .text("/home/ann/Movies")
                                     .number(std::int8_t { 1 })
                                     .text("clip.mov")
                                     .number(std::uint32_t { 3'700'018'000 })
                                     .number(std::uint64_t { 1'048'576 })
                                     .number(std::int32_t { 1'500 })
                                     .number(std::int32_t { 320 })
                                     .number(std::int32_t { 180 })
                                     .number(std::uint32_t { 3'800'018'000 })
                                     .number(std::uint64_t { 0x0102030405060708 })
                                     .number(std::uint32_t { 7 })
                                     .text("Ann").text("First").text("Drama").text("Notes").text("a, b").text("Intro")
                                     .text("Computer:home:ann:Library:Clip.mov")
                                     .number(std::int8_t { 12 })
                                     .number(std::uint8_t { 1 })
                                     .number(std::int32_t { 4 })
                                     .raw("MvAl")
                                     .bytes();
    EXPECT_EQ(movarn::test::to_hex(as_string(encode_result_record(record, 4, false))), movarn::test::to_hex(expected));
    EXPECT_EQ(movarn::test::to_hex(as_string(encode_result_version(4))), "00 00 00 04");
}

TEST(ResultFile, ALibraryVideoRecordOfVersion0CarriesItsTail)
{
    const LibraryVideoRecord record = example_library_record();
    const std::string expected = BigEndian()
                                     .number(std::uint8_t { 0x85 })
                                     .text("Source.mp4")
                                     .raw(std::string(80, '\xab'))
                                     .number(std::int8_t { 0 })
                                     .number(std::int32_t { -1 })
                                     .number(std::int32_t { 12 })
                                     .text("Source 2.mp4")
                                     .number(std::int32_t { 3 })
                                     .raw(std::string("\1\2\3", 3))
                                     .text("Computer:Source 2.mp4")
                                     .number(std::int32_t { 640 })
                                     .number(std::int32_t { 480 })
                                     .number(61.5)
                                     .number(2.25)
                                     .number(std::uint64_t { 99 })
                                     .number(std::int8_t { 3 })
                                     .bytes();
    EXPECT_EQ(movarn::test::to_hex(as_string(encode_result_record(record, 0, false))), movarn::test::to_hex(expected));
}

// What a record of the version keeps of the example.
FileRecord as_version(FileRecord record, std::int32_t version)
{
    if (version < 4)
        record.header.previous_import_path.clear();
    if (version < 3)
        record.display_number = 0;
    if (version < 2)
        record.texts.keywords = record.texts.title = "";
    return record;
}

LibraryVideoRecord as_version(LibraryVideoRecord record, std::int32_t version)
{
    if (version < 4)
        record.header.previous_import_path.clear();
    else
        record.header.previous_import_fs_ref.fill(0);
    if (version > 0) {
        record.width = record.height = 0;
        record.time = record.size = 0;
        record.hash = 0;
        record.type = 0;
    }
    return record;
}

TEST(ResultFile, EveryVersionReadsBackWhatItHolds)
{
    FileRecord file = example_file_record();
    file.header.previous_import_fs_ref.fill(0x5a);
    FileRecord unmoved = file;
    unmoved.header.moved = false;
    unmoved.previous_name.clear();
    LibraryVideoRecord without_alias = example_library_record();
    without_alias.alias.clear();
    without_alias.path.clear();
    for (const bool daylight : { false, true }) {
        for (std::int32_t version = 0; version <= 4; ++version) {
            std::vector<ResultRecord> records { file, example_library_record(), unmoved, without_alias };
            std::string bytes = as_string(encode_result_version(version));
            for (const auto& record : records)
                bytes += as_string(encode_result_record(record, version, daylight));
            const ResultFileContents read = decode_result_file(as_span(bytes), daylight);
            EXPECT_EQ(read.version, version);
            EXPECT_FALSE(read.cut_short);
            ASSERT_EQ(read.records.size(), records.size()) << version;
            for (std::size_t i = 0; i < records.size(); ++i) {
                SCOPED_TRACE("version " + std::to_string(version) + ", record " + std::to_string(i));
                if (const auto* written = std::get_if<FileRecord>(&records[i])) {
                    const auto* back = std::get_if<FileRecord>(&read.records[i]);
                    ASSERT_TRUE(back);
                    FileRecord expected = as_version(*written, version);
                    if (version >= 4)
                        expected.header.previous_import_fs_ref.fill(0);
                    EXPECT_EQ(*back, expected);
                } else {
                    const auto* back = std::get_if<LibraryVideoRecord>(&read.records[i]);
                    ASSERT_TRUE(back);
                    EXPECT_EQ(*back, as_version(std::get<LibraryVideoRecord>(records[i]), version));
                }
            }
        }
    }
}

TEST(ResultFile, ARecordCutShortIsReportedAndReadWithZeros)
{
    const std::string version = as_string(encode_result_version(4));
    const std::string record = as_string(encode_result_record(example_file_record(), 4, false));
    EXPECT_FALSE(decode_result_file(as_span(version + record), false).cut_short);

    const struct {
        const char* where;
        std::size_t keep;
    } cases[] = {
        { "inside the name", 7 },
        { "inside the hash", 78 },
        { "before the alias bytes", record.size() - 4 },
        { "one byte short", record.size() - 1 },
    };
    for (const auto& c : cases) {
        const std::string bytes = version + record + record.substr(0, c.keep);
        const ResultFileContents read = decode_result_file(as_span(bytes), false);
        EXPECT_TRUE(read.cut_short) << c.where;
        ASSERT_EQ(read.records.size(), 2u) << c.where;
        const auto& cut = std::get<FileRecord>(read.records[1]);
        EXPECT_TRUE(cut.alias.empty() || cut.alias.size() < 4) << c.where;
    }
    const auto inside_hash = decode_result_file(as_span(version + record.substr(0, 78)), false);
    const auto& cut = std::get<FileRecord>(inside_hash.records[0]);
    EXPECT_EQ(cut.width, 320) << "what was there is kept";
    EXPECT_EQ(cut.hash >> 56, 0x01u) << "the hash's first bytes";
    EXPECT_EQ(cut.hash & 0xff, 0u) << "its missing bytes read as zeros";
    EXPECT_TRUE(cut.path.empty());

    // A file of the version alone, an empty one and a part of a version.
    EXPECT_TRUE(decode_result_file(as_span(version), false).records.empty());
    EXPECT_FALSE(decode_result_file(as_span(version), false).cut_short);
    EXPECT_TRUE(decode_result_file({}, false).records.empty());
    EXPECT_FALSE(decode_result_file({}, false).cut_short);
    EXPECT_TRUE(decode_result_file(as_span(version.substr(0, 2)), false).cut_short);
}

TEST(ResultFile, CountsBeyondTheDataAreNotTrusted)
{
    // A name that claims 2 GiB, and a record whose name count is negative.
    const std::string huge = BigEndian().number(std::int32_t { 4 }).number(std::uint8_t { 0 })
                                 .number(std::int32_t { 0x7fffffff }).raw("abc").bytes();
    const auto read = decode_result_file(as_span(huge), false);
    EXPECT_TRUE(read.cut_short);
    ASSERT_EQ(read.records.size(), 1u);
    EXPECT_EQ(std::get<FileRecord>(read.records[0]).header.name, "abc");

    FileRecord unnamed = example_file_record();
    unnamed.header.name.clear();
    std::string negative = as_string(encode_result_version(4)) + as_string(encode_result_record(unnamed, 4, false));
    negative.replace(5, 4, BigEndian().number(std::int32_t { -1 }).bytes());
    const auto after_negative = decode_result_file(as_span(negative), false);
    ASSERT_EQ(after_negative.records.size(), 1u);
    EXPECT_FALSE(after_negative.cut_short) << "a negative count takes no bytes";
    EXPECT_EQ(std::get<FileRecord>(after_negative.records[0]).path, unnamed.path);
}

TEST(ResultFile, CodedDatesReadAsTheReaderDoes)
{
    const struct {
        std::uint32_t bits;
        double seconds;
    } cases[] = {
        { 18'000, 0 },
        { 9'000, -9'000 },
        { 8'999, 4'294'958'295.0 },
        { 3'500'000'000, 3'499'982'000.0 },
    };
    for (const auto& c : cases) {
        for (const bool daylight : { false, true }) {
            const double shown = c.seconds + (daylight ? 3'600 : 0);
            EXPECT_DOUBLE_EQ(decode_result_date(c.bits, daylight).TotalSeconds(), shown) << c.bits << daylight;
            EXPECT_EQ(encode_result_date(fw::Date::from_total_seconds(shown), daylight), c.bits) << c.bits << daylight;
        }
    }
    // Dates the coding cannot hold are kept at its ends; fractions are dropped.
    EXPECT_EQ(encode_result_date(fw::Date::from_total_seconds(-1e7), false), 9'000u);
    EXPECT_EQ(encode_result_date(fw::Date::from_total_seconds(5e9), false), 8'999u);
    EXPECT_EQ(encode_result_date(fw::Date::from_total_seconds(10.75), false), 18'010u);
}

class ResultFileWriterTest : public ::testing::Test {
protected:
    movarn::test::TempDir dir;
    const fw::FolderItem file = dir.child("Movarn Update 1");
    [[nodiscard]] std::string bytes() const { return movarn::test::read_file(file.NativePath()); }
};

TEST_F(ResultFileWriterTest, TheVersionGoesOutWithTheFirstRecordOnly)
{
    const std::string record = as_string(encode_result_record(example_file_record(), 4, true));
    {
        auto writer = ResultFileWriter::open(file, 4, true);
        ASSERT_TRUE(writer);
        EXPECT_EQ(bytes(), "") << "nothing before the first record";
        ASSERT_TRUE(writer.value().write(example_file_record()));
        EXPECT_EQ(bytes(), as_string(encode_result_version(4)) + record);
    }
    auto again = ResultFileWriter::open(file, 4, true);
    ASSERT_TRUE(again);
    ASSERT_TRUE(again.value().write(example_file_record()));
    EXPECT_EQ(bytes(), as_string(encode_result_version(4)) + record + record);
}

TEST_F(ResultFileWriterTest, AWriteThatFailsIsTakenBack)
{
    auto writer = ResultFileWriter::open(file, 4, false);
    ASSERT_TRUE(writer);
    ASSERT_TRUE(writer.value().write(example_file_record()));
    const std::string before = bytes();
    {
        // Room for half of the next record.
        movarn::test::FileSizeLimit full(before.size() + 40);
        EXPECT_FALSE(writer.value().write(example_file_record()));
    }
    EXPECT_EQ(bytes(), before);
    const auto read = decode_result_file(as_span(bytes()), false);
    EXPECT_EQ(read.records.size(), 1u);
    EXPECT_FALSE(read.cut_short);
}

}
