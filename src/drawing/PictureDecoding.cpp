#include "drawing/PictureDecoding.h"

#include "framework/gui/Picture.h"

#include <cstdint>
#include <span>

namespace movarn::drawing {

std::shared_ptr<fw::Picture> PictureDecoding::StringtoPicture(std::string_view bytes,
    std::string_view /*mime_type*/) const
{
    // The reader knows the format by its content, whatever type was named.
    const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    fw::Result<fw::Picture> picture = fw::Picture::FromData(data);
    if (!picture.ok())
        return nullptr;
    return std::make_shared<fw::Picture>(picture.value());
}

}
