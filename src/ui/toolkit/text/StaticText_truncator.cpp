#include "ui/toolkit/text/StaticText_truncator.h"

#include "framework/base/Saturate.h"
#include "util/TextFitting.h"

namespace movarn::ui {

namespace {

// The size the label draws at.
int text_size_of(const fw::FontSpec& font)
{
    return font.size > 0 ? fw::saturating_round<int>(font.size) : fw::default_text_size;
}

}

void StaticText_truncator::set_text(std::string_view full)
{
    const int size = text_size_of(font());
    if (truncate_center)
        SetText(Variables::TruncateCenterOfString(full, size, Width()));
    else
        SetText(Variables::TruncateString(full, Width(), size, font().bold));
}

const std::string& StaticText_truncator::text() const
{
    return Text();
}

}
