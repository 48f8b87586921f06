#pragma once

#include "import/coordinator/ImportManager.h"
#include "store/ImportServices.h"

namespace movarn::import {

// Answers the store (a library switch waits for a batch) for the
// coordinator; the start-up window installs it beside its ImportManager1.
class RunningImports final : public store::ImportServices {
public:
    explicit RunningImports(const ImportManager& manager) : m_manager(manager) { }
    [[nodiscard]] bool running() const override { return m_manager.running(); }

private:
    const ImportManager& m_manager;
};

}
