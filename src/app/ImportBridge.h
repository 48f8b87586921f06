#pragma once

#include "import/coordinator/ImportEventHandlers.h"
#include "import/coordinator/ImportHost.h"
#include "import/coordinator/ImportManager.h"
#include "import/results/ResultsCoordinator.h"

#include <cstdint>

namespace movarn::app {

// Joins the import coordinator to the application of its results: it
// holds the coordinator's event handlers, which reach the results through
// it, and the results ask the running batch through it. The browser's
// cached pictures go through the main window's layout services; the rest
// of the windows' part stays at its defaults until the main window takes
// it.
class ImportBridge final : public import::ImportHost, public import::ResultsCoordinator {
public:
    explicit ImportBridge(import::ImportManager& manager);
    ImportBridge(const ImportBridge&) = delete;
    ImportBridge& operator=(const ImportBridge&) = delete;

    [[nodiscard]] const import::ImportSnapshot& snapshot() const { return m_handlers.snapshot; }

    void process_update_files(bool from_import) override;
    void handle_file_error(const fw::FileReference& file, std::int32_t code, std::int32_t format) override;
    void update_progress() override;
    void release_unsupported_file() override;
    void close_unsupported_file() override;
    void clear_file_errors() override;
    void ClearDrawPictures() override;

    [[nodiscard]] std::int32_t import_source() const override;
    [[nodiscard]] std::int32_t importing_as() const override;
    [[nodiscard]] bool undo_redo_mode() const override;
    [[nodiscard]] bool importing_copy_is_owner() const override;
    [[nodiscard]] bool importing_copy_to_same_library() const override;
    void close_duplicates_file() override;
    void update_files_removed() override;

private:
    // The results read the batch's source from their own state; the
    // handlers' snapshot is where the coordinator reports it.
    void copy_source_to_results() const;

    import::ImportManager& m_manager;
    import::ImportEventHandlers m_handlers;
};

}
