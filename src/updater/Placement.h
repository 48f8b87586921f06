#pragma once

#include "framework/files/FolderItem.h"

#include <cstdint>
#include <optional>
#include <string>

namespace movarn::updater {

// Puts a video file into the library's folder the way the library keeps
// its files: a link to it (keep in place), a copy (copy to library) or the
// file itself (move to library). The work comes in two steps, so that the
// helper can show which of them it may be killed in:
// - write: everything that may be interrupted and cleaned up by name (a
//   link, a copy that is not complete until synced);
// - finish: the steps that must not be interrupted (a move's rename, and
//   removing the original once its copy is in place).
// A name already taken on disk is replaced by a free one.
class Placement final {
public:
    Placement(std::int32_t library_type, fw::FolderItem source, fw::FolderItem folder, std::string name,
        std::optional<fw::FolderItem> moving_folder);

    // Answers false with the reason in error() when the file could not be
    // put into the folder; nothing is left of it then, and the original is
    // untouched.
    [[nodiscard]] bool write();
    [[nodiscard]] bool finish();
    // Removes the link or copy again; a file that has moved stays where it
    // is now.
    void undo();

    [[nodiscard]] int error() const { return m_error; }
    // The video's file after finish: the original for a link.
    [[nodiscard]] const fw::FolderItem& video_file() const { return m_video_file; }
    // The name in the folder.
    [[nodiscard]] const std::string& name() const { return m_name; }
    [[nodiscard]] bool moved() const { return m_moved; }

private:
    [[nodiscard]] bool choose_free_name();
    [[nodiscard]] bool fail();
    [[nodiscard]] bool rename_into_folder(const fw::FolderItem& from);

    std::int32_t m_type;
    fw::FolderItem m_source;
    fw::FolderItem m_folder;
    std::string m_name;
    std::optional<fw::FolderItem> m_moving_folder;
    std::optional<fw::FolderItem> m_copy;     // a complete copy waiting in the moving folder
    bool m_rename_in_place { false };         // a move on one file system
    fw::FolderItem m_video_file;
    bool m_moved { false };
    int m_error { 0 };
};

}
