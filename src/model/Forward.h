#pragma once

// Pictures belong to the drawing layer of the framework; the model only holds
// them (std::shared_ptr<fw::Picture>), so it builds without any toolkit.
namespace fw {
class Picture;
}

namespace movarn::model {
class FileLocation;
class ListBoxHeading;
class MovieDatabase;
class MovieObject;
class SmartDataClass;
}
