#pragma once

#include "FakeHelpers.h"
#include "framework/time/Clock.h"
#include "import/coordinator/ImportManager.h"
#include "import/filter/FilterTreeTest.h"

#include <memory>
#include <string>
#include <vector>

namespace movarn::test {

// The current library, whose folder "Lib" lies on the "Data" volume (its
// "All Videos" and "Trash" made), with its Data folder.
class LibraryOnDataTest : public FilterTreeTest {
protected:
    LibraryOnDataTest();

    // A file of that many bytes below the Data volume; the seed makes its
    // fingerprint differ from other files of the same size.
    fw::FolderItem video(const std::string& path, std::size_t bytes = 30'000, char seed = 'v') const;
    [[nodiscard]] std::string library_folder() const { return root("Data") + "/Lib"; }
    // The library's Data folder (in the program's caches), made.
    [[nodiscard]] std::string data_folder() const;
    [[nodiscard]] std::string job_file() const { return data_folder() + "/Movarn Importing"; }
};

// A coordinator for that library with a manual clock and scripted helpers.
class ImportBatchTest : public LibraryOnDataTest {
protected:
    ImportBatchTest();
    ~ImportBatchTest() override;

    // The job file as a helper maps it.
    [[nodiscard]] import::JobFile helper_view() const;

    // Starts a batch of the source with nothing queued, as if the workers
    // were still finding files.
    void start_batch(std::int32_t source);
    // Appends a decided file to the pending list, as the decision does.
    void queue_pending(const std::string& path, const std::string& free_name, std::uint64_t size = 1000, int format = 1);
    // One tick after the clock moved on by that many milliseconds.
    void tick(int milliseconds = 100);
    void workers_done();

    fw::ManualClock clock;
    fw::ScopedOverride<const fw::Clock> clock_scope { fw::clock_in_use, clock };
    std::shared_ptr<FakeHelpers> helpers = std::make_shared<FakeHelpers>();
    std::unique_ptr<import::ImportManager> manager;

    // What the events brought, in order.
    std::vector<std::string> events;
    struct Completed {
        std::int32_t result, imported, errors;
        bool running_inside;
        bool job_file_inside;
    };
    std::vector<Completed> completed;
    struct Error {
        std::string path;
        std::int32_t code, format;
    };
    std::vector<Error> errors;
    std::vector<std::string> skipped;
    struct Name {
        std::string name;
        bool stalled;
        std::int32_t library, entry;
    };
    std::vector<Name> names;
    struct Progress {
        std::int32_t imported, errors, total, found;
        std::uint64_t done, bytes;
    };
    std::vector<Progress> progress;
};

// Runs the workers of a coordinator that is switched off (no ticks) until
// both have finished, for at most 20 seconds.
void run_workers_to_the_end(import::ImportManager& manager, fw::ManualClock& clock);

}
