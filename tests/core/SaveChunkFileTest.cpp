#include "core/FourCharCode.h"
#include "core/HierarchyStream.h"
#include "core/SaveChunkFile.h"
#include "support/Bytes.h"
#include "support/FileSizeLimit.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

using movarn::core::four_char_code;
using movarn::core::HierarchyStream;
using movarn::core::save_chunk_file;
using movarn::test::FileSizeLimit;
using movarn::test::read_file;
using movarn::test::TempDir;
using movarn::test::to_hex;
using movarn::test::write_file;

namespace {

void write_tree(HierarchyStream& stream, std::size_t payload)
{
    stream.pushHierarchy(four_char_code("root"));
    stream.stream->Write(std::string(payload, 'x'));
    stream.popHierarchy();
}

const std::string kOldContent = "the previous file, kept byte for byte";

}

TEST(SaveChunkFile, WritesTheTreeUnderTheName)
{
    TempDir dir;
    const fw::FolderItem file = dir.child("List");
    write_file(file.NativePath(), kOldContent);
    ASSERT_TRUE(save_chunk_file<HierarchyStream>(file, [](HierarchyStream& s) { write_tree(s, 4); }).ok());
    EXPECT_EQ(to_hex(read_file(file.NativePath())), "00 00 00 00 00 00 00 14 72 6F 6F 74 00 00 00 00 78 78 78 78");
    EXPECT_FALSE(dir.child("List (new)").Exists());
}

TEST(SaveChunkFile, FailedWritesKeepTheOldFile)
{
    struct Case {
        const char* name;
        std::size_t payload;
        bool close_chunk;
        rlim_t size_limit;
    };
    const Case cases[] = {
        { "chunk left open", 10, false, RLIM_INFINITY },
        { "disk full at the end", 10, true, 20 },
        { "disk full past the stream's buffer", 600 * 1024, true, 300 * 1024 },
    };
    for (const Case& c : cases) {
        TempDir dir;
        const fw::FolderItem file = dir.child("List");
        write_file(file.NativePath(), kOldContent);
        fw::Result<void> result;
        {
            FileSizeLimit limit(c.size_limit);
            result = save_chunk_file<HierarchyStream>(file, [&](HierarchyStream& s) {
                if (c.close_chunk) {
                    write_tree(s, c.payload);
                } else {
                    s.pushHierarchy(four_char_code("open"));
                }
            });
        }
        ASSERT_FALSE(result.ok()) << c.name;
        if (c.size_limit != RLIM_INFINITY) {
            EXPECT_EQ(result.error().code, EFBIG) << c.name;
        }
        EXPECT_EQ(read_file(file.NativePath()), kOldContent) << c.name;
        EXPECT_FALSE(dir.child("List (new)").Exists()) << c.name;
    }
}

TEST(SaveChunkFile, UncreatableNewFileIsAFailure)
{
    TempDir dir;
    const fw::FolderItem file = dir.child("missing folder/List");
    const fw::Result<void> result = save_chunk_file<HierarchyStream>(file, [](HierarchyStream& s) { write_tree(s, 4); });
    EXPECT_FALSE(result.ok());
}
