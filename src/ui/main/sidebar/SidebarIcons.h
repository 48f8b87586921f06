#pragma once

#include "framework/gui/Picture.h"

#include <vector>

namespace movarn::ui {

// The sidebar's grey and white forms of the row pictures. A row's kind is
// told by the identity of its picture, compared with the artwork
// catalogue's row pictures. The grey forms are grey 112 in the shape of
// their grey mask artwork, made once by build(); the selected row's white
// form is one white picture whose mask takes the white mask of the row
// picture being drawn.
class SidebarIcons {
public:
    static constexpr int grey_level = 112;

    // Makes the grey forms and GraySelectedIcon from the artwork.
    void build();

    // The grey form of a row picture, or the picture itself when it is no
    // row picture of the program (or build has not run).
    [[nodiscard]] fw::Picture replaceRowPicture(const fw::Picture& picture) const;
    // GraySelectedIcon with the white mask of the row picture in its mask; a
    // picture without a white mask leaves the mask as it was.
    [[nodiscard]] fw::Picture selected_picture(const fw::Picture& picture);
    // DisclosureSelected (made on first use) in the shape of the triangle.
    [[nodiscard]] fw::Picture selected_triangle(const fw::Picture& triangle);

    fw::Picture GraySelectedIcon;
    fw::Picture DisclosureSelected;

private:
    struct Kind {
        fw::Picture icon;
        fw::Picture grey;
        fw::Picture white_mask;
    };
    [[nodiscard]] const Kind* kind_of(const fw::Picture& picture) const;

    std::vector<Kind> m_kinds;
};

}
