#pragma once

#include "framework/files/FileReference.h"

#include <cstdint>
#include <string>
#include <string_view>

// The file problems of a running batch. A file that could not be added goes
// to the batch's unsupported list, with what a probe of the file reads of
// its details and a note that tells why; at the end of the batch it becomes
// a video marked unsupported. Only a file that could not be copied for lack
// of free space (-4) goes to the file problem lists of the report window.
namespace movarn::import {

// The coordinator's problem codes.
inline constexpr std::int32_t kUnexpectedError = -1;
inline constexpr std::int32_t kNotAVideo = -2;
inline constexpr std::int32_t kCoordinatorError = -3;
inline constexpr std::int32_t kNoFreeSpace = -4;
inline constexpr std::int32_t kSkipped = -5;

inline constexpr std::string_view kNoFreeSpaceText = "not enough free space available to copy this file";

// The note of a problem code; empty for codes without one.
[[nodiscard]] std::string get_notes(std::int32_t code);

// Records one problem of the running batch (type: the file's type, unused).
// Opens the batch's unsupported list on its first problem. After a -4 or a
// failed probe, files are no longer probed in this batch. Errors writing
// the list pass to the caller.
void handle_file_error(const fw::FileReference& file, std::int32_t code, std::int32_t type);

// A batch starts: its list is not yet open, the file problem lists are
// emptied and probing is on again.
void start_batch_problems();
// The batch has completed: its unsupported list is closed, ready for reading.
void close_unsupported_file();
// Tells the user (the message window) which files of the batch went to the
// file problem lists, when any did.
void tell_files_not_added();

}
