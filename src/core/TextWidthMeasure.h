#pragma once

#include <cstdint>
#include <string_view>

namespace movarn::core {

// Measures text the way the completion menus draw it (the framework's
// default font at a size, plain or bold), in pixels. The windowing layer
// installs the real measure at start-up; until then every text measures 0.
class TextWidthMeasure {
public:
    virtual ~TextWidthMeasure() = default;
    [[nodiscard]] virtual double string_width(std::string_view text, std::int32_t text_size, bool bold) const = 0;
};

// The measure in use.
[[nodiscard]] const TextWidthMeasure& text_width_measure();
// Installs a measure (not owned; it must live until replaced); nullptr puts
// back the one that measures 0.
void set_text_width_measure(const TextWidthMeasure* measure);

// Installs a measure for the lifetime of this object (tests), then puts the
// previous one back.
class ScopedTextWidthMeasure final {
public:
    explicit ScopedTextWidthMeasure(const TextWidthMeasure& measure);
    ~ScopedTextWidthMeasure();
    ScopedTextWidthMeasure(const ScopedTextWidthMeasure&) = delete;
    ScopedTextWidthMeasure& operator=(const ScopedTextWidthMeasure&) = delete;

private:
    const TextWidthMeasure* m_previous;
};

}
