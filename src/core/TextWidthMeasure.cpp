#include "core/TextWidthMeasure.h"

#include "framework/base/ProgramContext.h"

namespace movarn::core {

const TextWidthMeasure& text_width_measure()
{
    return fw::program_context().service<TextWidthMeasure>();
}

}
