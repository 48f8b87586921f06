#pragma once

#include "framework/gui/Canvas.h"
#include "framework/runtime/Event.h"

#include <cstdint>

namespace fw {

// The video player control. For now it holds its settings and declares its
// events; it shows nothing and plays nothing until the player replaces it.
class MoviePlayer : public Canvas {
public:
    bool AutoResize { false };
    bool Border { true };
    bool Speaker { true };
    bool HasStep { true };
    std::int32_t PlayerType { 0 };
    std::int32_t Controller { 0 };
    bool AutoPlay { false };
    bool Looping { false };
    bool Palindrome { false };

    Event<void()> Stop;
    Event<void()> Play;
};

}
