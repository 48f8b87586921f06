#pragma once

#include "framework/base/Exceptions.h"
#include "framework/files/FolderItem.h"
#include "framework/io/BinaryStream.h"
#include "framework/io/MemoryBlock.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace movarn::core {

// The data ends before the item being read (error number -123). Loaders
// catch it and treat the file as damaged.
class StringBinaryStreamException : public fw::RuntimeException {
public:
    StringBinaryStreamException();
};

// The program's file stream: big-endian numbers on the wrapped framework
// stream, plus the program's encodings of booleans, text strings (encoding
// triple, length, bytes, fill to four) and memory blocks (length, bytes).
// String reads are guarded against running past file_size, the length at the
// moment of opening.
//
// Open modes: 0 create (replacing a file of that name), 1 read, 2 read and
// write. Callers test stream before any other call.
class StringBinaryStream {
public:
    enum Mode : std::int32_t { Create = 0, Read = 1, ReadWrite = 2 };

    // file may be null: in read mode that leaves the stream without a file,
    // in the other modes it raises NilObjectException.
    StringBinaryStream(const fw::FolderItem* file, std::int32_t mode);
    StringBinaryStream(const fw::FolderItem& file, std::int32_t mode) : StringBinaryStream(&file, mode) { }
    // A new temporary file "Movarn Main N" in the program folder's "Temp"
    // folder (or the system's), deleted by close.
    StringBinaryStream();
    // Reads bytes held in memory, such as a message payload (mode 1).
    explicit StringBinaryStream(std::string_view bytes);
    virtual ~StringBinaryStream();
    StringBinaryStream(const StringBinaryStream&) = delete;
    StringBinaryStream& operator=(const StringBinaryStream&) = delete;

    virtual void close();

    void writeString(std::string_view text);
    // Text is answered as UTF-8, whatever encoding it was stored in; text
    // stored without one is taken as UTF-8 when valid, else as MacRoman.
    [[nodiscard]] std::string readString();
    void skipString();
    [[nodiscard]] bool canReadString();
    void writeBooleanByte(bool value);
    [[nodiscard]] bool readBooleanByte();
    // length bytes from start, with no end test; the position ends after them.
    [[nodiscard]] std::string stringValue(std::uint64_t start, std::uint64_t length);
    void writeMemoryBlock(const fw::MemoryBlock& block);
    // Nil when the block is empty or runs past the end.
    [[nodiscard]] fw::MemoryBlock readMemoryBlock();

    std::unique_ptr<fw::BinaryStream> stream;
    std::int32_t type { 0 };
    std::uint64_t file_size { 0 };
    std::optional<fw::FolderItem> temp_path;

protected:
    // The wrapped stream; raises NilObjectException when there is none.
    [[nodiscard]] fw::BinaryStream& checked() const
    {
        if (!stream)
            throw_without_file();
        return *stream;
    }
    // The stream's byte count left before file_size (0 at or past it).
    [[nodiscard]] std::uint64_t bytes_before_end() const;

private:
    [[noreturn]] static void throw_without_file();
    void open(const fw::FolderItem* file, std::int32_t mode);
    void adopt(std::unique_ptr<fw::BinaryStream> opened);
    // Reads the encoding fields and the length of a string, raising when the
    // text would run past the end. Answers the length; base < 0 means none.
    std::int32_t read_string_header(std::int32_t& base, std::int32_t& variant, std::int32_t& format);
};

}
