#include "framework/text/TextFunctions.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <charconv>
#include <memory>

namespace fw::text {

namespace {

bool is_ascii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The code point starting at offset, and the offset after it.
UChar32 code_point_at(std::string_view text, std::size_t& offset)
{
    UChar32 c = 0;
    auto i = static_cast<int32_t>(offset);
    U8_NEXT(text.data(), i, static_cast<int32_t>(text.size()), c);
    offset = static_cast<std::size_t>(i);
    return c;
}

bool is_white_space(UChar32 c)
{
    return c >= 0 && u_isUWhiteSpace(c);
}

// ASCII text breaks between every two bytes except inside CR LF, which
// saves building a break iterator for the common case.
std::vector<std::size_t> ascii_boundaries(std::string_view text)
{
    std::vector<std::size_t> offsets;
    offsets.reserve(text.size() + 1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i > 0 && text[i] == '\n' && text[i - 1] == '\r')
            continue;
        offsets.push_back(i);
    }
    offsets.push_back(text.size());
    return offsets;
}

struct UTextCloser {
    void operator()(UText* text) const { utext_close(text); }
};

}

std::string Trim(std::string_view text)
{
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t next = begin;
        if (!is_white_space(code_point_at(text, next)))
            break;
        begin = next;
    }
    std::size_t end = begin;
    for (std::size_t offset = begin; offset < text.size();) {
        if (!is_white_space(code_point_at(text, offset)))
            end = offset;
    }
    return std::string(text.substr(begin, end - begin));
}

std::string NthField(std::string_view text, std::string_view separator, long n)
{
    if (n < 1)
        return {};
    if (separator.empty())
        return n == 1 ? std::string(text) : std::string();
    std::size_t start = 0;
    for (long field = 1; field < n; ++field) {
        const std::size_t found = text.find(separator, start);
        if (found == std::string_view::npos)
            return {};
        start = found + separator.size();
    }
    const std::size_t end = text.find(separator, start);
    return std::string(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with)
{
    if (what.empty())
        return std::string(text);
    std::string out;
    std::size_t start = 0;
    for (std::size_t found = text.find(what); found != std::string_view::npos; found = text.find(what, start)) {
        out.append(text.substr(start, found - start));
        out.append(with);
        start = found + what.size();
    }
    out.append(text.substr(start));
    return out;
}

double Val(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    const std::size_t start = i;
    auto digits = [&] {
        const std::size_t from = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        return i - from;
    };
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t mantissa_digits = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissa_digits += digits();
    }
    if (mantissa_digits == 0)
        return 0;
    std::size_t end = i;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (digits() > 0)
            end = i;
    }
    // from_chars takes no leading '+'; skip it.
    std::size_t first = start;
    if (text[first] == '+')
        ++first;
    double value = 0;
    const auto result = std::from_chars(text.data() + first, text.data() + end, value);
    return result.ec == std::errc() ? value : 0;
}

std::vector<std::size_t> character_boundaries(std::string_view text)
{
    if (is_ascii(text))
        return ascii_boundaries(text);

    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UText, UTextCloser> utext(
        utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status));
    std::unique_ptr<icu::BreakIterator> breaks(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    std::vector<std::size_t> offsets;
    if (U_SUCCESS(status)) {
        breaks->setText(utext.get(), status);
    }
    if (U_FAILURE(status)) {
        // Without ICU's rules, fall back to code points.
        for (std::size_t offset = 0; offset < text.size();) {
            offsets.push_back(offset);
            code_point_at(text, offset);
        }
        offsets.push_back(text.size());
        return offsets;
    }
    for (int32_t offset = breaks->first(); offset != icu::BreakIterator::DONE; offset = breaks->next())
        offsets.push_back(static_cast<std::size_t>(offset));
    return offsets;
}

}
