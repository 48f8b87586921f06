#include "framework/base/Exceptions.h"
#include "framework/base/ProgramContext.h"
#include "framework/gui/Graphics.h"
#include "ui/artwork/Artwork.h"
#include "ui/artwork/Catalogue.h"
#include "ui/artwork/FakeResources.h"
#include "ui/artwork/PictureInitializer.h"
#include "ui/artwork/StandInArt.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace movarn;
using namespace movarn::artwork;
using movarn::test::FakeResources;

namespace {

// The levels of the round button mask that decide the hit test, and what
// each becomes in the lightened hit mask.
const std::vector<int> mask_levels { 0, 128, 224, 225, 255 };
const std::vector<int> lightened_levels { 127, 191, 239, 240, 255 };

constexpr int classic_level = 50;
constexpr int newer_mask_level = 30;

const std::vector<PictureName>& classic_buttons()
{
    using enum PictureName;
    static const std::vector<PictureName> names { PlusRoundButtonPushed, PlusRoundButton, PlusRoundButtonPushedGraphite,
        MinusRoundButtonPushed, MinusRoundButton, MinusRoundButtonPushedGraphite };
    return names;
}

const std::vector<PictureName>& newer_buttons()
{
    using enum PictureName;
    static const std::vector<PictureName> names { PlusRoundButtonPushedYosemite, PlusRoundButtonYosemite, PlusRoundButtonDisabledYosemite,
        MinusRoundButtonPushedYosemite, MinusRoundButtonYosemite, MinusRoundButtonDisabledYosemite };
    return names;
}

// Round button pictures one row of five pixels wide, and their masks.
FakeResources round_buttons()
{
    FakeResources resources;
    resources.add_levels(PictureName::PlusMinusButtonMask, mask_levels);
    resources.add(PictureName::PlusMinusButtonMaskYosemite, 5, 1, newer_mask_level);
    for (PictureName name : classic_buttons())
        resources.add(name, 5, 1, classic_level);
    for (PictureName name : newer_buttons())
        resources.add(name, 5, 1, 90);
    return resources;
}

std::vector<int> mask_row(const fw::Picture& picture)
{
    std::vector<int> levels;
    const fw::Picture mask = picture.Mask();
    for (int x = 0; x < mask.Width(); ++x)
        levels.push_back(mask.Pixel(x, 0).red);
    return levels;
}

std::vector<int> row(const fw::Picture& picture)
{
    std::vector<int> levels;
    for (int x = 0; x < picture.Width(); ++x)
        levels.push_back(picture.Pixel(x, 0).red);
    return levels;
}

}

TEST(PictureInitializer, TheHitMaskMovesEveryLevelHalfWayToWhite)
{
    FakeResources resources = round_buttons();
    const fw::ScopedProgramContext program;
    Catalogue& catalogue = movarn::artwork::catalogue();
    catalogue.SetResourceFile(resources.file());
    EXPECT_FALSE(Variables::PlusMinusDisabledButtonMask()) << "nothing before the first button opens";

    Picture_initializer::RoundPlusMinusButton_initialize();

    EXPECT_EQ(row(Variables::PlusMinusDisabledButtonMask()), lightened_levels);
    EXPECT_EQ(row(PlusMinusButtonMask()), mask_levels) << "the round mask itself stays";
}

TEST(PictureInitializer, TheClassicDisabledButtonsShowTheirPicturesThroughTheLightenedMask)
{
    FakeResources resources = round_buttons();
    const fw::ScopedProgramContext program;
    Catalogue& catalogue = movarn::artwork::catalogue();
    catalogue.SetResourceFile(resources.file());
    Picture_initializer::RoundPlusMinusButton_initialize();

    for (const fw::Picture& disabled : { Variables::PlusRoundButtonDisabled(), Variables::MinusRoundButtonDisabled() }) {
        ASSERT_TRUE(disabled);
        EXPECT_EQ(row(disabled), std::vector<int>(5, classic_level)) << "the button's own pixels";
        EXPECT_EQ(mask_row(disabled), lightened_levels) << "seen through the lightened mask, not the round one";
    }
    EXPECT_FALSE(Variables::PlusRoundButtonDisabled() == PlusRoundButton()) << "a copy of its own";
}

TEST(PictureInitializer, EachStyleOfRoundButtonTakesItsOwnMask)
{
    FakeResources resources = round_buttons();
    const fw::ScopedProgramContext program;
    Catalogue& catalogue = movarn::artwork::catalogue();
    catalogue.SetResourceFile(resources.file());
    Picture_initializer::RoundPlusMinusButton_initialize();

    for (PictureName name : classic_buttons())
        EXPECT_EQ(mask_row(catalogue.picture(name)), mask_levels) << entry(name).name;
    for (PictureName name : newer_buttons())
        EXPECT_EQ(mask_row(catalogue.picture(name)), std::vector<int>(5, newer_mask_level)) << entry(name).name;
}

TEST(PictureInitializer, EveryRoutineMasksItsPicturesOnceAndLaterCallsChangeNothing)
{
    using enum PictureName;
    struct Routine {
        std::string name;
        std::function<void()> run;
        std::vector<std::pair<PictureName, PictureName>> masked;
    };
    const std::vector<Routine> routines = {
        { "RedSelector_initialize", Picture_initializer::RedSelector_initialize,
            { { RedSelectorLeft, RedSelectorLeftMask }, { RedSelectorMiddle, RedSelectorMiddleMask }, { RedSelectorRight, RedSelectorRightMask } } },
        { "LibraryWidgets_initialize", Picture_initializer::LibraryWidgets_initialize,
            { { ActiveLibraryIcon, LibraryWidgetMask }, { MissingLibraryIcon, LibraryWidgetMask }, { InactiveLibraryWidget, LibraryWidgetMask } } },
        { "initialize_IconPic64", Picture_initializer::initialize_IconPic64, { { IconPic64, IconMask64 } } },
        { "RoundPlusMinusButton_initialize", Picture_initializer::RoundPlusMinusButton_initialize,
            { { PlusRoundButton, PlusMinusButtonMask }, { MinusRoundButtonYosemite, PlusMinusButtonMaskYosemite } } },
    };
    for (const Routine& routine : routines) {
        SCOPED_TRACE(routine.name);
        FakeResources resources = round_buttons();
        int mask_level = 20;
        for (const auto& [picture, mask] : routine.masked) {
            if (!resources.file()->contains(ResourceType::Picture, resource_id(picture)))
                resources.add(picture, 5, 1, 200);
            if (!resources.file()->contains(ResourceType::Picture, resource_id(mask)))
                resources.add(mask, 5, 1, mask_level += 20);
        }
        const fw::ScopedProgramContext program;
        Catalogue& catalogue = movarn::artwork::catalogue();
        catalogue.SetResourceFile(resources.file());

        routine.run();
        for (const auto& [picture, mask] : routine.masked) {
            // Seen through the accessor: the kept picture carries the mask.
            EXPECT_EQ(mask_row(catalogue.picture(picture)), row(catalogue.picture(mask))) << entry(picture).name;
            // Mark the mask, so that drawing it again would show.
            catalogue.picture(picture).Mask().SetPixel(0, 0, fw::grey(255));
        }
        const fw::Picture hit_mask = Variables::PlusMinusDisabledButtonMask();
        routine.run();
        for (const auto& [picture, mask] : routine.masked)
            EXPECT_EQ(catalogue.picture(picture).Mask().Pixel(0, 0), fw::grey(255)) << "not masked again: " << entry(picture).name;
        EXPECT_TRUE(Variables::PlusMinusDisabledButtonMask() == hit_mask) << "not made again";
    }
}

TEST(PictureInitializer, AFailureInTheMiddleIsNotTriedAgain)
{
    using enum PictureName;
    FakeResources resources;
    resources.add(ActiveLibraryIcon, 16, 16, 200);
    resources.add(LibraryWidgetMask, 16, 16, 60);
    const fw::ScopedProgramContext program;
    Catalogue& catalogue = movarn::artwork::catalogue();
    catalogue.SetResourceFile(resources.file());

    // The missing library mark has no picture to mask.
    EXPECT_THROW(Picture_initializer::LibraryWidgets_initialize(), fw::NilObjectException);
    EXPECT_EQ(catalogue.picture(ActiveLibraryIcon).Mask().Pixel(5, 5), fw::grey(60)) << "the steps before it were done";
    EXPECT_NO_THROW(Picture_initializer::LibraryWidgets_initialize());
    EXPECT_TRUE(catalogue.prepared().LibraryWidgets_initialized);
}

TEST(PictureInitializer, TheProgramsRoundButtonsHitTestTheirDisc)
{
    // Lightened, the program's round mask reads below 240 on the disc and
    // 240 or more off it.
    const fw::ScopedProgramContext program;
    Picture_initializer::RoundPlusMinusButton_initialize();
    const fw::Picture hit = Variables::PlusMinusDisabledButtonMask();
    ASSERT_EQ(hit.Width(), 24);
    EXPECT_LT(hit.Pixel(12, 12).red, 240);
    EXPECT_LT(hit.Pixel(3, 12).red, 240);
    EXPECT_GE(hit.Pixel(0, 0).red, 240);
    EXPECT_GE(hit.Pixel(23, 23).red, 240);
    EXPECT_EQ(Variables::PlusRoundButtonDisabled().Mask().Pixel(12, 12), hit.Pixel(12, 12));
}
