#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The layout of the job file "Movarn Importing", which the program and its
// import helpers map into memory. Every integer is in the host's byte order.
//
// Header, 64 bytes: queue_command, insert_index and take_index (Int16) at 0,
// 2 and 4; "MvJb" at 8; the version (UInt16) at 12, the slot count (UInt16)
// at 14 and the slot size (UInt32) at 16; the batch's target (Int16: 0 the
// library's "All Videos", 1 its "Trash") at 20; the batch's start (Int64
// nanoseconds since 1970, the wall clock) at 24; the name of the batch's
// moving folder in the library's folder (UInt8 byte count, then UTF-8, at
// most 30 bytes; 0 for none) at 32; zeros up to 64. Slot i follows at
// 64 + slot size × i; the slots form a ring.
namespace movarn::import::job {

inline constexpr std::size_t kHeaderSize = 64;
inline constexpr std::size_t kQueueCommandOffset = 0;
inline constexpr std::size_t kInsertIndexOffset = 2;
inline constexpr std::size_t kTakeIndexOffset = 4;
inline constexpr std::size_t kMagicOffset = 8;
inline constexpr std::size_t kVersionOffset = 12;
inline constexpr std::size_t kSlotCountOffset = 14;
inline constexpr std::size_t kSlotSizeOffset = 16;
inline constexpr std::size_t kTargetOffset = 20;
inline constexpr std::size_t kBatchStartOffset = 24;
inline constexpr std::size_t kMovingFolderLengthOffset = 32;
inline constexpr std::size_t kMovingFolderOffset = 33;
inline constexpr std::size_t kMaxMovingFolderBytes = 30;

inline constexpr std::array<char, 4> kMagic { 'M', 'v', 'J', 'b' };
// Version 2 names files by path; an earlier layout held 80-byte Mac file
// references that cannot name a Linux file.
inline constexpr std::uint16_t kVersion = 2;
inline constexpr std::uint16_t kSlotCount = 40;
inline constexpr std::uint32_t kSlotSize = 4'608;
inline constexpr std::size_t kFileSize = kHeaderSize + std::size_t { kSlotCount } * kSlotSize;

[[nodiscard]] constexpr std::size_t slot_offset(int index)
{
    return kHeaderSize + kSlotSize * static_cast<std::size_t>(index);
}

// Within a slot. Bytes 0 to 79 hold the file's identity (device, inode,
// size, modification seconds and nanoseconds: UInt64 each) and zeros.
inline constexpr std::size_t kIdentityOffset = 0;
inline constexpr std::size_t kFileReferenceSize = 80;
inline constexpr std::size_t kFileHashOffset = 80;
inline constexpr std::size_t kStatusOffset = 88;
// While queued: Int16 name number, UInt8 type and extension, Int8 name cut.
inline constexpr std::size_t kNameNumberOffset = 90;
inline constexpr std::size_t kTypeAndExtensionOffset = 92;
inline constexpr std::size_t kNameCutOffset = 93;
// Once taken: the helper's process id (Int32) over bytes 90 to 93.
inline constexpr std::size_t kUpdaterPidOffset = 90;
inline constexpr std::size_t kSourceLibraryOffset = 94;
inline constexpr std::size_t kSourceEntryOffset = 96;
// UInt16 byte counts, then UTF-8 without a terminator.
inline constexpr std::size_t kPathLengthOffset = 100;
inline constexpr std::size_t kPathOffset = 102;
inline constexpr std::size_t kMaxPathBytes = 4'096;
// The free name; once a helper writes into the library (status 3 and 4),
// the name it puts the file under there.
inline constexpr std::size_t kFreeNameLengthOffset = 4'198;
inline constexpr std::size_t kFreeNameOffset = 4'200;
inline constexpr std::size_t kMaxFreeNameBytes = 255;

// What the program puts in the file-reference bytes of a slot it has made
// but not filled.
inline constexpr std::byte kUnfilledReferenceByte { 0x20 };

}

// A slot's status.
namespace movarn::import::slot_status {

inline constexpr std::int16_t kFree = 0;         // free, or queued and not yet taken
inline constexpr std::int16_t kReading = 1;      // taken; a helper reads the file
inline constexpr std::int16_t kImported = 2;
inline constexpr std::int16_t kWriting = 3;      // a helper holds the write semaphore and writes into the library
inline constexpr std::int16_t kFinishing = 4;    // a helper is in steps that must not be interrupted (still holding it)
// Failures: the file is not the one queued (or reading it took too long);
// nothing of it decodes; the helper ended holding the slot (the program's
// own code, never found in a slot); it could not be copied into the library.
inline constexpr std::int16_t kFileChanged = -1;
inline constexpr std::int16_t kNothingDecodes = -2;
inline constexpr std::int16_t kUpdaterEnded = -3;
inline constexpr std::int16_t kNotCopied = -4;

}
