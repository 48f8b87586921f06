#include "util/Feedback.h"

#include "core/ProgramFolder.h"
#include "framework/launch/Executable.h"
#include "framework/launch/LaunchServices.h"
#include "util/ApplicationHost.h"

#include <filesystem>

namespace movarn::Variables {

void MenuSendFeedback()
{
    const fw::FolderItem crash_report((std::filesystem::path(core::program_folder().NativePath()) / ".crash_report.txt").string());
    send_feedback(crash_report, feedback_program());
}

fw::FolderItem feedback_program()
{
    const std::filesystem::path executable(fw::ExecutableFile().NativePath());
    return fw::FolderItem((executable.parent_path() / "Movarn Feedback").string());
}

void send_feedback(const fw::FolderItem& crash_report, const fw::FolderItem& feedback_program)
{
    if (!feedback_program.Exists())
        return;
    fw::FolderItem report = crash_report;
    if ((report.Exists() && !report.Delete()) || !fw::launch_services().Launch(feedback_program))
        application_host().Beep();
}

}
