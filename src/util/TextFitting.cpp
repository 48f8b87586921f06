#include "util/TextFitting.h"

#include "framework/base/Exceptions.h"
#include "framework/text/TextFunctions.h"
#include "framework/text/TextMeasure.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace movarn::Variables {

namespace {

constexpr std::string_view kEllipsis = "...";

// A text cut at its character boundaries, computed once per call.
class Characters {
public:
    explicit Characters(std::string_view text)
        : m_text(text)
        , m_offsets(fw::text::character_boundaries(text))
    {
    }

    [[nodiscard]] long count() const { return static_cast<long>(m_offsets.size()) - 1; }

    [[nodiscard]] std::string_view left(long n) const
    {
        return m_text.substr(0, m_offsets[clamp(n)]);
    }

    [[nodiscard]] std::string_view right(long n) const
    {
        return m_text.substr(m_offsets[static_cast<std::size_t>(count()) - clamp(n)]);
    }

private:
    [[nodiscard]] std::size_t clamp(long n) const
    {
        return static_cast<std::size_t>(std::max(0L, std::min(n, count())));
    }

    std::string_view m_text;
    std::vector<std::size_t> m_offsets;
};

fw::TextMeasure& measure(int size, bool bold)
{
    if (!truncator)
        throw fw::NilObjectException("the text measuring surface is missing");
    truncator->SetTextSize(size);
    truncator->SetBold(bold);
    return *truncator;
}

std::string join(std::string_view a, std::string_view b, std::string_view c = {})
{
    std::string out;
    out.reserve(a.size() + b.size() + c.size());
    out.append(a).append(b).append(c);
    return out;
}

// Bisects the count n in [0, high] for which fits(n) last holds: a count
// that fits raises the lower end, one that does not lowers the upper end.
// Answers the count of the last probe, which the caller checks once more.
long bisect(long high, const std::function<bool(long)>& fits)
{
    long low = 0;
    long mid = 0;
    while (low <= high) {
        mid = (low + high) / 2;
        if (fits(mid))
            low = mid + 1;
        else
            high = mid - 1;
    }
    return mid;
}

}

std::string TruncateString(std::string_view text, int width, int size, bool bold)
{
    fw::TextMeasure& g = measure(size, bold);
    if (g.StringWidth(text) <= width)
        return std::string(text);
    const Characters chars(text);
    auto candidate = [&](long n) { return join(chars.left(n), kEllipsis); };
    const long m = bisect(chars.count(), [&](long n) { return g.StringWidth(candidate(n)) < width; });
    return g.StringWidth(candidate(m)) > width ? candidate(m - 1) : candidate(m);
}

std::string TruncateCenterOfString(std::string_view text, int size, int width, bool bold)
{
    fw::TextMeasure& g = measure(size, bold);
    if (g.StringWidth(text) <= width)
        return std::string(text);
    const double half = std::trunc((width - g.StringWidth(kEllipsis)) / 2);
    const Characters chars(text);
    // Head and tail each take what fits into half, independently.
    auto fitted = [&](auto part) {
        const long m = bisect(chars.count(), [&](long n) { return g.StringWidth(part(n)) < half; });
        return g.StringWidth(part(m)) > half ? part(m - 1) : part(m);
    };
    const std::string_view head = fitted([&](long n) { return chars.left(n); });
    const std::string_view tail = fitted([&](long n) { return chars.right(n); });
    return join(head, kEllipsis, tail);
}

std::string TruncateCenterOfStringWithinRect(std::string_view text, int size, bool bold, int wrap_width, int height)
{
    fw::TextMeasure& g = measure(size, bold);
    if (g.StringHeight(text, wrap_width) <= height)
        return std::string(text);
    const Characters chars(text);
    auto candidate = [&](long n) { return join(chars.left(n), kEllipsis, chars.right(n)); };
    const long m = bisect(chars.count() / 2, [&](long n) { return g.StringHeight(candidate(n), wrap_width) < height; });
    return g.StringHeight(candidate(m), wrap_width) > height ? candidate(m - 1) : candidate(m);
}

void TruncateString_ByRef(std::string& text, int height, int wrap_width, int size, bool bold)
{
    fw::TextMeasure& g = measure(size, bold);
    if (g.StringHeight(text, wrap_width) <= height)
        return;
    const Characters chars(text);
    // The probe is longer than the result by " .", so the fitted text keeps
    // that much room on its last line.
    auto probe = [&](long n) { return join(chars.left(n), "... ."); };
    const long m = bisect(chars.count(), [&](long n) { return g.StringHeight(probe(n), wrap_width) < height; });
    const long kept = g.StringHeight(probe(m), wrap_width) > height ? m - 1 : m;
    text = join(chars.left(kept), kEllipsis);
}

std::string GetDimensionString(int width, int height)
{
    if (width == 0 && height == 0)
        return "Unknown";
    return std::to_string(width) + " x " + std::to_string(height);
}

}
