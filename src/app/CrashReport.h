#pragma once

#include "framework/files/FolderItem.h"

#include <exception>
#include <string>

// The report an unhandled error leaves in the program folder,
// ".crash_report.txt", one part per line: the kind of error, its message,
// the program's version, then the call stack where the error was made,
// innermost first. The Send Feedback command deletes it again.
namespace movarn::app {

inline constexpr std::string_view kCrashReportName = ".crash_report.txt";

// The report's text, each line ended by a line feed. The kind is
// "OutOfBounds", "NilObject" or "Unknown Error (<number>)"; line breaks in
// the message become blanks.
[[nodiscard]] std::string crash_report_text(const std::exception_ptr& error);

// Replaces the report in the folder, making the folder when it is missing;
// answers whether the report was written whole.
bool write_crash_report(const fw::FolderItem& program_folder, const std::string& text);

}
