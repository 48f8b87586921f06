#include "core/ProgramFolder.h"

#include "framework/files/SpecialFolder.h"

namespace movarn::core {

fw::FolderItem program_folder()
{
    return *fw::SpecialFolder::ApplicationSupport().Child("Movarn");
}

}
