#include "core/FourCharCode.h"
#include "core/HierarchyStream.h"
#include "support/Bytes.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <string>

using movarn::core::four_char_code;
using movarn::core::HierarchyStream;
using movarn::core::StringBinaryStream;
using movarn::core::StringBinaryStreamException;
using movarn::test::hex_bytes;
using movarn::test::TempDir;
using movarn::test::to_hex;

namespace {

template<typename Writer>
std::string written_tree(Writer&& write)
{
    TempDir dir;
    const fw::FolderItem file = dir.child("tree");
    HierarchyStream stream(file, StringBinaryStream::Create);
    write(stream);
    EXPECT_TRUE(stream.write_complete());
    stream.close();
    return movarn::test::read_file(file.NativePath());
}

}

TEST(HierarchyStream, ChunkLayouts)
{
    EXPECT_EQ(to_hex(written_tree([](HierarchyStream& s) {
        s.pushHierarchy(four_char_code("none"));
        s.popHierarchy();
    })),
        "00 00 00 00 00 00 00 10 6E 6F 6E 65 00 00 00 00");
    EXPECT_EQ(to_hex(written_tree([](HierarchyStream& s) {
        s.pushHierarchy(four_char_code("head"));
        s.stream->WriteInt32(5);
        s.popHierarchy();
    })),
        "00 00 00 00 00 00 00 14 68 65 61 64 00 00 00 00 00 00 00 05");
}

TEST(HierarchyStream, NestedCountsAndSizes)
{
    const std::string bytes = written_tree([](HierarchyStream& s) {
        s.pushHierarchy(four_char_code("root"));
        s.pushHierarchy(four_char_code("aaaa"));
        s.popHierarchy();
        s.pushHierarchy(four_char_code("bbbb"));
        s.stream->WriteInt32(7);
        s.pushHierarchy(four_char_code("cccc"));
        s.popHierarchy();
        s.popHierarchy();
        s.popHierarchy();
    });
    EXPECT_EQ(to_hex(bytes),
        to_hex(hex_bytes("0000000000000044 726F6F74 00000002"
                         "0000000000000010 61616161 00000000"
                         "0000000000000024 62626262 00000001 00000007"
                         "0000000000000010 63636363 00000000")));

    HierarchyStream in(bytes);
    std::uint32_t tag = 0;
    std::int32_t count = 0;
    in.readHierarchy(tag, count);
    EXPECT_EQ(tag, four_char_code("root"));
    EXPECT_EQ(count, 2);
    in.readHierarchy(tag, count);
    in.skipHierarchy();
    in.readHierarchy(tag, count);
    EXPECT_EQ(tag, four_char_code("bbbb"));
    EXPECT_EQ(count, 1);
    EXPECT_EQ(in.bytes_left_in_hierarchy(), 20u);
    EXPECT_EQ(in.stream->ReadInt32(), 7);
    EXPECT_FALSE(in.endOfHierarchy());
    in.skipHierarchy();
    in.skipHierarchy();
    EXPECT_TRUE(in.endOfHierarchy());
    EXPECT_EQ(in.stream->Position(), bytes.size());
}

TEST(HierarchyStream, ReaderPassesOverUnknownChunks)
{
    const std::string bytes = written_tree([](HierarchyStream& s) {
        s.pushHierarchy(four_char_code("root"));
        for (const char* tag : { "knwn", "new!", "knwn" }) {
            s.pushHierarchy(four_char_code(tag[0] == 'k' ? "knwn" : "new!"));
            s.stream->WriteInt32(tag[0] == 'k' ? 42 : 99);
            s.stream->WriteInt32(1234);   // a field a later version appended
            s.popHierarchy();
        }
        s.popHierarchy();
    });
    HierarchyStream in(bytes);
    std::uint32_t tag = 0;
    std::int32_t count = 0;
    in.readHierarchy(tag, count);
    int known = 0;
    for (int i = 0; i < count; ++i) {
        std::uint32_t child = 0;
        std::int32_t grandchildren = 0;
        in.readHierarchy(child, grandchildren);
        if (child == four_char_code("knwn")) {
            EXPECT_EQ(in.stream->ReadInt32(), 42);
            ++known;
        }
        in.skipHierarchy();
    }
    EXPECT_EQ(known, 2);
}

TEST(HierarchyStream, DamagedChunksRaiseEndOfData)
{
    struct Case { const char* name; std::string bytes; };
    const Case cases[] = {
        { "one byte past the end", hex_bytes("0000000000000011 68656164 00000000") },
        { "smaller than its header", hex_bytes("0000000000000008 68656164 00000000") },
        { "end overflows", hex_bytes("FFFFFFFFFFFFFFF8 68656164 00000000") },
        { "child ends past its parent",
            hex_bytes("0000000000000020 726F6F74 00000001 0000000000000014 63686C64 00000000 00000000") },
    };
    for (const auto& c : cases) {
        HierarchyStream in(c.bytes);
        std::uint32_t tag = 0;
        std::int32_t count = 0;
        try {
            in.readHierarchy(tag, count);
            in.readHierarchy(tag, count);
            ADD_FAILURE() << c.name << ": no exception";
        } catch (const StringBinaryStreamException& error) {
            EXPECT_EQ(error.ErrorNumber(), -123) << c.name;
        }
    }
}

TEST(HierarchyStream, ChunkEndingExactlyAtTheEndIsRead)
{
    HierarchyStream in(hex_bytes("0000000000000014 68656164 00000000 00000005"));
    std::uint32_t tag = 0;
    std::int32_t count = 0;
    in.readHierarchy(tag, count);
    EXPECT_EQ(in.stream->ReadInt32(), 5);
    // Reading more than the chunk holds: skipping still lands on its end.
    (void)in.stream->ReadInt64();
    in.skipHierarchy();
    EXPECT_EQ(in.stream->Position(), 20u);
}

TEST(HierarchyStream, UnbalancedCallsAreOutOfBounds)
{
    HierarchyStream in(std::string {});
    EXPECT_TRUE(in.endOfHierarchy());
    EXPECT_THROW(in.skipHierarchy(), fw::OutOfBoundsException);
    EXPECT_THROW(in.popHierarchy(), fw::OutOfBoundsException);
}

TEST(HierarchyStream, IncompleteOrFailedWritesAreNotComplete)
{
    TempDir dir;
    HierarchyStream open_chunk(dir.child("open"), StringBinaryStream::Create);
    open_chunk.pushHierarchy(four_char_code("root"));
    EXPECT_FALSE(open_chunk.write_complete());

    fw::FolderItem full("/dev/full");
    HierarchyStream failing(full, StringBinaryStream::ReadWrite);
    ASSERT_TRUE(failing.stream);
    failing.pushHierarchy(four_char_code("root"));
    failing.stream->Write(std::string(300'000, 'x'));
    failing.popHierarchy();
    failing.close();
    EXPECT_FALSE(failing.write_complete());
}
