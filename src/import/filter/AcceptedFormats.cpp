// The formats the current library's filter accepts.
#include "import/filter/ExtensionGroups.h"
#include "import/filter/FileFilterBuilder.h"
#include "import/filter/ImportFilter.h"
#include "import/filter/MountedVolumes.h"

#include "framework/base/Exceptions.h"
#include "library/LibraryClass.h"
#include "model/ModelState.h"

namespace movarn::import {

FileFilterCache ImportFilter::prepare_accepted_formats()
{
    const auto& library = Variables::state().LibraryCurrent;
    if (!library)
        throw fw::NilObjectException("no current library");
    FileFilterCache plan;
    for (const MountedVolume& volume : searched_volumes())
        plan.scan_drives.emplace_back(volume.name, volume.vrefnum);
    if (library->file_filter)
        FileFilterBuilder::generate_cache(*library->file_filter, plan);

    file_filter_accepted_formats.clear();
    for (const std::int32_t format : kAcceptedFormatOrder) {
        if (plan.format_enabled(format, -1))
            file_filter_accepted_formats.push_back(file_filter_formats()[static_cast<std::size_t>(format)]);
    }
    return plan;
}

void ImportFilter::close_accepted_formats()
{
    file_filter_accepted_formats.clear();
}

std::int32_t ImportFilter::get_type_for_extension(std::string_view extension) const
{
    for (const auto& group : file_filter_accepted_formats) {
        if (group && group->string_exists(extension))
            return group->ID;
    }
    return 0;
}

}
