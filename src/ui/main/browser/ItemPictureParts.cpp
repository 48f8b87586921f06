#include "ui/main/browser/ItemPictureParts.h"

#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "ui/artwork/Artwork.h"
#include "ui/main/MainWindowState.h"
#include "util/SystemChecks.h"

namespace movarn::ui {

void draw_thumbnail_shadow(fw::Graphics& g, int x, int y, int width, int height)
{
    const fw::Picture shadow = Variables::IsYosemiteOrNewer(false) ? artwork::ThumbnailShadowImageYosemite()
                                                                   : artwork::ThumbnailShadowImage();
    const int sw = shadow.Width();
    const int sh = shadow.Height();
    g.DrawPicture(shadow, x - 3, y, 4, 4, 0, 1, 4, 4);
    g.DrawPicture(shadow, x - 3, y + 4, 4, height - 5, 0, 5, 4, 1);
    g.DrawPicture(shadow, x - 3, y + height - 1, 6, 5, 0, sh - 5, 6, 5);
    g.DrawPicture(shadow, x + 1, y, width - 2, 1, 7, 1, 1, 1);
    g.DrawPicture(shadow, x + width - 1, y, 4, 4, sw - 4, 1, 4, 4);
    g.DrawPicture(shadow, x + width - 1, y + 4, 4, height - 5, sw - 4, 5, 4, 1);
    g.DrawPicture(shadow, x + width - 3, y + height - 1, 6, 5, sw - 6, sh - 5, 6, 5);
    g.DrawPicture(shadow, x + 3, y + height - 1, width - 6, 5, 7, sh - 5, 1, 5);
}

const fw::Picture& names_overlay(BrowserPicturesState& pictures)
{
    if (!pictures.ShowNamesOverlay) {
        fw::Picture overlay = fw::NewPicture(1, 1, 32);
        overlay.Graphics().SetForeColor(fw::Color {});
        overlay.Graphics().FillRect(0, 0, 1, 1);
        overlay.Mask().Graphics().SetForeColor(fw::grey(150));
        overlay.Mask().Graphics().FillRect(0, 0, 1, 1);
        pictures.ShowNamesOverlay = overlay;
    }
    return pictures.ShowNamesOverlay;
}

const fw::Picture& formats_overlay(BrowserPicturesState& pictures)
{
    if (!pictures.ShowFormatsOverlay) {
        fw::Picture overlay = fw::NewPicture(12, 13, 32);
        overlay.Graphics().SetForeColor(fw::Color {});
        overlay.Graphics().FillRect(0, 0, 12, 13);
        fw::Graphics& mask = overlay.Mask().Graphics();
        mask.SetForeColor(fw::Color { 255, 255, 255 });
        mask.FillRect(0, 0, 12, 13);
        mask.SetForeColor(fw::grey(100));
        mask.FillRoundRect(0, 0, 12, 13, 4, 4);
        pictures.ShowFormatsOverlay = overlay;
    }
    return pictures.ShowFormatsOverlay;
}

}
