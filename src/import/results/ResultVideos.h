#pragma once

#include "import/exchange/ResultRecords.h"
#include "model/Forward.h"

#include <memory>

namespace movarn::import {

// The video of a file record of a result file: its details as read, the
// author, album, genre and keyword texts waiting to be linked to the
// library's lists, and the name to show: the title without a known file
// extension, else the file's name without one, with the record's display
// number (a track) in front when it is above 0 ("7. Intro").
[[nodiscard]] std::shared_ptr<model::MovieObject> video_of_file_record(const FileRecord& record);

}
