#include "core/Core_Carbon.h"
#include "framework/base/ProgramContext.h"
#include "library/MovieFileHash.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

using movarn::Variables::MovieFileHash;
using movarn::test::TempDir;

namespace {

std::string little_endian(std::uint64_t value)
{
    std::string bytes(8, '\0');
    for (std::size_t b = 0; b < 8; ++b)
        bytes[b] = static_cast<char>((value >> (8 * b)) & 0xFF);
    return bytes;
}

class MovieFileHashTest : public ::testing::Test {
protected:
    fw::FolderItem file(const std::string& name, const std::string& bytes) const
    {
        movarn::test::write_file(dir.child(name).NativePath(), bytes);
        return dir.child(name);
    }

    fw::ScopedProgramContext context;
    TempDir dir;
};

TEST_F(MovieFileHashTest, LengthPlusTheWordsOfBothEnds)
{
    // The first word alone lies only in the first block of a file of 65,544
    // bytes (the last block starts at 8): it can make the sum wrap to 0.
    const std::string wrapping = little_endian(0 - std::uint64_t { 65'544 }) + std::string(65'536, '\0');
    struct Case {
        const char* what;
        std::string bytes;
        std::uint64_t fingerprint;
    };
    const Case cases[] = {
        { "65,544 zero bytes", std::string(65'544, '\0'), 65'544 },
        // Each of the 16,384 words adds 2^64 - 1.
        { "131,072 bytes of 255", std::string(131'072, '\xff'), 131'072 - 16'384 },
        { "65,536 bytes", std::string(65'536, '\x01'), 0 },
        { "a sum that wraps to 0", wrapping, 1 },
        { "empty", std::string(), 0 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(MovieFileHash(file(std::string(c.what), c.bytes)), c.fingerprint) << c.what;
    EXPECT_EQ(MovieFileHash(std::nullopt), 0u);
    EXPECT_EQ(MovieFileHash(dir.child("missing")), 0u);
    EXPECT_EQ(MovieFileHash(dir.folder()), 0u);
}

TEST_F(MovieFileHashTest, TheSameAsTheFileReferenceFingerprintAboveSixtyFourKilobytes)
{
    std::string bytes;
    for (std::size_t i = 0; bytes.size() < 200'003; ++i)
        bytes += static_cast<char>((i * 7919) % 251);
    for (const std::size_t size : { std::size_t { 65'537 }, std::size_t { 100'001 }, std::size_t { 200'003 } }) {
        const fw::FolderItem made = file("clip" + std::to_string(size), bytes.substr(0, size));
        EXPECT_EQ(MovieFileHash(made), movarn::Core_Carbon::FSRef_file_hash(fw::FileReference::of(made), size)) << size;
    }
}

TEST_F(MovieFileHashTest, AFileRewrittenInPlaceGetsItsNewFingerprint)
{
    const fw::FolderItem clip = file("clip.mov", std::string(70'000, '\0'));
    const auto written = std::filesystem::last_write_time(clip.NativePath());
    EXPECT_EQ(MovieFileHash(clip), 70'000u);

    const auto rewrite_first_byte = [&] {
        auto stream = fw::FolderItem(clip).OpenAsBinaryFile(true);
        stream->SetPosition(0);
        stream->WriteUInt8(2);
        EXPECT_TRUE(stream->Close());
    };
    // The same file, size and modification time: the fingerprint remembered
    // is the answer, and the file is not read.
    rewrite_first_byte();
    std::filesystem::last_write_time(clip.NativePath(), written);
    EXPECT_EQ(MovieFileHash(clip), 70'000u);

    // Rewritten later: read again (the first byte is in the first block only).
    std::filesystem::last_write_time(clip.NativePath(), written + std::chrono::seconds(60));
    EXPECT_EQ(MovieFileHash(clip), 70'002u);
}

}
