#include "drawing/ReflectionPicture.h"

#include "drawing/DrawingState.h"

#include "framework/base/Exceptions.h"
#include "framework/base/Log.h"
#include "framework/base/Saturate.h"
#include "framework/gui/Graphics.h"
#include "framework/image/SmoothScale.h"

#include <cmath>

namespace movarn::Variables {

namespace {

constexpr double kFit = 500;
constexpr double kFirstGrey = 150;
constexpr double kGreyStep = 0.8;

fw::Picture make_reflection(const fw::Picture& cover)
{
    double factor = kFit / cover.Width();
    if (factor * cover.Height() > kFit)
        factor = kFit / cover.Height();
    const int width = fw::saturating_round<int>(cover.Width() * factor);
    const int height = fw::saturating_round<int>(factor * cover.Height());
    const fw::Picture scaled = fw::SmoothScaled(cover, width, height);

    fw::Picture reflection = fw::NewPicture(width, height);
    fw::Graphics& mask = reflection.Mask().Graphics();
    mask.SetForeColor(fw::grey(255));
    mask.FillRect(0, 0, width, height);
    // Row i shows the scaled cover's row height - 1 - i; the grey of its
    // mask grows by 0.8 a row (accumulated) until it reaches 255.
    double grey = kFirstGrey;
    for (int row = 0; row < height; ++row) {
        reflection.Graphics().DrawPicture(scaled, 0, row, width, 1, 0, height - 1 - row, width, 1);
        mask.SetForeColor(fw::grey(fw::saturating_cast<int>(grey)));
        mask.FillRect(0, row, width, 1);
        if (grey >= 255)
            break;
        grey += kGreyStep;
    }
    return reflection;
}

}

void GenerateReflectionPic(const fw::Picture& cover)
{
    fw::Picture& ReflectionPicCover = drawing().ReflectionPicCover;
    fw::Picture& ReflectionPic = drawing().ReflectionPic;
    ReflectionPicCover = fw::Picture();
    ReflectionPic = fw::Picture();
    if (!cover || cover.Width() < 1 || cover.Height() < 1)
        return;
    ReflectionPicCover = cover;
    try {
        ReflectionPic = make_reflection(cover);
    } catch (const fw::RuntimeException& e) {
        fw::log(fw::LogLevel::Warn, "movarn.util", std::string("cannot make the cover's reflection: ") + e.what());
        ReflectionPicCover = fw::Picture();
        ReflectionPic = fw::Picture();
    }
}

}
