#include "framework/text/Text.h"

#include <cstring>

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace fw::text {

namespace {

icu::UnicodeString from_utf8(std::string_view text)
{
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string to_utf8(const icu::UnicodeString& text)
{
    std::string out;
    text.toUTF8String(out);
    return out;
}

bool is_ascii(std::string_view text)
{
    for (unsigned char c : text) {
        if (c >= 0x80)
            return false;
    }
    return true;
}

char ascii_fold(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

int sign(int value)
{
    return (value > 0) - (value < 0);
}

// Compares the digit runs starting at a[i] and b[j] by value and moves both
// indexes past them. Answers 0 when the values are equal.
int compare_digit_runs(const icu::UnicodeString& a, int32_t& i, const icu::UnicodeString& b, int32_t& j)
{
    auto skip_zeros = [](const icu::UnicodeString& s, int32_t& k) {
        while (k < s.length() && u_charDigitValue(s.char32At(k)) == 0)
            k = s.moveIndex32(k, 1);
    };
    auto run_end = [](const icu::UnicodeString& s, int32_t k) {
        while (k < s.length() && u_isdigit(s.char32At(k)))
            k = s.moveIndex32(k, 1);
        return k;
    };
    skip_zeros(a, i);
    skip_zeros(b, j);
    const int32_t a_end = run_end(a, i);
    const int32_t b_end = run_end(b, j);
    const int32_t a_digits = a.countChar32(i, a_end - i);
    const int32_t b_digits = b.countChar32(j, b_end - j);
    int result = sign(a_digits - b_digits);
    while (result == 0 && i < a_end) {
        result = sign(u_charDigitValue(a.char32At(i)) - u_charDigitValue(b.char32At(j)));
        i = a.moveIndex32(i, 1);
        j = b.moveIndex32(j, 1);
    }
    i = a_end;
    j = b_end;
    return result;
}

}

std::string fold_case(std::string_view text)
{
    if (is_ascii(text)) {
        std::string out(text);
        for (auto& c : out)
            c = ascii_fold(c);
        return out;
    }
    return to_utf8(from_utf8(text).foldCase());
}

bool contains_folded(std::string_view text, std::string_view folded_part)
{
    if (!is_ascii(text))
        return fold_case(text).find(folded_part) != std::string::npos;
    // Folded ASCII text is ASCII: it holds no other byte, so the part is
    // compared byte for byte with the text's letters folded.
    if (folded_part.size() > text.size())
        return false;
    const std::size_t last_start = text.size() - folded_part.size();
    for (std::size_t start = 0; start <= last_start; ++start) {
        std::size_t k = 0;
        while (k < folded_part.size() && ascii_fold(text[start + k]) == folded_part[k])
            ++k;
        if (k == folded_part.size())
            return true;
    }
    return false;
}

std::string lowercase(std::string_view text)
{
    return to_utf8(from_utf8(text).toLower());
}

std::string uppercase(std::string_view text)
{
    return to_utf8(from_utf8(text).toUpper());
}

int compare_ci(std::string_view a, std::string_view b)
{
    if (is_ascii(a) && is_ascii(b)) {
        const std::size_t n = std::min(a.size(), b.size());
        for (std::size_t k = 0; k < n; ++k) {
            const char x = ascii_fold(a[k]);
            const char y = ascii_fold(b[k]);
            if (x != y)
                return static_cast<unsigned char>(x) < static_cast<unsigned char>(y) ? -1 : 1;
        }
        return sign(static_cast<int>(a.size() > b.size()) - static_cast<int>(a.size() < b.size()));
    }
    // UTF-8 byte order is code point order.
    return sign(fold_case(a).compare(fold_case(b)));
}

bool equals_ci(std::string_view a, std::string_view b)
{
    if (a.size() == b.size() && a == b)
        return true;
    return compare_ci(a, b) == 0;
}

int compare_with_options(std::string_view a_text, std::string_view b_text, std::uint32_t options)
{
    icu::UnicodeString a = from_utf8(a_text);
    icu::UnicodeString b = from_utf8(b_text);
    if (options & CompareNonliteral) {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
        if (U_SUCCESS(status)) {
            a = nfd->normalize(a, status);
            b = nfd->normalize(b, status);
        }
    }
    if (options & CompareCaseInsensitive) {
        a.foldCase();
        b.foldCase();
    }
    const bool numeric = options & CompareNumerically;
    int32_t i = 0;
    int32_t j = 0;
    while (i < a.length() && j < b.length()) {
        if (numeric && u_isdigit(a.char32At(i)) && u_isdigit(b.char32At(j))) {
            if (const int result = compare_digit_runs(a, i, b, j))
                return result;
            continue;
        }
        const char16_t x = a.charAt(i);
        const char16_t y = b.charAt(j);
        if (x != y)
            return x < y ? -1 : 1;
        ++i;
        ++j;
    }
    return sign(static_cast<int>(i < a.length()) - static_cast<int>(j < b.length()));
}


namespace {

// The byte length of the longest beginning of whole characters for which
// fits(characters, utf16 units, bytes) holds.
template<typename Fits>
std::size_t prefix_bytes(std::string_view text, Fits fits)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    std::size_t characters = 0;
    std::size_t units = 0;
    int32_t k = 0;
    while (k < length) {
        int32_t next = k;
        UChar32 c;
        U8_NEXT(bytes, next, length, c);
        const std::size_t next_units = units + ((c > 0xFFFF) ? 2 : 1);
        if (!fits(characters + 1, next_units, static_cast<std::size_t>(next)))
            break;
        ++characters;
        units = next_units;
        k = next;
    }
    return static_cast<std::size_t>(k);
}

}

std::size_t character_count(std::string_view text)
{
    std::size_t count = 0;
    prefix_bytes(text, [&count](std::size_t characters, std::size_t, std::size_t) {
        count = characters;
        return true;
    });
    return count;
}

std::string_view left_characters(std::string_view text, std::size_t count)
{
    return text.substr(0, prefix_bytes(text, [count](std::size_t characters, std::size_t, std::size_t) {
        return characters <= count;
    }));
}

std::string_view left_bytes(std::string_view text, std::size_t max_bytes)
{
    return text.substr(0, prefix_bytes(text, [max_bytes](std::size_t, std::size_t, std::size_t bytes) {
        return bytes <= max_bytes;
    }));
}

std::string_view left_utf16_units(std::string_view text, std::size_t max_units)
{
    return text.substr(0, prefix_bytes(text, [max_units](std::size_t, std::size_t units, std::size_t) {
        return units <= max_units;
    }));
}

std::size_t utf16_length(std::string_view text)
{
    std::size_t length = 0;
    prefix_bytes(text, [&length](std::size_t, std::size_t units, std::size_t) {
        length = units;
        return true;
    });
    return length;
}

bool is_valid_utf8(std::string_view text)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    // Most stored text is ASCII: pass over it eight bytes at a time.
    int32_t k = 0;
    for (; k + 8 <= length; k += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + k, sizeof word);
        if (word & 0x8080808080808080u)
            break;
    }
    while (k < length) {
        UChar32 c;
        U8_NEXT(bytes, k, length, c);
        if (c < 0)
            return false;
    }
    return true;
}

}
