#include "ui/main/MainWindow.h"

#include "framework/base/Saturate.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "ui/artwork/Artwork.h"
#include "ui/main/browser/BrowserLayout.h"

namespace movarn::ui {

fw::Picture MainWindow::GetPicture_blank_thumbnail(std::int32_t width, bool /*white*/)
{
    fw::Picture& blank = state.pictures.BlankThumbnailPic;
    if (blank)
        return blank;
    fw::Picture picture = fw::NewPicture(width, fw::saturating_cast<int>(width * screenRatio), 32);
    fw::Graphics& g = picture.Graphics();
    g.SetUseOldRenderer(true);
    const fw::Picture background = artwork::BlankThumbnailBackground();
    g.DrawPicture(background, 0, 0, picture.Width(), picture.Height(), 0, 0, background.Width(), background.Height());
    const fw::Picture& icon = state.pictures.BlankThumbnailIcon;
    if (icon) {
        g.DrawPicture(icon, fw::saturating_cast<int>(picture.Width() / 2.0 - icon.Width() / 2.0),
            fw::saturating_cast<int>(picture.Height() / 2.0 - icon.Height() / 2.0));
    }
    blank = picture;
    return blank;
}

}
