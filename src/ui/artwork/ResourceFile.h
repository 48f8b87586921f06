#pragma once

#include "framework/gui/MouseCursor.h"
#include "framework/gui/Picture.h"

#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace movarn::artwork {

// The kinds of resource the catalogue looks up by number. Numbers are
// unique within a kind only: picture 171 and cursor 171 are two resources.
enum class ResourceType { Picture, Cursor };

// Where the program's artwork comes from, by resource type and number, in
// the place of an application resource file. Each resource is a function
// that makes it; nothing is made until it is asked for, and each request
// makes it anew (the catalogue keeps what it got).
class ResourceFile {
public:
    using PictureMaker = std::function<fw::Picture()>;
    using CursorMaker = std::function<fw::MouseCursor()>;

    // Replaces what the number held before.
    void add_picture(int id, PictureMaker make);
    void add_cursor(int id, CursorMaker make);

    // Nil when the file holds no picture of that number (or its maker
    // answers nil).
    [[nodiscard]] fw::Picture GetPicture(int id) const;
    [[nodiscard]] std::optional<fw::MouseCursor> GetCursor(int id) const;
    [[nodiscard]] bool contains(ResourceType type, int id) const;

private:
    std::map<int, PictureMaker> m_pictures;
    std::map<int, CursorMaker> m_cursors;
};

}
