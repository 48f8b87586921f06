#include "model/ProgramState.h"

namespace movarn::model {

namespace {

// The designed module globals live here and nowhere else: the state of the
// innermost ScopedProgramState, or a default one for code that runs outside
// any (it is made on first use and lives until exit).
ProgramState* s_installed = nullptr;

}

ProgramState& program_state()
{
    if (s_installed == nullptr) {
        static ProgramState s_default;
        return s_default;
    }
    return *s_installed;
}

ScopedProgramState::ScopedProgramState()
    : m_state(std::make_unique<ProgramState>())
    , m_previous(s_installed)
{
    s_installed = m_state.get();
}

ScopedProgramState::~ScopedProgramState()
{
    s_installed = m_previous;
}

}
