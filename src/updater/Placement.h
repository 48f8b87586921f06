#pragma once

#include "framework/files/FolderItem.h"

#include <cstdint>
#include <optional>
#include <string>

namespace movarn::updater {

// What the file was when it was queued: a copy must come out the same.
struct QueuedContent {
    std::uint64_t size { 0 };
    std::uint64_t fingerprint { 0 };
};

// Puts a video file into the library's folder the way the library keeps
// its files: a link to it (keep in place), a copy (copy to library) or the
// file itself (move to library). The work comes in steps, so that the
// helper can show which of them it may be killed in, and so that a move is
// complete only once the video's record is written:
// - write: everything that may be interrupted and cleaned up by name (a
//   link, a copy that is not complete until synced and checked);
// - finish: the steps that must not be interrupted (a move's rename);
// - then either commit, once the record is written (a move to another file
//   system removes the original only then), or undo.
// A name already taken on disk is replaced by a free one.
class Placement final {
public:
    Placement(std::int32_t library_type, fw::FolderItem source, fw::FolderItem folder, std::string name,
        std::optional<fw::FolderItem> moving_folder, QueuedContent queued);

    // The name the file will take, free on disk when it answers; false when
    // no name can stand in the folder.
    [[nodiscard]] bool choose_name();
    // Answers false with the reason in error() when the file could not be
    // put into the folder; nothing is left of it then, and the original is
    // untouched. source_changed() tells a copy that came out unlike the file
    // queued (the file changed while it was copied).
    [[nodiscard]] bool write();
    [[nodiscard]] bool finish();
    void commit();
    // Takes back write and finish: removes the link or copy, renames a moved
    // file back to where it was. Answers false when a moved file cannot go
    // back; it then stays at video_file().
    [[nodiscard]] bool undo();

    [[nodiscard]] int error() const { return m_error; }
    [[nodiscard]] bool source_changed() const { return m_source_changed; }
    // The video's file after finish: the original for a link.
    [[nodiscard]] const fw::FolderItem& video_file() const { return m_video_file; }
    // The name in the folder.
    [[nodiscard]] const std::string& name() const { return m_name; }
    // The record names the file in the library and its former place.
    [[nodiscard]] bool moved() const { return m_moved; }

private:
    [[nodiscard]] bool fail();
    [[nodiscard]] bool rename_into_folder(const fw::FolderItem& from);
    [[nodiscard]] bool copy_matches_queued(const std::string& copy) const;

    std::int32_t m_type;
    fw::FolderItem m_source;
    fw::FolderItem m_folder;
    std::string m_name;
    std::optional<fw::FolderItem> m_moving_folder;
    QueuedContent m_queued;
    std::optional<fw::FolderItem> m_copy;     // a complete copy waiting in the moving folder
    bool m_rename_in_place { false };         // a move on one file system
    bool m_placed { false };                  // something of ours stands at the name in the folder
    fw::FolderItem m_video_file;
    bool m_moved { false };
    bool m_source_changed { false };
    int m_error { 0 };
};

}
