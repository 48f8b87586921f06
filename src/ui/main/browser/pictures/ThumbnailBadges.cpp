#include "ui/main/browser/pictures/ThumbnailBadges.h"

#include "framework/gui/Graphics.h"
#include "ui/main/MainWindowState.h"
#include "ui/main/browser/pictures/ThumbnailCellGeometry.h"

namespace movarn::ui {

namespace {

constexpr int kBadgeWidth = 12;
constexpr int kBadgeHeight = 13;
constexpr int kCap = 5;

fw::Picture white_rounded_badge()
{
    fw::Picture badge = fw::NewPicture(kBadgeWidth, kBadgeHeight);
    badge.Graphics().SetForeColor(fw::grey(255));
    badge.Graphics().FillRect(0, 0, kBadgeWidth, kBadgeHeight);
    fw::Graphics& mask = badge.Mask().Graphics();
    mask.SetForeColor(fw::grey(255));
    mask.FillRect(0, 0, kBadgeWidth, kBadgeHeight);
    mask.SetForeColor(fw::grey(100));
    mask.FillRoundRect(0, 0, kBadgeWidth, kBadgeHeight, 4, 4);
    return badge;
}

}

const fw::Picture& lengths_overlay(BrowserPicturesState& pictures)
{
    if (!pictures.ShowLengthsOverlay)
        pictures.ShowLengthsOverlay = white_rounded_badge();
    return pictures.ShowLengthsOverlay;
}

void draw_badge(fw::Graphics& g, const fw::Picture& overlay, const BadgeOrigin& origin, std::int32_t text_width)
{
    const int top = origin.y + 3;
    const int height = overlay.Height();
    g.DrawPicture(overlay, origin.x + 3, top, kCap, height, 0, 0, kCap, height);
    if (text_width - 6 > 0)
        g.DrawPicture(overlay, origin.x + 8, top, text_width - 6, height, kCap, 0, 1, height);
    g.DrawPicture(overlay, origin.x + text_width + 2, top, kCap, height, overlay.Width() - kCap, 0, kCap, height);
}

}
