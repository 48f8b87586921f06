#include "import/exchange/JobFile.h"
#include "import/exchange/JobFileLayout.h"
#include "support/Bytes.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include <sys/stat.h>

namespace {

using movarn::import::JobFile;
using movarn::import::JobSlot;
namespace job = movarn::import::job;

constexpr std::size_t kSlot39 = 179'776;

template<typename T>
T native_at(const std::string& bytes, std::size_t offset)
{
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

template<typename T>
std::string native_bytes(T value)
{
    return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}

JobSlot example_slot()
{
    JobSlot slot;
    slot.identity = { 0x0102030405060708, 77, 123'456, 1'700'000'000, 999'999'999 };
    slot.file_hash = 0xfedcba9876543210;
    slot.name_number = 3;
    slot.type_and_extension = 0x34;
    slot.name_cut = -2;
    slot.source_library = 0x82;
    slot.source_entry = 41;
    slot.path = "/home/ann/Movies/Clip – été.mov";
    slot.free_name = "Clip – été 3.mov";
    return slot;
}

class JobFileTest : public ::testing::Test {
protected:
    movarn::test::TempDir dir;
    const std::string path = dir.path() + "/Movarn Importing";
    [[nodiscard]] std::string bytes() const { return movarn::test::read_file(path); }
};

TEST_F(JobFileTest, AMadeFileHasTheHeaderAndUnfilledSlots)
{
    ASSERT_TRUE(JobFile::create(fw::FolderItem(path)));
    const std::string file = bytes();
    ASSERT_EQ(file.size(), 184'384u);
    const std::string header = std::string(8, '\0') + "MvJb" + native_bytes(std::uint16_t { 2 })
        + native_bytes(std::uint16_t { 40 }) + native_bytes(std::uint32_t { 4'608 }) + std::string(4, '\0');
    EXPECT_EQ(movarn::test::to_hex(file.substr(0, 24)), movarn::test::to_hex(header));
    EXPECT_EQ(file.substr(24, 40), std::string(40, '\0'));
    for (const std::size_t slot : { std::size_t { 64 }, kSlot39 }) {
        EXPECT_EQ(file.substr(slot, 80), std::string(80, ' ')) << slot;
        EXPECT_EQ(file.substr(slot + 80, 4'608 - 80), std::string(4'608 - 80, '\0')) << slot;
    }
    EXPECT_EQ(job::slot_offset(39), kSlot39);

    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST_F(JobFileTest, AFileInTheWayIsReplacedAndMadePrivate)
{
    movarn::test::write_file(path, "old contents");
    ::chmod(path.c_str(), 0644);
    ASSERT_TRUE(JobFile::create(fw::FolderItem(path)));
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(bytes().substr(8, 4), "MvJb");
}

TEST_F(JobFileTest, AFilledSlotHasItsFieldsAtTheirOffsets)
{
    auto created = JobFile::create(fw::FolderItem(path));
    ASSERT_TRUE(created);
    const JobSlot slot = example_slot();
    ASSERT_TRUE(created.value().fill_slot(39, slot));
    // Read from the file itself: the fill reached the disk.
    const std::string file = bytes();
    const std::size_t at = kSlot39;
    EXPECT_EQ(native_at<std::uint64_t>(file, at + 0), 0x0102030405060708u);
    EXPECT_EQ(native_at<std::uint64_t>(file, at + 8), 77u);
    EXPECT_EQ(native_at<std::uint64_t>(file, at + 16), 123'456u);
    EXPECT_EQ(native_at<std::uint64_t>(file, at + 24), 1'700'000'000u);
    EXPECT_EQ(native_at<std::uint64_t>(file, at + 32), 999'999'999u);
    EXPECT_EQ(file.substr(at + 40, 40), std::string(40, '\0'));
    EXPECT_EQ(native_at<std::uint64_t>(file, at + 80), 0xfedcba9876543210u);
    EXPECT_EQ(native_at<std::int16_t>(file, at + 88), 0);
    EXPECT_EQ(native_at<std::int16_t>(file, at + 90), 3);
    EXPECT_EQ(native_at<std::uint8_t>(file, at + 92), 0x34);
    EXPECT_EQ(native_at<std::int8_t>(file, at + 93), -2);
    EXPECT_EQ(native_at<std::uint8_t>(file, at + 94), 0x82);
    EXPECT_EQ(native_at<std::uint8_t>(file, at + 95), 0);
    EXPECT_EQ(native_at<std::int32_t>(file, at + 96), 41);
    EXPECT_EQ(native_at<std::uint16_t>(file, at + 100), slot.path.size());
    EXPECT_EQ(file.substr(at + 102, slot.path.size()), slot.path);
    EXPECT_EQ(native_at<std::uint16_t>(file, at + 4'198), slot.free_name.size());
    EXPECT_EQ(file.substr(at + 4'200, slot.free_name.size()), slot.free_name);
    EXPECT_EQ(file.substr(at + 4'200 + slot.free_name.size()), std::string(408 - slot.free_name.size(), '\0'));

    auto read = created.value().slot(39);
    ASSERT_TRUE(read);
    JobSlot expected = slot;
    expected.updater_pid = read.value().updater_pid;   // the queued fields' bytes
    EXPECT_EQ(read.value(), expected);
    EXPECT_EQ(read.value().format_code(), 3);
}

TEST_F(JobFileTest, TakingTheLastSlotWritesPidAndStatusAndWrapsTheTakeIndex)
{
    auto created = JobFile::create(fw::FolderItem(path));
    ASSERT_TRUE(created);
    JobFile& job_file = created.value();
    for (int i = 0; i < 39; ++i)
        ASSERT_TRUE(job_file.fill_slot(i, example_slot()));
    ASSERT_TRUE(job_file.fill_slot(39, example_slot()));
    ASSERT_TRUE(job_file.set_insert_index(1));

    // A helper that has taken slots 0 to 38 stands at 39.
    for (int i = 0; i < 39; ++i)
        ASSERT_TRUE(job_file.take(100 + i));
    ASSERT_EQ(job_file.take_index(), 39);
    auto taken = job_file.take(4242);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken.value().index, 39);
    EXPECT_EQ(taken.value().slot.value().name_number, 3) << "answers what was queued";
    EXPECT_EQ(job_file.take_index(), 0);

    const std::string file = bytes();
    EXPECT_EQ(native_at<std::int16_t>(file, 4), 0);
    EXPECT_EQ(native_at<std::int16_t>(file, kSlot39 + 88), 1);
    EXPECT_EQ(native_at<std::int32_t>(file, kSlot39 + 90), 4242);
    EXPECT_EQ(job_file.slot(39).value().updater_pid, 4242);
    EXPECT_EQ(job_file.slot(0).value().updater_pid, 100);
}

TEST_F(JobFileTest, HeaderWritesReachTheFile)
{
    auto created = JobFile::create(fw::FolderItem(path));
    ASSERT_TRUE(created);
    JobFile& job_file = created.value();
    ASSERT_TRUE(job_file.set_insert_index(17));
    ASSERT_TRUE(job_file.set_queue_command(1));
    ASSERT_TRUE(job_file.set_status(5, -4));
    EXPECT_EQ(native_at<std::int16_t>(bytes(), 0), 1);
    EXPECT_EQ(native_at<std::int16_t>(bytes(), 2), 17);
    EXPECT_EQ(native_at<std::int16_t>(bytes(), 64 + 5 * 4'608 + 88), -4);
    EXPECT_EQ(job_file.status(5), -4);

    ASSERT_TRUE(job_file.reset_indexes());
    EXPECT_EQ(job_file.insert_index(), 0);
    EXPECT_EQ(job_file.take_index(), 0);
    EXPECT_EQ(job_file.queue_command(), 1) << "the queue command stays";

    EXPECT_FALSE(job_file.set_insert_index(40));
    EXPECT_FALSE(job_file.set_insert_index(-1));
    EXPECT_FALSE(job_file.set_status(40, 2));
    EXPECT_FALSE(job_file.slot(-1));
}

TEST_F(JobFileTest, AHelperRefusesAnotherLayout)
{
    ASSERT_TRUE(JobFile::create(fw::FolderItem(path)));
    const std::string good = bytes();
    const struct {
        const char* what;
        std::size_t offset;
        std::string replacement;
    } cases[] = {
        { "magic", 8, "MvJc" },
        { "version 1", 12, native_bytes(std::uint16_t { 1 }) },
        { "version 3", 12, native_bytes(std::uint16_t { 3 }) },
        { "39 slots", 14, native_bytes(std::uint16_t { 39 }) },
        { "smaller slots", 16, native_bytes(std::uint32_t { 4'607 }) },
    };
    for (const auto& c : cases) {
        std::string damaged = good;
        damaged.replace(c.offset, c.replacement.size(), c.replacement);
        movarn::test::write_file(path, damaged);
        EXPECT_FALSE(JobFile::open(fw::FolderItem(path))) << c.what;
    }
    movarn::test::write_file(path, good.substr(0, good.size() - 1));
    EXPECT_FALSE(JobFile::open(fw::FolderItem(path))) << "one byte short";
    movarn::test::write_file(path, good);
    EXPECT_TRUE(JobFile::open(fw::FolderItem(path)));
}

TEST_F(JobFileTest, NoLengthIsTrustedBeyondItsArea)
{
    auto created = JobFile::create(fw::FolderItem(path));
    ASSERT_TRUE(created);
    JobSlot slot = example_slot();
    slot.path = "/" + std::string(4'095, 'p');
    slot.free_name = std::string(255, 'n');
    ASSERT_TRUE(created.value().fill_slot(2, slot)) << "the longest that fit";
    EXPECT_EQ(created.value().slot(2).value().path, slot.path);
    EXPECT_EQ(created.value().slot(2).value().free_name, slot.free_name);

    JobSlot too_long = slot;
    too_long.path += "p";
    EXPECT_FALSE(created.value().fill_slot(2, too_long));
    too_long = slot;
    too_long.free_name += "n";
    EXPECT_FALSE(created.value().fill_slot(2, too_long));

    // Lengths that a damaged file gives.
    const std::size_t at = job::slot_offset(2);
    for (const auto& [offset, length] : { std::pair { at + 100, 4'097 }, std::pair { at + 4'198, 256 },
             std::pair { at + 100, 65'535 } }) {
        std::string damaged = bytes();
        const auto value = static_cast<std::uint16_t>(length);
        std::memcpy(damaged.data() + offset, &value, sizeof value);
        movarn::test::write_file(path, damaged);
        auto opened = JobFile::open(fw::FolderItem(path));
        ASSERT_TRUE(opened);
        EXPECT_FALSE(opened.value().slot(2)) << length;
        EXPECT_TRUE(opened.value().slot(3)) << "other slots stay readable";
        // A helper takes the damaged slot all the same, so that it can end it.
        ASSERT_TRUE(opened.value().set_insert_index(4));
        for (int slot = 0; slot < 2; ++slot)
            ASSERT_TRUE(opened.value().take(7));
        auto taken = opened.value().take(7);
        ASSERT_TRUE(taken);
        EXPECT_EQ(taken.value().index, 2);
        EXPECT_FALSE(taken.value().slot);
        EXPECT_EQ(opened.value().status(2), 1);
        EXPECT_EQ(opened.value().take_index(), 3);
        ASSERT_TRUE(JobFile::create(fw::FolderItem(path)).value().fill_slot(2, slot));
    }
    // A take index outside the ring takes nothing.
    std::string damaged = bytes();
    const std::int16_t outside = 40;
    std::memcpy(damaged.data() + 4, &outside, sizeof outside);
    movarn::test::write_file(path, damaged);
    EXPECT_FALSE(JobFile::open(fw::FolderItem(path)).value().take(7));
}

}
