#include "core/TextWidthMeasure.h"

#include <atomic>

namespace movarn::core {

namespace {

class ZeroWidthMeasure final : public TextWidthMeasure {
public:
    [[nodiscard]] double string_width(std::string_view, std::int32_t, bool) const override { return 0; }
};

const ZeroWidthMeasure g_zero_measure;
std::atomic<const TextWidthMeasure*> g_measure { nullptr };

}

const TextWidthMeasure& text_width_measure()
{
    const TextWidthMeasure* installed = g_measure.load(std::memory_order_acquire);
    return installed ? *installed : g_zero_measure;
}

void set_text_width_measure(const TextWidthMeasure* measure)
{
    g_measure.store(measure, std::memory_order_release);
}

ScopedTextWidthMeasure::ScopedTextWidthMeasure(const TextWidthMeasure& measure)
    : m_previous(g_measure.exchange(&measure))
{
}

ScopedTextWidthMeasure::~ScopedTextWidthMeasure()
{
    g_measure.store(m_previous);
}

}
