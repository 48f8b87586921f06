#include "library/MovieFormat.h"

#include <utility>

namespace movarn::library {

MovieFormat::MovieFormat(std::string name, std::string extension, std::int32_t type, std::string mac_type, bool is_video)
    : name(std::move(name))
    , is_video(is_video)
    , type(type)
    , extension(std::move(extension))
    , mac_type(std::move(mac_type))
{
}

}
