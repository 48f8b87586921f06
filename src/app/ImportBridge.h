#pragma once

#include "import/coordinator/ImportEventHandlers.h"
#include "import/coordinator/ImportHost.h"
#include "import/coordinator/ImportManager.h"
#include "import/results/ResultsCoordinator.h"
#include "ui/main/adding/ImportEngine.h"
#include "ui/main/shell/OverlayTasks.h"

#include <cstdint>
#include <vector>

namespace movarn::app {

// Joins the import coordinator to the application of its results and to
// the main window: it holds the coordinator's event handlers, which reach
// the results, the progress sheet and the window through it; the results
// ask the running batch through it; the main window queues and starts
// imports through it, and the overlay's "Stop" and "Skip Video" reach the
// coordinator through it.
class ImportBridge final : public import::ImportHost,
                           public import::ResultsCoordinator,
                           public ui::ImportEngine,
                           public ui::OverlayTasks {
public:
    explicit ImportBridge(import::ImportManager& manager);
    ImportBridge(const ImportBridge&) = delete;
    ImportBridge& operator=(const ImportBridge&) = delete;

    void process_update_files(bool from_import) override;
    void handle_file_error(const fw::FileReference& file, std::int32_t code, std::int32_t format) override;
    void update_progress() override;
    void release_unsupported_file() override;
    void close_unsupported_file() override;
    void clear_file_errors() override;
    void tell_files_not_added() override;
    void ClearDrawPictures() override;

    // The main window's part of the host.
    [[nodiscard]] bool import_window_open() const override;
    void show_import_window() override;
    void close_import_window() override;
    void update_import_window_file_name() override;
    void focus_browser() override;

    [[nodiscard]] bool running() const override;
    void prepare_file_filter() override;
    void close_file_filter() override;
    [[nodiscard]] import::ImportFilter* prepared_filter() override { return m_filter_prepared ? &m_manager.filter : nullptr; }
    void import_items(const std::vector<fw::FolderItem>& items, std::int32_t source) override;
    void import_item(const fw::FolderItem& item, std::int32_t source) override;
    void run() override;
    [[nodiscard]] const import::ImportSnapshot& snapshot() const override { return m_handlers.snapshot; }

    void import_cancel() override;
    void import_skip() override;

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
    bool m_filter_prepared { false };
};

}
