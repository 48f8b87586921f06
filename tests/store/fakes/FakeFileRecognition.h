#pragma once

#include "framework/text/Text.h"
#include "store/FileRecognitionServices.h"

namespace movarn::test {

// Knows the extensions "mov", "mp4" and "m4v" (letter case ignored).
class FakeFileRecognition final : public store::FileRecognitionServices {
public:
    std::string GetFileName(std::string_view name) const override
    {
        const std::size_t dot = name.rfind('.');
        if (dot == std::string_view::npos)
            return std::string(name);
        const std::string_view extension = name.substr(dot + 1);
        for (const std::string_view known : { "mov", "mp4", "m4v" }) {
            if (fw::text::equals_ci(extension, known))
                return std::string(name.substr(0, dot));
        }
        return std::string(name);
    }
};

}
