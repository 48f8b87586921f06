#pragma once

#include "framework/files/FolderItem.h"

#include <vector>

namespace movarn::app {

// Where the files given to the program go (on its command line, or by a
// later start of it): the code that adds videos installs its own in the
// program context, which finds the libraries that hold the files and shows,
// switches or imports; until then the files are kept in items, where the
// main window takes them once it is ready.
class OpenDocument_LibraryClass {
public:
    virtual ~OpenDocument_LibraryClass() = default;

    virtual void open_from_finder(const std::vector<fw::FolderItem>& files)
    {
        items.insert(items.end(), files.begin(), files.end());
    }

    std::vector<fw::FolderItem> items;
};

// The implementation in the program context.
[[nodiscard]] OpenDocument_LibraryClass& opened_documents();

}
