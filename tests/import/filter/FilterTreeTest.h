#pragma once

#include "framework/base/Replaceable.h"
#include "framework/files/Volume.h"
#include "import/filter/FolderWalkFilter.h"
#include "import/filter/ImportFilter.h"
#include "library/FileFilter.h"
#include "library/LibraryClass.h"
#include "store/fakes/LibraryStoreTest.h"
#include "support/TestEnvironment.h"

#include <memory>
#include <string>
#include <vector>

namespace movarn::test {

// Two volumes of folders made for the test, and the current library whose
// filter the import prepares: "Sys", a Linux system (usr, etc, home, opt,
// var), and "Data", a volume of videos. The volume table holds them (and the
// skipped "/home"), so colon paths begin with their names.
class FilterTreeTest : public LibraryStoreTest {
protected:
    FilterTreeTest();

    // Creates the file (and its folders) on a volume, with that many bytes.
    fw::FolderItem make_file(const std::string& volume, const std::string& path, std::size_t bytes = 1) const;
    fw::FolderItem make_folder(const std::string& volume, const std::string& path) const;
    [[nodiscard]] fw::FolderItem item(const std::string& volume, const std::string& path) const;
    [[nodiscard]] std::string root(const std::string& volume) const;

    // A rule from a short text: "13/3 Data:Movies:", "1/1 trailer",
    // "10/7 100", "2/20 10 20" (num and num2), "10/7 2 GB".
    [[nodiscard]] static model::SmartDataClass rule(const std::string& text);
    // Makes the filter of the current library and prepares it.
    void use_filter(std::int32_t any, const std::vector<std::string>& rules, bool enable_rules = true);

    // The facts of a file as the import sets them: states to work out,
    // paths checked, the depth given or -2.
    [[nodiscard]] import::FileFilterFacts facts_of(const fw::FolderItem& file, bool known_depth) const;

    TempDir disks;
    fw::FixedVolumeTable volumes { std::vector<fw::VolumeEntry>() };
    fw::ScopedOverride<const fw::VolumeTable> table { fw::volume_table_in_use, volumes };
    std::shared_ptr<library::LibraryClass> current;
    import::ImportFilter prepared;
    import::FolderWalkFilter walk;
};

}
