#pragma once

#include "library/LibraryClass.h"
#include "model/fakes/FakeServices.h"
#include "store/Settings.h"
#include "support/TestEnvironment.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace movarn::test {

class FakeApplication final : public model::ApplicationServices {
public:
    bool crashing() const override { return is_crashing; }
    void Beep() override { ++beeps; }

    bool is_crashing { false };
    int beeps { 0 };
};

// Answers the scripted choices in turn, then cancels; records what it was
// asked to show.
class FakeOpenPanel final : public model::OpenPanelServices {
public:
    std::vector<fw::FolderItem> showDialog(const model::OpenPanelOptions& options) override;

    std::deque<fw::FolderItem> choices;
    std::vector<model::OpenPanelOptions> shown;
};

class FakeMessages final : public model::MessageServices {
public:
    void ShowMessage(std::string_view key, std::string_view file_name) override
    {
        shown.push_back(std::string(key) + "|" + std::string(file_name));
    }

    // Each message, as "key|file name".
    std::vector<std::string> shown;
};

class FakeImports final : public model::ImportServices {
public:
    bool running() const override { return is_running; }

    bool is_running { false };
};

// A fresh program state in a temporary home, with fakes for every service,
// and helpers for libraries and their folders.
class LibraryStoreTest : public ModelTest {
protected:
    LibraryStoreTest();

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
    store::ScopedStoreState store_state;
    std::shared_ptr<FakeApplication> application { std::make_shared<FakeApplication>() };
    std::shared_ptr<FakeOpenPanel> open_panel { std::make_shared<FakeOpenPanel>() };
    std::shared_ptr<FakeMessages> messages { std::make_shared<FakeMessages>() };
    std::shared_ptr<FakeImports> imports { std::make_shared<FakeImports>() };
};

}
