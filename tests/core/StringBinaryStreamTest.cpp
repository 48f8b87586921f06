#include "core/StringBinaryStream.h"
#include "support/Bytes.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <string>

using movarn::core::StringBinaryStream;
using movarn::core::StringBinaryStreamException;
using movarn::test::hex_bytes;
using movarn::test::read_file;
using movarn::test::TempDir;
using movarn::test::to_hex;

namespace {

// Writes through a fresh file stream and answers the bytes on disk.
template<typename Writer>
std::string written_bytes(Writer&& write)
{
    TempDir dir;
    const fw::FolderItem file = dir.child("out");
    {
        StringBinaryStream stream(file, StringBinaryStream::Create);
        EXPECT_TRUE(stream.stream);
        write(stream);
        stream.close();
    }
    return read_file(file.NativePath());
}

void expect_raises_end_of_data(const std::function<void()>& action)
{
    try {
        action();
        ADD_FAILURE() << "no exception";
    } catch (const StringBinaryStreamException& error) {
        EXPECT_EQ(error.ErrorNumber(), -123);
    }
}

}

TEST(StringBinaryStream, StringLayouts)
{
    struct Case { std::string text; const char* hex; };
    const Case cases[] = {
        { "", "FF FF FF FF 00 00 00 00" },
        { "abc", "00 00 01 00 00 00 00 00 00 00 00 02 00 00 00 03 61 62 63 00" },
        { "abcd", "00 00 01 00 00 00 00 00 00 00 00 02 00 00 00 04 61 62 63 64" },
        { "abcde", "00 00 01 00 00 00 00 00 00 00 00 02 00 00 00 05 61 62 63 64 65 00 00 00" },
        { "abcdefg", "00 00 01 00 00 00 00 00 00 00 00 02 00 00 00 07 61 62 63 64 65 66 67 00" },
    };
    for (const auto& c : cases) {
        const std::string bytes = written_bytes([&](StringBinaryStream& s) { s.writeString(c.text); });
        EXPECT_EQ(to_hex(bytes), to_hex(hex_bytes(c.hex))) << '"' << c.text << '"';
        StringBinaryStream in(bytes);
        EXPECT_EQ(in.readString(), c.text);
        EXPECT_TRUE(in.stream->EndOfFile());
    }
}

TEST(StringBinaryStream, EmptyUtf8StringFromAnotherWriterTakesSixteenBytes)
{
    StringBinaryStream in(hex_bytes("00 00 01 00 00 00 00 00 00 00 00 02 00 00 00 00 FF"));
    EXPECT_EQ(in.readString(), "");
    EXPECT_EQ(in.stream->Position(), 16u);
}

TEST(StringBinaryStream, ConvertsStoredEncodingsToUtf8)
{
    // MacRoman "café" (base 0) and UTF-16 "é" (base 256, format 0).
    StringBinaryStream in(hex_bytes("00000000 00000000 00000000 00000004 6361668E "
                                    "00000100 00000000 00000000 00000002 00E90000"));
    EXPECT_EQ(in.readString(), "caf\xC3\xA9");
    EXPECT_EQ(in.readString(), "\xC3\xA9");
}

TEST(StringBinaryStream, TextWithoutEncodingIsReadAsUtf8OrElseMacRoman)
{
    struct Case {
        const char* name;
        const char* stored_hex;   // the text's bytes, stored without an encoding
        std::string text;
    };
    const Case cases[] = {
        { "plain ASCII", "63 6C 69 70", "clip" },
        { "valid UTF-8", "63 61 66 C3 A9", "caf\xC3\xA9" },
        { "MacRoman", "63 61 66 8E", "caf\xC3\xA9" },
        { "MacRoman that starts like UTF-8", "C3 20 A5", "\xE2\x88\x9A \xE2\x80\xA2" },
    };
    for (const Case& c : cases) {
        const std::string stored = hex_bytes(c.stored_hex);
        std::string file = hex_bytes("FF FF FF FF") + std::string(4, '\0') + stored + std::string((4 - stored.size() % 4) % 4, '\0');
        file[7] = static_cast<char>(stored.size());
        StringBinaryStream in(file);
        const std::string text = in.readString();
        EXPECT_EQ(text, c.text) << c.name;

        // Written back, it says UTF-8 and reads the same, however often.
        const std::string again = written_bytes([&](StringBinaryStream& s) { s.writeString(text); });
        StringBinaryStream back(again);
        EXPECT_EQ(back.readString(), c.text) << c.name;
    }
}

TEST(StringBinaryStream, GuardedReadsRaiseAtTheEnd)
{
    const std::string negative = hex_bytes("FFFFFFFF FFFFFFFE 00000000");
    const std::string past_end = hex_bytes("FFFFFFFF 00000008 61626364");
    const std::string header_only = hex_bytes("00000100 00000000 00000000");
    for (const auto& bytes : { negative, past_end, header_only }) {
        StringBinaryStream reader(bytes);
        expect_raises_end_of_data([&] { (void)reader.readString(); });
        StringBinaryStream skipper(bytes);
        expect_raises_end_of_data([&] { skipper.skipString(); });
        StringBinaryStream tester(bytes);
        EXPECT_FALSE(tester.canReadString());
        EXPECT_EQ(tester.stream->Position(), 0u);
    }
}

TEST(StringBinaryStream, TextEndingAtTheEndWithoutFillIsRead)
{
    StringBinaryStream in(hex_bytes("FFFFFFFF 00000003 616263"));
    EXPECT_TRUE(in.canReadString());
    EXPECT_EQ(in.readString(), "abc");
    EXPECT_EQ(in.stream->Position(), 12u);
    EXPECT_FALSE(in.canReadString());
    expect_raises_end_of_data([&] { (void)in.readString(); });
}

TEST(StringBinaryStream, SkipStringMovesPastTextAndFill)
{
    StringBinaryStream in(hex_bytes("00000100 00000000 00000002 00000001 41000000 FFFFFFFF 00000001 42000000"));
    in.skipString();
    EXPECT_EQ(in.stream->Position(), 20u);
    EXPECT_EQ(in.readString(), "B");
}

TEST(StringBinaryStream, MemoryBlocks)
{
    const std::string bytes = written_bytes([](StringBinaryStream& s) {
        s.writeMemoryBlock({});
        s.writeMemoryBlock(fw::MemoryBlock(0));
        s.writeMemoryBlock(fw::MemoryBlock::unbounded());
        s.writeMemoryBlock(fw::MemoryBlock::from_string("xyz"));
        s.writeBooleanByte(true);
    });
    EXPECT_EQ(to_hex(bytes), "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 03 78 79 7A 01");
    StringBinaryStream in(bytes);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(in.readMemoryBlock().is_nil());
    EXPECT_EQ(in.readMemoryBlock().to_string(), "xyz");
    EXPECT_TRUE(in.readBooleanByte());

    StringBinaryStream short_block(hex_bytes("00000010 0102"));
    EXPECT_TRUE(short_block.readMemoryBlock().is_nil());
    EXPECT_EQ(short_block.stream->Position(), 6u);
}

TEST(StringBinaryStream, OpenModes)
{
    TempDir dir;
    const fw::FolderItem missing = dir.child("missing");
    EXPECT_FALSE(StringBinaryStream(missing, StringBinaryStream::Read).stream);
    EXPECT_FALSE(StringBinaryStream(nullptr, StringBinaryStream::Read).stream);
    EXPECT_THROW(StringBinaryStream(nullptr, StringBinaryStream::Create), fw::NilObjectException);
    EXPECT_THROW(StringBinaryStream(nullptr, StringBinaryStream::ReadWrite), fw::NilObjectException);
    EXPECT_FALSE(StringBinaryStream(missing, 7).stream);

    const fw::FolderItem file = dir.child("f");
    movarn::test::write_file(file.NativePath(), hex_bytes("FFFFFFFF 00000001 41000000"));
    StringBinaryStream both(file, StringBinaryStream::ReadWrite);
    ASSERT_TRUE(both.stream);
    EXPECT_EQ(both.file_size, 12u);
    both.stream->SetPosition(12);
    both.writeString("appended");
    both.stream->SetPosition(12);
    expect_raises_end_of_data([&] { (void)both.readString(); });
}

TEST(StringBinaryStream, TemporaryFileIsGoneAfterCloseOrRelease)
{
    movarn::test::ScopedHome home;
    fw::FolderItem program(home.data_home() + "/Movarn");
    ASSERT_TRUE(program.CreateAsFolder());
    std::string first_path;
    {
        StringBinaryStream temp;
        ASSERT_TRUE(temp.stream);
        ASSERT_TRUE(temp.temp_path);
        first_path = temp.temp_path->NativePath();
        EXPECT_EQ(temp.temp_path->Parent()->NativePath(), home.data_home() + "/Movarn/Temp");
        EXPECT_EQ(temp.temp_path->Name().rfind("Movarn Main ", 0), 0u);
        EXPECT_TRUE(temp.temp_path->Exists());
        temp.writeString("payload");
        EXPECT_EQ(temp.stringValue(0, temp.stream->Position()).size(), 24u);
        temp.close();
        EXPECT_FALSE(temp.temp_path->Exists());
    }
    std::string second_path;
    {
        StringBinaryStream temp;
        second_path = temp.temp_path->NativePath();
    }
    EXPECT_FALSE(fw::FolderItem(second_path).Exists());
}

TEST(StringBinaryStream, TemporaryFileFallsBackToTheSystemFolder)
{
    movarn::test::ScopedHome home;
    StringBinaryStream temp;
    ASSERT_TRUE(temp.temp_path);
    EXPECT_EQ(temp.temp_path->Parent()->NativePath(), home.dir().path() + "/tmp");
}
