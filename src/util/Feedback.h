#pragma once

#include "framework/files/FolderItem.h"

namespace movarn::Variables {

// The Send Feedback command: when the feedback program is installed beside
// the program, deletes the crash report and starts it. Without the feedback
// program nothing happens and the crash report stays. A failure beeps.
void MenuSendFeedback();

// The feedback program, "Movarn Feedback" beside the program's executable;
// it may not be installed.
[[nodiscard]] fw::FolderItem feedback_program();

// The same with the two files given.
void send_feedback(const fw::FolderItem& crash_report, const fw::FolderItem& feedback_program);

}
