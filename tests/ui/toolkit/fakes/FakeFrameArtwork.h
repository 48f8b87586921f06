#pragma once

#include "framework/gui/Color.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "ui/artwork/Catalogue.h"
#include "ui/artwork/CatalogueTable.h"
#include "ui/artwork/ResourceFile.h"

#include <memory>

namespace movarn::test {

// Frame artwork in plain colours for the artwork catalogue of the current
// program context: the active strip blue, the inactive one grey, 9 by 6
// pixels each. The end masks show their piece whole but for a hidden 3 by
// 2 pixel corner (the left end's top left, the right end's top right); the
// middle mask shows its piece three quarters, so that where each piece
// lands can be told from the opacity.
struct FakeFrameArtwork {
    static inline const fw::Color active = fw::RGB(40, 90, 200);
    static inline const fw::Color inactive = fw::RGB(170, 170, 170);
    static constexpr int middle_mask_grey = 64;

    static void install()
    {
        using artwork::PictureName;
        auto file = std::make_shared<artwork::ResourceFile>();
        const auto add = [&](PictureName name, artwork::ResourceFile::PictureMaker make) {
            file->add_picture(artwork::resource_id(name), std::move(make));
        };
        add(PictureName::UnifiedTopImageYosemite, [] { return filled(active); });
        add(PictureName::UnifiedTopDisabledYosemite, [] { return filled(inactive); });
        add(PictureName::UnifiedTopLeftMask, [] { return mask(0, 0); });
        add(PictureName::UnifiedTopMask, [] { return mask(middle_mask_grey, -1); });
        add(PictureName::UnifiedTopRightMask, [] { return mask(0, 6); });
        add(PictureName::ResizeWidgetNoneYosemite, [] { return filled(active); });
        add(PictureName::ResizeWidgetNoneDisabledYosemite, [] { return filled(inactive); });
        add(PictureName::ResizeWidgetMask, [] { return mask(0, -1); });
        artwork::catalogue().SetResourceFile(file);
    }

private:
    static fw::Picture filled(fw::Color color)
    {
        fw::Picture picture(9, 6);
        picture.Graphics().SetForeColor(color);
        picture.Graphics().FillRect(0, 0, 9, 6);
        return picture;
    }

    // The grey level throughout but for a white (hidden) corner three
    // columns wide from x.
    static fw::Picture mask(int grey, int hidden_corner_x)
    {
        fw::Picture picture(9, 6);
        picture.Graphics().SetForeColor(fw::RGB(grey, grey, grey));
        picture.Graphics().FillRect(0, 0, 9, 6);
        if (hidden_corner_x >= 0) {
            picture.Graphics().SetForeColor(fw::RGB(255, 255, 255));
            picture.Graphics().FillRect(hidden_corner_x, 0, 3, 2);
        }
        return picture;
    }
};

}
