#include "ChunkDump.h"
#include "core/FourCharCode.h"
#include "core/HierarchyStream.h"

#include <gtest/gtest.h>

#include <sstream>

using movarn::core::four_char_code;
using movarn::core::HierarchyStream;

namespace {

std::string dump(std::string_view bytes)
{
    std::ostringstream out;
    movarn::tools::dump_chunks(bytes, out);
    return out.str();
}

}

TEST(ChunkDump, PrintsAWrittenTree)
{
    HierarchyStream stream;   // a temporary file
    ASSERT_TRUE(stream.stream);
    stream.pushHierarchy(four_char_code("mvlb"));
    stream.pushHierarchy(four_char_code("head"));
    stream.stream->WriteInt32(5);
    stream.popHierarchy();
    stream.pushHierarchy(four_char_code("play"));
    stream.writeString("abc");
    stream.pushHierarchy(four_char_code("plin"));
    stream.popHierarchy();
    stream.popHierarchy();
    stream.popHierarchy();
    const std::string bytes = stream.stringValue(0, stream.stream->Position());

    EXPECT_EQ(dump(bytes),
        "'mvlb' size 88, 2 children\n"
        "  'head' size 20, 0 children\n"
        "    00 00 00 05  \n"
        "  'play' size 52, 1 child\n"
        "    00 00 01 00  00 00 00 00  00 00 00 02  00 00 00 03  61 62 63 00  \n"
        "    'plin' size 16, 0 children\n");
    EXPECT_EQ(dump("mov:" + bytes.substr(16, 20)), "\"mov:\" message payload\n'head' size 20, 0 children\n  00 00 00 05  \n");
}

TEST(ChunkDump, ReportsDamagedData)
{
    const std::string damaged("\x00\x00\x00\x00\x00\x00\x00\x40head\x00\x00\x00\x00", 16);
    EXPECT_EQ(dump(damaged).rfind("damaged chunk at offset 0; 16 bytes left:", 0), 0u);
}
