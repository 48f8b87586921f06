#include "util/TextFitting.h"

#include "core/TextWidthMeasure.h"
#include "framework/text/TextFunctions.h"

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

// The measure at one size and weight.
class Measure {
public:
    Measure(int size, bool bold)
        : m_measure(core::text_width_measure())
        , m_size(size)
        , m_bold(bold)
    {
    }

    [[nodiscard]] double width(std::string_view text) const { return m_measure.string_width(text, m_size, m_bold); }
    [[nodiscard]] double height(std::string_view text, int wrap_width) const
    {
        return m_measure.string_height(text, m_size, m_bold, wrap_width);
    }

private:
    const core::TextWidthMeasure& m_measure;
    std::int32_t m_size;
    bool m_bold;
};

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
    const Measure g(size, bold);
    if (g.width(text) <= width)
        return std::string(text);
    const Characters chars(text);
    auto candidate = [&](long n) { return join(chars.left(n), kEllipsis); };
    const long m = bisect(chars.count(), [&](long n) { return g.width(candidate(n)) < width; });
    return g.width(candidate(m)) > width ? candidate(m - 1) : candidate(m);
}

std::string TruncateCenterOfString(std::string_view text, int size, int width, bool bold)
{
    const Measure g(size, bold);
    if (g.width(text) <= width)
        return std::string(text);
    const double half = std::trunc((width - g.width(kEllipsis)) / 2);
    const Characters chars(text);
    // Head and tail each take what fits into half, independently.
    auto fitted = [&](auto part) {
        const long m = bisect(chars.count(), [&](long n) { return g.width(part(n)) < half; });
        return g.width(part(m)) > half ? part(m - 1) : part(m);
    };
    const std::string_view head = fitted([&](long n) { return chars.left(n); });
    const std::string_view tail = fitted([&](long n) { return chars.right(n); });
    return join(head, kEllipsis, tail);
}

std::string TruncateCenterOfStringWithinRect(std::string_view text, int size, bool bold, int wrap_width, int height)
{
    const Measure g(size, bold);
    if (g.height(text, wrap_width) <= height)
        return std::string(text);
    const Characters chars(text);
    auto candidate = [&](long n) { return join(chars.left(n), kEllipsis, chars.right(n)); };
    const long m = bisect(chars.count() / 2, [&](long n) { return g.height(candidate(n), wrap_width) < height; });
    return g.height(candidate(m), wrap_width) > height ? candidate(m - 1) : candidate(m);
}

void TruncateString_ByRef(std::string& text, int height, int wrap_width, int size, bool bold)
{
    const Measure g(size, bold);
    if (g.height(text, wrap_width) <= height)
        return;
    const Characters chars(text);
    // The probe is longer than the result by " .", so the fitted text keeps
    // that much room on its last line.
    auto probe = [&](long n) { return join(chars.left(n), "... ."); };
    const long m = bisect(chars.count(), [&](long n) { return g.height(probe(n), wrap_width) < height; });
    const long kept = g.height(probe(m), wrap_width) > height ? m - 1 : m;
    text = join(chars.left(kept), kEllipsis);
}

std::string GetDimensionString(int width, int height)
{
    if (width == 0 && height == 0)
        return "Unknown";
    return std::to_string(width) + " x " + std::to_string(height);
}

}
