#include "ui/main/adding/ImportEngine.h"

#include "framework/base/ProgramContext.h"

namespace movarn::ui {

const import::ImportSnapshot& ImportEngine::snapshot() const
{
    static const import::ImportSnapshot none;
    return none;
}

ImportEngine& import_engine()
{
    return fw::program_context().service<ImportEngine>();
}

}
