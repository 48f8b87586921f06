#include "framework/base/ProgramContext.h"
#include "ui/main/browser/FinishingLayers.h"
#include "ui/main/browser/GalleryStep.h"
#include "ui/main/browser/ListViewStep.h"
#include "ui/main/browser/ThumbnailGridStep.h"

namespace movarn::ui {

ThumbnailGridStep& thumbnail_grid_step()
{
    return fw::program_context().service<ThumbnailGridStep>();
}

ListViewStep& list_view_step()
{
    return fw::program_context().service<ListViewStep>();
}

GalleryStep& gallery_step()
{
    return fw::program_context().service<GalleryStep>();
}

FinishingLayers& finishing_layers()
{
    return fw::program_context().service<FinishingLayers>();
}

}
