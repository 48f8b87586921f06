#pragma once

#include "framework/files/FileReference.h"

#include <cstdint>

namespace movarn::import {

// What the host's import handlers ask of the windows and of the result
// application; the start-up window installs it. Every answer defaults to
// nothing happening.
class ImportHost {
public:
    virtual ~ImportHost() = default;

    // The import results: apply the ended batch to the library; record a
    // failed file; refresh the progress texts.
    virtual void process_update_files(bool /*from_import*/) { }
    virtual void handle_file_error(const fw::FileReference& /*file*/, std::int32_t /*code*/, std::int32_t /*format*/) { }
    virtual void update_progress() { }
    // The list of unsupported files the result application writes during a
    // batch: let go at a batch start, closed whole at its end.
    virtual void release_unsupported_file() { }
    virtual void close_unsupported_file() { }
    // Empties the program-wide file problem lists.
    virtual void clear_file_errors() { }
    // Tells the user which files the ended batch could not add, if any.
    virtual void tell_files_not_added() { }

    // The main window.
    [[nodiscard]] virtual bool player_shown() const { return false; }
    virtual void GoToList() { }
    virtual void ClearDrawPictures() { }
    // The browser canvas takes the keyboard focus.
    virtual void focus_browser() { }
    // The progress sheet.
    [[nodiscard]] virtual bool import_window_open() const { return false; }
    virtual void show_import_window() { }
    virtual void close_import_window() { }
    virtual void update_import_window_file_name() { }
    // The file problem window.
    [[nodiscard]] virtual bool file_error_window_open() const { return false; }
    virtual void focus_file_error_window() { }
    // Makes sure the current library's media folder can be reached (asking
    // the user to find a missing library; LibraryNotFoundException when they
    // give up).
    virtual void reach_media_folder() { }
};

}
