#pragma once

#include "framework/files/FolderItem.h"
#include "framework/runtime/NamedSemaphore.h"

#include <optional>
#include <string>

namespace movarn::import {

// What the program does after it ended a helper in the middle of a file.

// The write semaphore anew, free: a helper killed while writing (status 3)
// took it with it. Answers why it cannot be made (the semaphore then nil),
// empty when it was made.
[[nodiscard]] std::string make_write_semaphore_anew(std::optional<fw::NamedSemaphore>& semaphore, const std::string& name);

// Removes the copy or thumbnail the helper left at that name in the folder,
// only when it was made at or after the moment (wall-clock seconds, the
// batch's start): an older file there is someone else's and stays.
void remove_partial_file(const std::optional<fw::FolderItem>& folder, const std::string& name, double since);

}
