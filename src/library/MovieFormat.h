#pragma once

#include <cstdint>
#include <string>

namespace movarn::library {

// One known movie format as a library's format choice lists it: a video
// variant, or the audio variant of a container that holds sound alone.
struct MovieFormat {
    MovieFormat(std::string name, std::string extension, std::int32_t type, std::string mac_type, bool is_video);

    std::string name;
    bool enabled { false };
    bool is_video { false };
    std::int32_t type { 0 };   // the format code
    std::string extension;     // shown beside the name: "(.mov)"
    std::string mac_type;      // four characters
};

}
