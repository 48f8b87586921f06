#include "framework/base/Exceptions.h"
#include "framework/io/MemoryBlock.h"

#include <gtest/gtest.h>

using fw::MemoryBlock;

TEST(MemoryBlock, KeepsNilEmptyAndUnboundedApart)
{
    const MemoryBlock nil;
    const MemoryBlock empty(0);
    const MemoryBlock unbounded = MemoryBlock::unbounded();
    EXPECT_TRUE(nil.is_nil());
    EXPECT_FALSE(empty.is_nil());
    EXPECT_EQ(empty.Size(), 0);
    EXPECT_FALSE(unbounded.is_nil());
    EXPECT_EQ(unbounded.Size(), -1);
    EXPECT_THROW((void)unbounded.Byte(0), fw::OutOfBoundsException);
    EXPECT_THROW((void)nil.Byte(0), fw::NilObjectException);
}

TEST(MemoryBlock, TypedAccessInBothByteOrders)
{
    MemoryBlock block(8);
    block.SetLittleEndian(false);
    block.SetInt32Value(0, 0x01020304);
    EXPECT_EQ(block.Byte(0), 0x01);
    EXPECT_EQ(block.Byte(3), 0x04);
    block.SetLittleEndian(true);
    EXPECT_EQ(block.Int32Value(0), 0x04030201);
    block.SetDoubleValue(0, 7.02);
    EXPECT_DOUBLE_EQ(block.DoubleValue(0), 7.02);
    EXPECT_THROW(block.SetInt32Value(5, 1), fw::OutOfBoundsException);
    EXPECT_THROW((void)block.StringValue(-1, 2), fw::OutOfBoundsException);
}

TEST(MemoryBlock, CopiesShareBytesAndCloneDoesNot)
{
    MemoryBlock a = MemoryBlock::from_string("abcd");
    MemoryBlock shared = a;
    MemoryBlock clone = a.Clone();
    shared.SetByte(0, 'z');
    EXPECT_EQ(a.StringValue(0, 4), "zbcd");
    EXPECT_EQ(clone.StringValue(0, 4), "abcd");
    EXPECT_TRUE(a.same_block(shared));
    EXPECT_FALSE(a.same_block(clone));
    EXPECT_FALSE(a.equal_bytes(clone));
    clone.SetByte(0, 'z');
    EXPECT_TRUE(a.equal_bytes(clone));
}
