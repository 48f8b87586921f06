#include "ui/artwork/PictureInitializer.h"

#include "framework/gui/Graphics.h"
#include "framework/runtime/Thread.h"
#include "ui/artwork/Artwork.h"
#include "ui/artwork/Catalogue.h"
#include "ui/artwork/Render.h"

namespace movarn::Picture_initializer {

namespace {

using namespace movarn::artwork;

// The step every routine repeats: the mask picture drawn whole into the
// picture's own mask.
void mask_with(const fw::Picture& picture, const fw::Picture& mask)
{
    fw::Graphics& g = picture.Mask().Graphics();
    g.SetUseOldRenderer(true);
    g.DrawPicture(mask, 0, 0);
}

// Answers whether the routine still has its work to do, and marks it done.
bool first_time(bool& done)
{
    if (done)
        return false;
    done = true;
    return true;
}

// A new picture the size of the round button mask with the picture drawn
// into it, and the lightened mask drawn into its mask.
fw::Picture disabled_copy(const fw::Picture& button, const fw::Picture& size_of, const fw::Picture& lightened_mask)
{
    fw::Picture copy = fw::NewPicture(size_of.Width(), size_of.Height(), 32);
    copy.Graphics().SetUseOldRenderer(true);
    copy.Graphics().DrawPicture(button, 0, 0);
    mask_with(copy, lightened_mask);
    return copy;
}

}

void RedSelector_initialize()
{
    if (!first_time(catalogue().prepared().RedSelector_initialized))
        return;
    mask_with(RedSelectorLeft(), RedSelectorLeftMask());
    mask_with(RedSelectorMiddle(), RedSelectorMiddleMask());
    mask_with(RedSelectorRight(), RedSelectorRightMask());
}

void LibraryWidgets_initialize()
{
    if (!first_time(catalogue().prepared().LibraryWidgets_initialized))
        return;
    mask_with(ActiveLibraryIcon(), LibraryWidgetMask());
    mask_with(MissingLibraryIcon(), LibraryWidgetMask());
    mask_with(InactiveLibraryWidget(), LibraryWidgetMask());
}

void initialize_IconPic64()
{
    if (!first_time(catalogue().prepared().IconPic64_initialized))
        return;
    mask_with(IconPic64(), IconMask64());
}

void RoundPlusMinusButton_initialize()
{
    PreparedArtwork& prepared = catalogue().prepared();
    if (!first_time(prepared.RoundPlusMinusButton_initialized))
        return;

    // The hit mask: the round mask, every level half-way to white. The
    // other threads get a turn after each pixel and each column.
    const fw::Picture round_mask = PlusMinusButtonMask();
    prepared.PlusMinusDisabledButtonMask = fw::NewPicture(round_mask.Width(), round_mask.Height(), 32);
    prepared.PlusMinusDisabledButtonMask.Graphics().SetUseOldRenderer(true);
    prepared.PlusMinusDisabledButtonMask.Graphics().DrawPicture(round_mask, 0, 0);
    lighten(prepared.PlusMinusDisabledButtonMask, fw::yield, fw::yield);

    // Copied before the classic pictures get their own masks below.
    prepared.PlusRoundButtonDisabled = disabled_copy(PlusRoundButton(), round_mask, prepared.PlusMinusDisabledButtonMask);
    prepared.MinusRoundButtonDisabled = disabled_copy(MinusRoundButton(), round_mask, prepared.PlusMinusDisabledButtonMask);

    mask_with(PlusRoundButtonPushed(), round_mask);
    mask_with(PlusRoundButton(), round_mask);
    mask_with(PlusRoundButtonPushedGraphite(), round_mask);
    mask_with(MinusRoundButtonPushed(), round_mask);
    mask_with(MinusRoundButton(), round_mask);
    mask_with(MinusRoundButtonPushedGraphite(), round_mask);

    mask_with(PlusRoundButtonPushedYosemite(), PlusMinusButtonMaskYosemite());
    mask_with(PlusRoundButtonYosemite(), PlusMinusButtonMaskYosemite());
    mask_with(PlusRoundButtonDisabledYosemite(), PlusMinusButtonMaskYosemite());
    mask_with(MinusRoundButtonPushedYosemite(), PlusMinusButtonMaskYosemite());
    mask_with(MinusRoundButtonYosemite(), PlusMinusButtonMaskYosemite());
    mask_with(MinusRoundButtonDisabledYosemite(), PlusMinusButtonMaskYosemite());
}

}

namespace movarn::Variables {

fw::Picture PlusMinusDisabledButtonMask() { return artwork::catalogue().prepared().PlusMinusDisabledButtonMask; }
fw::Picture PlusRoundButtonDisabled() { return artwork::catalogue().prepared().PlusRoundButtonDisabled; }
fw::Picture MinusRoundButtonDisabled() { return artwork::catalogue().prepared().MinusRoundButtonDisabled; }

}
