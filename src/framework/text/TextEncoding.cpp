#include "framework/text/TextEncoding.h"

#include "framework/text/Text.h"

#include <unicode/ucnv.h>
#include <unicode/unistr.h>

#include <memory>

namespace fw {

namespace {

constexpr std::int32_t kBaseUnicode = 0x100;
constexpr std::int32_t kFormatUTF16 = 0;
constexpr std::int32_t kFormatUTF8 = 2;
constexpr std::int32_t kFormatUTF32 = 3;

// The Mac text encoding bases this program has met in stored files, and the
// converter that reads each one.
const char* converter_name(const TextEncoding& encoding)
{
    if (encoding.base == kBaseUnicode) {
        switch (encoding.format) {
        case kFormatUTF16: return "UTF-16BE";
        case kFormatUTF32: return "UTF-32BE";
        default: return "UTF-8";
        }
    }
    switch (encoding.base) {
    case 0x0000: return "macintosh";          // MacRoman
    case 0x0001: return "Shift_JIS";          // MacJapanese
    case 0x0002: return "Big5";               // MacChineseTrad
    case 0x0003: return "EUC-KR";             // MacKorean
    case 0x0007: return "x-mac-cyrillic";
    case 0x0019: return "GB2312";             // MacChineseSimp
    case 0x001D: return "x-mac-centraleurroman";
    case 0x0201: return "ISO-8859-1";
    case 0x0202: return "ISO-8859-2";
    case 0x0205: return "ISO-8859-5";
    case 0x020F: return "ISO-8859-15";
    case 0x0500: return "windows-1252";
    case 0x0501: return "windows-1250";
    case 0x0502: return "windows-1251";
    case 0x0600: return "US-ASCII";
    case 0x0A01: return "Shift_JIS";
    case 0x0A02: return "KOI8-R";
    case 0x0920: return "EUC-JP";
    default: return "macintosh";
    }
}

bool is_utf8(const TextEncoding& encoding)
{
    return encoding.base == kBaseUnicode && encoding.format == kFormatUTF8;
}

}

std::string into_utf8(std::string bytes, const TextEncoding& encoding)
{
    if (is_utf8(encoding) && text::is_valid_utf8(bytes))
        return bytes;
    return to_utf8(std::string_view(bytes), encoding);
}

std::string to_utf8(std::string_view bytes, const TextEncoding& encoding)
{
    if (is_utf8(encoding) && text::is_valid_utf8(bytes))
        return std::string(bytes);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UConverter, decltype(&ucnv_close)> converter(ucnv_open(converter_name(encoding), &status), &ucnv_close);
    if (U_FAILURE(status)) {
        status = U_ZERO_ERROR;
        converter.reset(ucnv_open("macintosh", &status));
        if (U_FAILURE(status))
            return {};
    }
    icu::UnicodeString text(bytes.data(), static_cast<int32_t>(bytes.size()), converter.get(), status);
    if (U_FAILURE(status))
        return {};
    std::string out;
    text.toUTF8String(out);
    return out;
}

}
