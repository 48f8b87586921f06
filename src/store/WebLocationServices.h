#pragma once

namespace fw {
class FolderItem;
}

namespace movarn::model {
class MovieObject;
}

namespace movarn::store {

// Writing the web-location files of online videos, which the online video
// support provides: the library file lists have the files of a library's
// online videos written into its media folders. Until that support is
// installed nothing is written.
class WebLocationServices {
public:
    virtual ~WebLocationServices() = default;

    // Writes the online video's web-location file into the folder under the
    // video's name, replacing an item of that name; answers whether it did.
    virtual bool create_webloc_file(const model::MovieObject& /*movie*/, const fw::FolderItem& /*folder*/)
    {
        return false;
    }
};

// The implementation in the program context.
[[nodiscard]] WebLocationServices& web_locations();

}
