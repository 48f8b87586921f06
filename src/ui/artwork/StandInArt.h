#pragma once

#include "ui/artwork/ResourceFile.h"

#include <memory>

namespace movarn::artwork {

// The program's artwork: every picture and cursor of the catalogue, drawn
// by the program itself at the first request (flat light controls with the
// desktop's accent, symbols for the tool bar and the sidebar, the program
// icon). Making the file draws nothing yet.
[[nodiscard]] std::shared_ptr<const ResourceFile> stand_in_resources();

}
