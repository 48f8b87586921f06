#pragma once

#include "import/coordinator/ImportManager.h"
#include "ui/main/adding/AddingImports.h"

namespace movarn::app {

// Adding videos' requests to the start-up window's import coordinator.
class LaunchAddingImports final : public ui::AddingImports {
public:
    explicit LaunchAddingImports(import::ImportManager& manager) : m_manager(manager) { }

    [[nodiscard]] bool running() const override { return m_manager.running(); }
    void prepare_file_filter() override;
    void close_file_filter() override;
    [[nodiscard]] import::ImportFilter* prepared_filter() override { return m_prepared ? &m_manager.filter : nullptr; }
    void import_items(const std::vector<fw::FolderItem>& items, std::int32_t source) override;
    void run() override { m_manager.run(); }

private:
    import::ImportManager& m_manager;
    bool m_prepared { false };
};

}
