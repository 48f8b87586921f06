#include "ui/toolkit/controls/IconCanvas.h"

#include "ui/artwork/Artwork.h"
#include "ui/artwork/PictureInitializer.h"

namespace movarn::ui {

void IconCanvas::Event_Open()
{
    Picture_initializer::initialize_IconPic64();
    SetBackdrop(artwork::IconPic64());
}

void IconCanvas::Event_Paint(fw::Graphics&)
{
    // The backdrop is the whole content.
}

}
