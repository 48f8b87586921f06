#include "app/InstanceClaim.h"

#include "core/ProgramFolder.h"
#include "framework/gui/DesktopApplication.h"

#include <iostream>

namespace movarn::app {

fw::FolderItem instance_lock_file()
{
    return fw::FolderItem(core::program_folder().NativePath() + "/Movarn.lock");
}

InstanceClaim claim_program_instance(int argc, char** argv)
{
    auto claim = fw::SingleInstance::claim(instance_lock_file(), fw::DesktopApplication::documents_in_arguments(argc, argv));
    switch (claim.outcome) {
    case fw::SingleInstance::Outcome::First:
        return { std::move(claim.instance), std::nullopt };
    case fw::SingleInstance::Outcome::HandedOver:
        return { nullptr, 0 };
    case fw::SingleInstance::Outcome::NoAnswer:
        std::cerr << "movarn: Movarn is running but does not answer; the documents were not opened\n";
        return { nullptr, 1 };
    case fw::SingleInstance::Outcome::TooMany:
        std::cerr << "movarn: too many documents to hand to the running Movarn\n";
        return { nullptr, 1 };
    }
    return { nullptr, 1 };
}

}
