#include "model/CellRecords.h"

#include "framework/time/Clock.h"

namespace movarn::model {

InlineEditRect::InlineEditRect(std::int32_t heading_, std::int32_t align_, std::int32_t size_, bool bold_,
    std::int32_t left_, std::int32_t top_, std::int32_t width_, std::int32_t height_, std::int32_t max_width_,
    std::int32_t max_height_)
    : left(left_)
    , top(top_)
    , width(width_)
    , height(height_)
    , max_width(max_width_)
    , max_height(max_height_)
    , bold(bold_)
    , size(size_)
    , align(align_)
    , heading(heading_)
{
}

MousePoint::MousePoint(std::int32_t x_, std::int32_t y_)
    : x(x_)
    , y(y_)
    , time(fw::Microseconds() / 1e6)
{
}

}
