#include "framework/io/BinaryStream.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

using fw::BinaryStream;

TEST(BinaryStream, NumbersInEitherByteOrder)
{
    BinaryStream out;
    out.WriteInt32(0x01020304);
    out.WriteDouble(7.02);
    out.SetLittleEndian(true);
    out.WriteUInt16(0x0102);
    EXPECT_EQ(out.memory_contents(), std::string("\x01\x02\x03\x04\x40\x1C\x14\x7A\xE1\x47\xAE\x14\x02\x01", 14));

    BinaryStream in(out.memory_contents());
    EXPECT_EQ(in.ReadInt32(), 0x01020304);
    EXPECT_DOUBLE_EQ(in.ReadDouble(), 7.02);
    in.SetLittleEndian(true);
    EXPECT_EQ(in.ReadUInt16(), 0x0102);
    EXPECT_TRUE(in.EndOfFile());
}

TEST(BinaryStream, ReadsPastTheEndYieldZerosAndMove)
{
    BinaryStream in(std::string("\x7F\x01", 2));
    EXPECT_EQ(in.ReadInt32(), 0x7F010000);
    EXPECT_EQ(in.Position(), 4u);
    EXPECT_EQ(in.ReadInt64(), 0);
    EXPECT_EQ(in.Read(3), "") << "Read answers only the bytes that are there";
    EXPECT_EQ(in.Position(), 15u);
}

TEST(BinaryStream, WritingNothingChangesNothing)
{
    movarn::test::TempDir dir;
    auto file = BinaryStream::create_file(dir.path() + "/empty");
    ASSERT_TRUE(file);
    BinaryStream fresh;
    BinaryStream over_bytes(std::string("ab"));
    for (BinaryStream* s : { file.get(), &fresh, &over_bytes }) {
        s->Write(std::string_view());
        s->Write(std::string());
        EXPECT_EQ(s->Position(), 0u);
        EXPECT_EQ(s->LastErrorCode(), 0);
    }
    EXPECT_EQ(fresh.memory_contents(), "");
    EXPECT_EQ(over_bytes.memory_contents(), "ab");
}

TEST(BinaryStream, FileStreamMatchesMemoryAcrossItsBuffer)
{
    movarn::test::TempDir dir;
    const std::string path = dir.path() + "/big";
    auto file = BinaryStream::create_file(path);
    ASSERT_TRUE(file);
    BinaryStream memory;
    // A header filled in after a megabyte of content, as chunk writers do.
    for (BinaryStream* s : { file.get(), &memory }) {
        s->WriteUInt64(0);
        for (std::int32_t i = 0; i < 300'000; ++i)
            s->WriteInt32(i);
        const auto end = s->Position();
        s->SetPosition(0);
        s->WriteUInt64(end);
        s->SetPosition(end);
        // And one filled in while it is still in the buffer.
        s->WriteInt32(0);
        s->WriteInt32(7);
        s->SetPosition(end);
        s->WriteInt32(-5);
        s->SetPosition(end + 8);
        s->WriteByte(0xAB);
    }
    ASSERT_TRUE(file->Close());
    EXPECT_EQ(movarn::test::read_file(path), memory.memory_contents());

    auto reread = BinaryStream::open_file(path, BinaryStream::Access::ReadOnly);
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->ReadUInt64(), 8u + 4u * 300'000u);
    reread->SetPosition(8 + 4 * 299'999);
    EXPECT_EQ(reread->ReadInt32(), 299'999);
    EXPECT_EQ(reread->ReadInt32(), -5);
    EXPECT_EQ(reread->ReadInt32(), 7);
    EXPECT_EQ(reread->ReadByte(), 0xAB);
}

TEST(BinaryStream, WriteFailureIsReported)
{
    auto full = BinaryStream::open_file("/dev/full", BinaryStream::Access::ReadWrite);
    ASSERT_TRUE(full);
    full->Write(std::string(1000, 'x'));
    EXPECT_FALSE(full->Close());
    EXPECT_EQ(full->LastErrorCode(), ENOSPC);
}

TEST(BinaryStream, ReadOnlyStreamRefusesWrites)
{
    movarn::test::TempDir dir;
    movarn::test::write_file(dir.path() + "/f", "abc");
    auto in = BinaryStream::open_file(dir.path() + "/f", BinaryStream::Access::ReadOnly);
    ASSERT_TRUE(in);
    in->WriteByte(1);
    EXPECT_NE(in->LastErrorCode(), 0);
    EXPECT_EQ(movarn::test::read_file(dir.path() + "/f"), "abc");
    EXPECT_FALSE(BinaryStream::open_file(dir.path() + "/missing", BinaryStream::Access::ReadOnly));
    EXPECT_FALSE(BinaryStream::create_file(dir.path() + "/f", BinaryStream::Create::Exclusive));
    EXPECT_EQ(errno, EEXIST);
}
