#pragma once

#include "library/LibraryClass.h"
#include "store/Settings.h"
#include "store/fakes/StoreServicesTest.h"
#include "support/TestEnvironment.h"

#include <memory>
#include <string>

namespace movarn::test {

// A fresh program context in a temporary home, with fakes for every
// service, and helpers for libraries and their folders.
class LibraryStoreTest : public StoreServicesTest {
protected:
    // Appends a library of that name to LibraryData and answers it.
    std::shared_ptr<library::LibraryClass> add_library(const std::string& name);
    // Makes the library current, as the list of libraries does at start.
    static void make_current(std::size_t index);
    // A media folder with "All Videos" and "Trash" at the path below the
    // home folder, created.
    [[nodiscard]] fw::FolderItem make_media_folder(const std::string& path) const;
    // The item at a path below the home folder.
    [[nodiscard]] fw::FolderItem home_item(const std::string& path) const;

    // Inserts a row before the Trash, as a loaded database holds it, and
    // answers it.
    static std::shared_ptr<model::MovieDatabase> stored_row(const std::string& name, std::int32_t type,
        std::int32_t parent = 0);
    // The fixed rows as a saved library holds them, then the own shared
    // playlist; answers the own shared playlist row.
    static std::shared_ptr<model::MovieDatabase> stored_fixed_rows();

    ScopedHome home;
};

}
