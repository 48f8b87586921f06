#pragma once

#include "framework/gui/MouseCursor.h"
#include "framework/gui/Picture.h"
#include "ui/artwork/Catalogue.h"

#include <string>
#include <vector>

namespace movarn::test {

// Pictures laid out for a person to judge: each over a checkerboard (so
// transparency shows), at its own size and, when small, three times
// enlarged, with its name above it.
class ContactSheet {
public:
    ContactSheet(std::string title, int width);

    void add_section(const std::string& heading);
    void add(const std::string& name, const fw::Picture& picture);
    // The finished sheet.
    [[nodiscard]] fw::Picture picture() const;

private:
    struct Cell {
        std::string name;
        fw::Picture picture;
        bool heading { false };
    };

    std::string m_title;
    int m_width;
    std::vector<Cell> m_cells;
};

// Which sheet a picture belongs on: the graphite appearance, the disabled
// or inactive look, or the active look (with every mask).
enum class SheetLook { Active, Inactive, Graphite };
[[nodiscard]] SheetLook sheet_look(std::string_view name);

// The picture as its users show it: with the mask they draw into it, where
// they draw one (ArtworkPairs.h); otherwise as the catalogue hands it out.
[[nodiscard]] fw::Picture as_shown(artwork::Catalogue& catalogue, artwork::PictureName name);

// The picture of a cursor: its own picture, or a note of the desktop shape.
[[nodiscard]] fw::Picture cursor_picture(const fw::MouseCursor& cursor);

}
