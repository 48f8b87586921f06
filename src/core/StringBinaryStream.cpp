#include "core/StringBinaryStream.h"

#include "core/ProgramFolder.h"
#include "framework/base/Log.h"
#include "framework/base/Random.h"
#include "framework/base/Saturate.h"
#include "framework/files/SpecialFolder.h"
#include "framework/text/Text.h"
#include "framework/text/TextEncoding.h"

#include <cerrno>

namespace movarn::core {

namespace {

constexpr std::int32_t kNoEncoding = -1;
constexpr int kTemporaryNameTries = 10;

std::uint64_t fill_for(std::uint64_t length)
{
    return (4 - length % 4) % 4;
}

fw::FolderItem temporary_folder()
{
    try {
        fw::FolderItem program = program_folder();
        if (program.Exists()) {
            if (auto temp = program.Child("Temp")) {
                if (!temp->Exists())
                    temp->CreateAsFolder();
                if (temp->Directory())
                    return *temp;
            }
        }
    } catch (const fw::RuntimeException& error) {
        fw::log(fw::LogLevel::Debug, "movarn.core", std::string("no Temp folder: ") + error.what());
    }
    return fw::SpecialFolder::Temporary();
}

}

StringBinaryStreamException::StringBinaryStreamException()
    : fw::RuntimeException(-123, "the data ends before the item being read")
{
}

StringBinaryStream::StringBinaryStream(const fw::FolderItem* file, std::int32_t mode)
{
    open(file, mode);
}

StringBinaryStream::StringBinaryStream()
{
    const fw::FolderItem folder = temporary_folder();
    int failed_tries = 0;
    while (failed_tries < kTemporaryNameTries) {
        const auto number = fw::saturating_round<std::int64_t>(fw::random().Number() * 1000000.0);
        auto candidate = folder.Child("Movarn Main " + std::to_string(number));
        if (!candidate) {
            ++failed_tries;
            continue;
        }
        // Created exclusively, so that two streams can never share a name.
        auto created = fw::BinaryStream::create_file(candidate->NativePath(), fw::BinaryStream::Create::Exclusive);
        if (!created && errno == EEXIST)
            continue;
        if (!created) {
            ++failed_tries;
            continue;
        }
        type = Create;
        temp_path = std::move(*candidate);
        adopt(std::move(created));
        return;
    }
}

StringBinaryStream::StringBinaryStream(std::string_view bytes)
{
    type = Read;
    adopt(std::make_unique<fw::BinaryStream>(bytes));
}

StringBinaryStream::~StringBinaryStream()
{
    StringBinaryStream::close();
}

void StringBinaryStream::open(const fw::FolderItem* file, std::int32_t mode)
{
    type = mode;
    switch (mode) {
    case Create:
        if (!file)
            throw fw::NilObjectException("StringBinaryStream: no file to create");
        adopt(fw::FolderItem(*file).CreateBinaryFile("TEXT"));
        break;
    case Read:
        if (file && file->Exists())
            adopt(fw::FolderItem(*file).OpenAsBinaryFile(false));
        break;
    case ReadWrite:
        if (!file)
            throw fw::NilObjectException("StringBinaryStream: no file to open");
        adopt(fw::FolderItem(*file).OpenAsBinaryFile(true));
        break;
    default:
        break;
    }
}

void StringBinaryStream::adopt(std::unique_ptr<fw::BinaryStream> opened)
{
    stream = std::move(opened);
    if (!stream)
        return;
    file_size = stream->Length();
    stream->SetLittleEndian(false);
}

void StringBinaryStream::close()
{
    if (stream)
        stream->Close();
    if (temp_path && temp_path->Exists())
        temp_path->Delete();
}

void StringBinaryStream::throw_without_file()
{
    throw fw::NilObjectException("StringBinaryStream without a file");
}

std::uint64_t StringBinaryStream::bytes_before_end() const
{
    const std::uint64_t position = checked().Position();
    return position < file_size ? file_size - position : 0;
}

void StringBinaryStream::writeString(std::string_view text)
{
    if (text.empty()) {
        checked().WriteInt32(kNoEncoding);
    } else {
        checked().WriteInt32(fw::kEncodingUTF8.base);
        checked().WriteInt32(fw::kEncodingUTF8.variant);
        checked().WriteInt32(fw::kEncodingUTF8.format);
    }
    checked().WriteInt32(static_cast<std::int32_t>(text.size()));
    checked().Write(text);
    static constexpr char zeros[4] {};
    checked().Write(std::string_view(zeros, fill_for(text.size())));
}

std::int32_t StringBinaryStream::read_string_header(std::int32_t& base, std::int32_t& variant, std::int32_t& format)
{
    base = checked().ReadInt32();
    if (base >= 0) {
        variant = checked().ReadInt32();
        format = checked().ReadInt32();
    }
    if (checked().Position() >= file_size)
        throw StringBinaryStreamException();
    const std::int32_t length = checked().ReadInt32();
    if (length < 0 || static_cast<std::uint64_t>(length) > bytes_before_end())
        throw StringBinaryStreamException();
    return length;
}

std::string StringBinaryStream::readString()
{
    std::int32_t base = kNoEncoding, variant = 0, format = 0;
    const std::int32_t length = read_string_header(base, variant, format);
    std::string bytes = checked().Read(static_cast<std::uint64_t>(length));
    checked().SetPosition(checked().Position() + fill_for(static_cast<std::uint64_t>(length)));
    // Text stored without an encoding is UTF-8 when it is valid UTF-8, and
    // otherwise MacRoman, the encoding such text had on the Mac: in memory
    // every string is UTF-8, as the writer then says.
    if (base < 0)
        return fw::text::is_valid_utf8(bytes) ? bytes : fw::to_utf8(bytes, fw::kEncodingMacRoman);
    return fw::into_utf8(std::move(bytes), { base, variant, format });
}

void StringBinaryStream::skipString()
{
    std::int32_t base = kNoEncoding, variant = 0, format = 0;
    const std::int32_t length = read_string_header(base, variant, format);
    const auto n = static_cast<std::uint64_t>(length);
    checked().SetPosition(checked().Position() + n + fill_for(n));
}

bool StringBinaryStream::canReadString()
{
    const std::uint64_t start = checked().Position();
    if (start >= file_size)
        return false;
    if (checked().ReadInt32() >= 0)
        checked().SetPosition(checked().Position() + 8);
    if (checked().Position() >= file_size) {
        checked().SetPosition(start);
        return false;
    }
    const std::int32_t length = checked().ReadInt32();
    const bool fits = length >= 0 && static_cast<std::uint64_t>(length) <= bytes_before_end();
    checked().SetPosition(start);
    return fits;
}

void StringBinaryStream::writeBooleanByte(bool value)
{
    checked().WriteUInt8(value ? 1 : 0);
}

bool StringBinaryStream::readBooleanByte()
{
    return checked().ReadUInt8() != 0;
}

std::string StringBinaryStream::stringValue(std::uint64_t start, std::uint64_t length)
{
    checked().SetPosition(start);
    return checked().Read(length & 0xFFFFFFFFu);
}

void StringBinaryStream::writeMemoryBlock(const fw::MemoryBlock& block)
{
    if (block.is_nil() || block.Size() < 0) {
        checked().WriteInt32(0);
        return;
    }
    const auto bytes = block.bytes();
    checked().WriteInt32(static_cast<std::int32_t>(bytes.size()));
    checked().write_bytes(bytes.data(), bytes.size());
}

fw::MemoryBlock StringBinaryStream::readMemoryBlock()
{
    const std::int32_t size = checked().ReadInt32();
    if (size <= 0)
        return {};
    if (static_cast<std::uint64_t>(size) > bytes_before_end()) {
        checked().SetPosition(file_size);
        return {};
    }
    fw::MemoryBlock block(size);
    checked().read_into(block.mutable_bytes().data(), static_cast<std::uint64_t>(size));
    return block;
}

}
