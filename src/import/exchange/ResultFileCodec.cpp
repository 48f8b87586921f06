#include "import/exchange/ResultFileCodec.h"

#include "framework/base/Saturate.h"
#include "framework/io/ByteOrder.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string_view>

namespace movarn::import {

namespace {

// The reader's offset: 2^31 - 9000.
constexpr std::int64_t kDateOffset = 2'147'474'648;
constexpr std::int64_t kEarliestDate = -9'000;
constexpr std::int64_t kLatestDate = 4'294'958'295;
constexpr std::int64_t kDaylightHour = 3'600;
constexpr std::uint8_t kTrashBit = 0x80;
constexpr std::uint8_t kLibraryNumberBits = 0x7f;

class BigEndianOut final {
public:
    template<typename T>
    void put(T value)
    {
        const std::size_t at = m_bytes.size();
        m_bytes.resize(at + sizeof(T));
        fw::store_ordered(m_bytes.data() + at, value, false);
    }
    void put_bytes(std::span<const std::uint8_t> bytes) { m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end()); }
    void put_text(std::string_view text)
    {
        put(static_cast<std::int32_t>(text.size()));
        put_bytes({ reinterpret_cast<const std::uint8_t*>(text.data()), text.size() });
    }
    [[nodiscard]] std::vector<std::uint8_t> take() { return std::move(m_bytes); }

private:
    std::vector<std::uint8_t> m_bytes;
};

// Reads past the end give zeros and empty texts and mark the reading cut.
class BigEndianIn final {
public:
    explicit BigEndianIn(std::span<const std::uint8_t> bytes) : m_bytes(bytes) { }

    [[nodiscard]] bool at_end() const { return m_position >= m_bytes.size(); }
    [[nodiscard]] bool cut() const { return m_cut; }

    template<typename T>
    T get()
    {
        std::uint8_t bytes[sizeof(T)] {};
        take_into(bytes, sizeof(T));
        return fw::load_ordered<T>(bytes, false);
    }
    std::vector<std::uint8_t> get_bytes(std::int64_t count)
    {
        if (count <= 0)
            return {};
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::min<std::int64_t>(count, left())));
        take_into(bytes.data(), bytes.size());
        if (static_cast<std::uint64_t>(count) > bytes.size())
            m_cut = true;
        return bytes;
    }
    std::string get_text()
    {
        const auto bytes = get_bytes(get<std::int32_t>());
        return std::string(bytes.begin(), bytes.end());
    }

private:
    [[nodiscard]] std::size_t left() const { return m_bytes.size() - std::min(m_position, m_bytes.size()); }
    void take_into(std::uint8_t* to, std::size_t count)
    {
        const std::size_t available = std::min(count, left());
        std::copy_n(m_bytes.data() + m_position, available, to);
        m_position += available;
        if (available < count)
            m_cut = true;
    }

    std::span<const std::uint8_t> m_bytes;
    std::size_t m_position { 0 };
    bool m_cut { false };
};

bool has_six_texts(std::int32_t version)
{
    return version >= 2;
}

bool has_display_number(std::int32_t version)
{
    return version >= 3;
}

bool has_reference_path(std::int32_t version)
{
    return version >= 4;
}

void put_header(BigEndianOut& out, std::uint8_t flags, const RecordHeader& header, std::int32_t version)
{
    out.put(flags);
    out.put_text(header.name);
    if (has_reference_path(version))
        out.put_text(header.previous_import_path);
    else
        out.put_bytes(header.previous_import_fs_ref);
    out.put(static_cast<std::int8_t>(header.moved ? 1 : 0));
}

RecordHeader get_header(BigEndianIn& in, std::int32_t version)
{
    RecordHeader header;
    header.name = in.get_text();
    if (has_reference_path(version)) {
        header.previous_import_path = in.get_text();
    } else {
        const auto reference = in.get_bytes(header.previous_import_fs_ref.size());
        std::copy(reference.begin(), reference.end(), header.previous_import_fs_ref.begin());
    }
    header.moved = in.get<std::int8_t>() == 1;
    return header;
}

void put_texts(BigEndianOut& out, const RecordTexts& texts, std::int32_t version)
{
    for (const std::string* text : { &texts.author, &texts.album, &texts.genre, &texts.notes })
        out.put_text(*text);
    if (has_six_texts(version)) {
        out.put_text(texts.keywords);
        out.put_text(texts.title);
    }
}

RecordTexts get_texts(BigEndianIn& in, std::int32_t version)
{
    RecordTexts texts;
    for (std::string* text : { &texts.author, &texts.album, &texts.genre, &texts.notes })
        *text = in.get_text();
    if (has_six_texts(version)) {
        texts.keywords = in.get_text();
        texts.title = in.get_text();
    }
    return texts;
}

void put_record(BigEndianOut& out, const FileRecord& record, std::int32_t version, bool daylight)
{
    put_header(out, 0, record.header, version);
    if (record.header.moved)
        out.put_text(record.previous_name);
    out.put(encode_result_date(record.date, daylight));
    out.put(record.size);
    out.put(record.time);
    out.put(record.width);
    out.put(record.height);
    out.put(encode_result_date(record.date_added, daylight));
    out.put(record.hash);
    if (has_display_number(version))
        out.put(record.display_number);
    put_texts(out, record.texts, version);
    out.put_text(record.path);
    out.put(record.type);
    out.put(static_cast<std::uint8_t>(record.is_protected ? 1 : 0));
    out.put(static_cast<std::int32_t>(record.alias.size()));
    out.put_bytes(record.alias);
}

FileRecord get_file_record(BigEndianIn& in, RecordHeader header, std::int32_t version, bool daylight)
{
    FileRecord record;
    record.header = std::move(header);
    if (record.header.moved)
        record.previous_name = in.get_text();
    record.date = decode_result_date(in.get<std::uint32_t>(), daylight);
    record.size = in.get<std::uint64_t>();
    record.time = in.get<std::int32_t>();
    record.width = in.get<std::int32_t>();
    record.height = in.get<std::int32_t>();
    record.date_added = decode_result_date(in.get<std::uint32_t>(), daylight);
    record.hash = in.get<std::uint64_t>();
    if (has_display_number(version))
        record.display_number = in.get<std::uint32_t>();
    record.texts = get_texts(in, version);
    record.path = in.get_text();
    record.type = in.get<std::int8_t>();
    record.is_protected = in.get<std::uint8_t>() == 1;
    record.alias = in.get_bytes(in.get<std::int32_t>());
    return record;
}

void put_record(BigEndianOut& out, const LibraryVideoRecord& record, std::int32_t version)
{
    const auto flags = static_cast<std::uint8_t>((record.library_number & kLibraryNumberBits) | (record.in_trash ? kTrashBit : 0));
    put_header(out, flags, record.header, version);
    out.put(record.save_to_index);
    out.put(record.source_position);
    out.put_text(record.file_name);
    out.put(static_cast<std::int32_t>(record.alias.size()));
    if (!record.alias.empty()) {
        out.put_bytes(record.alias);
        out.put_text(record.path);
    }
    if (version == 0) {
        out.put(record.width);
        out.put(record.height);
        out.put(record.time);
        out.put(record.size);
        out.put(record.hash);
        out.put(record.type);
    }
}

LibraryVideoRecord get_library_video_record(BigEndianIn& in, std::uint8_t flags, RecordHeader header, std::int32_t version)
{
    LibraryVideoRecord record;
    record.library_number = flags & kLibraryNumberBits;
    record.in_trash = (flags & kTrashBit) != 0;
    record.header = std::move(header);
    record.save_to_index = in.get<std::int32_t>();
    record.source_position = in.get<std::int32_t>();
    record.file_name = in.get_text();
    const auto alias_size = in.get<std::int32_t>();
    if (alias_size > 0) {
        record.alias = in.get_bytes(alias_size);
        record.path = in.get_text();
    }
    if (version == 0) {
        record.width = in.get<std::int32_t>();
        record.height = in.get<std::int32_t>();
        record.time = in.get<double>();
        record.size = in.get<double>();
        record.hash = in.get<std::uint64_t>();
        record.type = in.get<std::int8_t>();
    }
    return record;
}

}

std::uint32_t encode_result_date(const fw::Date& date, bool daylight)
{
    const auto seconds = fw::saturating_cast<std::int64_t>(std::floor(date.TotalSeconds()))
        - (daylight ? kDaylightHour : 0);
    const std::int64_t held = std::clamp(seconds, kEarliestDate, kLatestDate);
    // Twice the offset wraps to 2^32 - 18000.
    return static_cast<std::uint32_t>(held + 18'000);
}

fw::Date decode_result_date(std::uint32_t bits, bool daylight)
{
    const auto signed_bits = std::bit_cast<std::int32_t>(static_cast<std::uint32_t>(bits + static_cast<std::uint32_t>(kDateOffset)));
    return fw::Date::from_total_seconds(static_cast<double>(signed_bits) + static_cast<double>(kDateOffset)
        + (daylight ? static_cast<double>(kDaylightHour) : 0.0));
}

std::vector<std::uint8_t> encode_result_version(std::int32_t version)
{
    BigEndianOut out;
    out.put(version);
    return out.take();
}

std::vector<std::uint8_t> encode_result_record(const ResultRecord& record, std::int32_t version, bool daylight)
{
    BigEndianOut out;
    if (const auto* file = std::get_if<FileRecord>(&record))
        put_record(out, *file, version, daylight);
    else
        put_record(out, std::get<LibraryVideoRecord>(record), version);
    return out.take();
}

ResultFileContents decode_result_file(std::span<const std::uint8_t> bytes, bool daylight)
{
    BigEndianIn in(bytes);
    ResultFileContents contents;
    if (in.at_end())
        return contents;
    contents.version = in.get<std::int32_t>();
    while (!in.at_end()) {
        const auto flags = in.get<std::uint8_t>();
        RecordHeader header = get_header(in, contents.version);
        if ((flags & kLibraryNumberBits) == 0)
            contents.records.emplace_back(get_file_record(in, std::move(header), contents.version, daylight));
        else
            contents.records.emplace_back(get_library_video_record(in, flags, std::move(header), contents.version));
    }
    contents.cut_short = in.cut();
    return contents;
}

}
