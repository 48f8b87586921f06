#include "core/Core_Carbon.h"
#include "support/Bytes.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

#include <sys/stat.h>

using movarn::Core_Carbon::FSRef_file_hash;
using movarn::test::TempDir;

namespace {

// count little-endian 64-bit words, word i holding value(i).
template<typename Value>
std::string words(std::size_t count, Value value)
{
    std::string bytes(count * 8, '\0');
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint64_t v = value(i);
        for (int b = 0; b < 8; ++b)
            bytes[i * 8 + static_cast<std::size_t>(b)] = static_cast<char>((v >> (8 * b)) & 0xFF);
    }
    return bytes;
}

std::uint64_t hash_of(const TempDir& dir, const std::string& name, const std::string& bytes)
{
    movarn::test::write_file(dir.path() + "/" + name, bytes);
    return FSRef_file_hash(fw::FileReference::of(*dir.folder().Child(name)), bytes.size());
}

}

TEST(FileFingerprint, KnownValues)
{
    TempDir dir;
    const auto ones = [](std::size_t) { return std::uint64_t { 1 }; };
    const auto first_big = [](std::size_t i) { return std::uint64_t { i == 0 ? 1000u : 1u }; };
    const struct {
        const char* name;
        std::string bytes;
        std::uint64_t fingerprint;
    } cases[] = {
        { "empty", "", 1 },
        { "twelve bytes", movarn::test::hex_bytes("01 00 00 00 00 00 00 00 02 00 00 00"), 18 },
        { "two words", words(2, [](std::size_t i) { return std::uint64_t { i + 1 }; }), 22 },
        // Both blocks are the whole file.
        { "64 KiB", words(8192, ones), 65536 + 2 * 8192 },
        // The second block starts at byte 8: it leaves out word 0 and takes word 8192.
        { "64 KiB and a word", words(8193, first_big), 65544 + (1000 + 8191) + 8192 },
        // Only the first and the last 64 KiB count.
        { "1 MiB", words(131072, ones), 1048576 + 2 * 8192 },
        { "sum wraps to zero", words(2, [](std::size_t i) { return i == 0 ? (std::uint64_t { 1 } << 63) - 8 : 0; }), 1 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(hash_of(dir, c.name, c.bytes), c.fingerprint) << c.name;
}

TEST(FileFingerprint, BytesNotReadCountAsZero)
{
    TempDir dir;
    movarn::test::write_file(dir.path() + "/short", movarn::test::hex_bytes("05 00 00 00 00 00 00 00"));
    const auto file = fw::FileReference::of(*dir.folder().Child("short"));
    // The caller believes the file is 24 bytes long: the first block reads the
    // one word, the second (from byte 0 as well) the same word.
    EXPECT_EQ(FSRef_file_hash(file, 24), 24u + 5 + 5);
}

TEST(FileFingerprint, NothingForWhatIsNoFileThatCanBeRead)
{
    TempDir dir;
    ASSERT_EQ(::mkdir((dir.path() + "/folder").c_str(), 0755), 0);
    ASSERT_EQ(::mkfifo((dir.path() + "/pipe").c_str(), 0600), 0);
    const struct {
        const char* name;
        fw::FileReference file;
    } cases[] = {
        { "no reference", fw::FileReference {} },
        { "a missing file", fw::FileReference { dir.path() + "/missing", 1, 1 } },
        { "a folder", fw::FileReference::of(dir.child("folder")) },
        { "a named pipe", fw::FileReference::of(dir.child("pipe")) },
    };
    for (const auto& c : cases) {
        for (const std::uint64_t size : { 0u, 10u, 4096u })
            EXPECT_EQ(FSRef_file_hash(c.file, size), 0u) << c.name << ", size " << size;
    }
}

TEST(FileFingerprint, EachCallHasItsOwnBuffer)
{
    TempDir dir;
    constexpr int kThreads = 8;
    std::vector<std::string> names;
    std::vector<std::uint64_t> expected;
    for (int t = 0; t < kThreads; ++t) {
        names.push_back("file" + std::to_string(t));
        const auto value = static_cast<std::uint64_t>(t + 1);
        movarn::test::write_file(dir.path() + "/" + names.back(), words(8192, [value](std::size_t) { return value; }));
        expected.push_back(65536 + 2 * 8192 * value);
    }
    std::vector<std::uint64_t> results(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            const auto file = fw::FileReference::of(*dir.folder().Child(names[static_cast<std::size_t>(t)]));
            std::uint64_t last = 0;
            for (int round = 0; round < 50; ++round)
                last = FSRef_file_hash(file, 65536);
            results[static_cast<std::size_t>(t)] = last;
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(results, expected);
}
