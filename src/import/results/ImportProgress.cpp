#include "import/results/ImportProgress.h"

#include "import/results/ImportWindowServices.h"
#include "import/results/ResultsCoordinator.h"
#include "import/results/ResultsState.h"
#include "model/ModelState.h"

namespace movarn::import {

namespace {

constexpr std::int32_t kSearchForMissingFiles = 5;

std::string counted(std::int64_t count, const std::string& word, std::int64_t plural_of)
{
    return std::to_string(count) + " " + word + (plural_of == 1 ? "" : "s");
}

}

ProgressLines progress_lines(std::int32_t import_source, std::int32_t imported, std::int32_t files,
    std::int32_t found, std::size_t errors)
{
    const auto problems = static_cast<std::int64_t>(errors);
    const std::int64_t added = static_cast<std::int64_t>(imported) + problems;
    if (import_source == kSearchForMissingFiles)
        return { {}, "Found " + counted(found, "file", found) };
    if (files < 0)
        return { std::to_string(imported) + " added, " + counted(problems, "error", problems),
            "Added " + counted(added, "video", added) };
    return { std::to_string(imported) + " of " + std::to_string(files) + " added, " + counted(problems, "error", problems),
        "Added " + std::to_string(added) + " of " + counted(files, "video", files) };
}

void update_progress(std::int32_t imported, std::int32_t files, std::int32_t found)
{
    const ProgressLines lines
        = progress_lines(coordinator().import_source(), imported, files, found, Variables::state().file_errors.size());
    import_window().update_progress(lines.counts, lines.summary);
}

}
