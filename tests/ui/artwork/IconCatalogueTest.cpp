#include "framework/base/ProgramContext.h"
#include "model/SidebarArtwork.h"
#include "ui/artwork/Catalogue.h"
#include "ui/artwork/CatalogueSidebarArtwork.h"
#include "ui/artwork/FakeResources.h"
#include "ui/artwork/PictureSizes.h"
#include "ui/artwork/StandInArt.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

using namespace movarn::artwork;
using movarn::test::SizeGroup;

const std::vector<SizeGroup>& movarn::test::icon_sizes()
{
    using enum PictureName;
    static const std::vector<SizeGroup> table = {
        // Sidebar rows: icons, their masks, grey and white masks.
        { 16, 16, { TrashIconYosemite, TrashMaskYosemite, FullTrashIconYosemite, FullTrashMaskYosemite, AuthorIcon, AuthorIconMask,
                      AuthorsIcon, AuthorsIconMask, AlbumIcon, AlbumIconMask, AlbumsIcon, AlbumsIconMask, GenreIcon, GenreIconMask,
                      GenresIcon, GenresIconMask, TagIcon, TagIconMask, TagsIcon, TagsIconMask, DuplicatesIcon, DuplicatesIconMask,
                      MissingIcon, MissingIconMask, UnsupportedIcon, UnsupportedIconMask, ConvertedIcon, ConvertedIconMask, UpdatedIcon,
                      UpdatedIconMask, AddedIcon, AddedIconMask, OnlineIcon, OnlineIconMask, ChromeIcon, ChromeIconMask, GrayAuthorMask,
                      WhiteAuthorMask, GrayAuthorsMask, WhiteAuthorsMask, GrayAlbumMask, WhiteAlbumMask, GrayAlbumsMask, WhiteAlbumsMask,
                      GrayGenreMask, WhiteGenreMask, GrayGenresMask, WhiteGenresMask, GrayTagMask, WhiteTagMask, GrayTagsMask, WhiteTagsMask,
                      GrayDuplicatesMask, WhiteDuplicatesMask, GrayMissingMask, WhiteMissingMask, GrayUnsupportedMask, WhiteUnsupportedMask,
                      GrayUpdatedMask, WhiteUpdatedMask, GrayConvertedMask, WhiteConvertedMask, GrayAddedMask, WhiteAddedMask,
                      GrayOnlineMask, WhiteOnlineMask, GrayChromeMask, WhiteChromeMask, GrayTrashMaskYosemite, GrayTrashFullMaskYosemite,
                      WhiteTrashMaskYosemite, WhiteTrashFullMaskYosemite } },
        { 13, 13, { Disclosure1mask, Disclosure2mask, Disclosure3mask } },
        { 10, 16, { sidebar_shadow, sidebar_shadow_mask } },
        // Browser.
        { 15, 11, { ThumbnailShadowImageYosemite, ThumbnailShadowImageYosemiteMask, ThumbnailShadowImage, ThumbnailShadowImageMask } },
        { 64, 48, { BlankThumbnailBackgroundWhite } },
        { 240, 160, { EmptyLibraryImage, EmptyLibraryMask } },
        { 9, 9, { NewBigDot, NewBigDotMask, NewSmallDot, NewSmallDotMask } },
        { 1, 17, { DarkHeading, DarkSelectedHeading, DarkPushedHeading, DarkSelectedPushedHeading } },
        { 9, 6, { WhiteSortArrow, WhiteSortArrowMask, WhiteSortArrowReversed, WhiteSortArrowReversedMask } },
        { 256, 256, { FrontRowMissingCoverMask } },
        // Ratings.
        { 14, 14, { OrangeStar } },
        // Player: the tool bar's transport buttons and the preview
        // controller, each control picture the size of its control.
        { 20, 20, { ToolbarPlayIcon, ToolbarPlayDisabledIcon, ToolbarPlayMask, ToolbarPauseIcon, ToolbarPauseDisabledIcon, ToolbarPauseMask,
                      ToolbarRewindIcon, ToolbarRewindDisabledIcon, ToolbarRewindMask, ToolbarFastForwardIcon, ToolbarFastForwardDisabledIcon,
                      ToolbarFastForwardMask } },
        { 356, 142, { controller_back_image, controller_back_mask } },
        { 32, 20, { controller_options_image, controller_options_mask } },
        { 30, 18, { controller_rewind_image, controller_rewind_mask, controller_fast_forward_image, controller_fast_forward_mask } },
        { 30, 30, { controller_play_image, controller_play_mask, controller_pause_image, controller_pause_mask } },
        { 22, 22, { controller_close_image, controller_close_mask } },
        { 72, 11, { controller_volume_image, controller_volume_mask } },
        { 11, 11, { controller_thumb_image, controller_thumb_mask } },
        { 4, 11, { controller_full_left_image, controller_full_left_mask, controller_full_right_image, controller_full_right_mask,
                     controller_switch_image, controller_switch_mask, controller_empty_right_image, controller_empty_right_mask } },
        { 1, 11, { controller_full_middle_image, controller_full_middle_mask, controller_empty_middle_image, controller_empty_middle_mask } },
        // Popouts.
        { 28, 28, { PopoutContentTopLeftImage, PopoutContentTopLeftMask, PopoutContentTopRightImage, PopoutContentTopRightMask,
                      PopoutContentBottomLeftImage, PopoutContentBottomLeftMask, PopoutContentBottomRightImage,
                      PopoutContentBottomRightMask } },
        { 1, 28, { PopoutContentTopImage, PopoutContentTopMask, PopoutContentBottomImage, PopoutContentBottomMask } },
        { 28, 1, { PopoutContentLeftImage, PopoutContentLeftMask, PopoutContentRightImage, PopoutContentRightMask } },
        { 1, 1, { PopoutContentMiddleImage, PopoutContentMiddleMask } },
        { 22, 30, { PopoutTriangleLeftImage, PopoutTriangleLeftMask, PopoutTriangleRightImage, PopoutTriangleRightMask } },
        { 30, 22, { PopoutTriangleUpImage, PopoutTriangleUpMask, PopoutTriangleDownImage, PopoutTriangleDownMask } },
        { 16, 16, { NetworkDriveIcon, NetworkDriveMask, LocationFolderIcon, LocationFolderMask } },
        // Preferences.
        { 32, 32, { SidebarIconYosemite, SidebarMaskYosemite, ScreenIcon, ScreenMask, NewPlaybackIconYosemite, NewPlaybackMaskYosemite,
                      ConvertingIconYosemite, ConvertingMaskYosemite } },
        { 40, 22, { ContextualIcon, ContextualMask } },
        { 16, 16, { LocationHiddenIcon, LocationHiddenIconMask, LocationHiddenIconYosemite, LocationHiddenIconYosemiteMask,
                      LocationSpotlightIcon, LocationSpotlightIconMask, LocationLibraryIcon, LocationLibraryIconMask, LocationDownloadsIcon,
                      LocationDownloadsIconMask, LocationDownloadsIconYosemite, LocationDownloadsIconYosemiteMask,
                      LocationFolderIconYosemite, LocationFolderIconYosemiteMask } },
        { 12, 12, { PrivacyButtonNormalImage, PrivacyButtonNormalImageMask, PrivacyButtonNormalSelectedImage,
                      PrivacyButtonNormalSelectedImageMask, PrivacyButtonPushedImage, PrivacyButtonPushedImageMask,
                      PrivacyButtonPushedSelectedImage, PrivacyButtonPushedSelectedImageMask } },
    };
    return table;
}

namespace {

std::string name_of(PictureName name)
{
    return std::string(entry(name).name);
}

// A mask the design leaves unnamed has a number of the program's own and
// the name of the picture it masks with "Mask" appended; the design's own
// pictures are all the others.
bool is_unnamed_mask(const PictureEntry& mask)
{
    constexpr int first_own_number = 1000;
    if (mask.id < first_own_number || !mask.name.ends_with("Mask"))
        return false;
    const std::string_view picture = mask.name.substr(0, mask.name.size() - 4);
    for (const PictureEntry& e : picture_entries())
        if (e.name == picture)
            return e.mask && entry(*e.mask).name == mask.name;
    return false;
}

}

TEST(IconCatalogue, EveryIconHasItsSizeAndIsKeptAsOneObjectOfItsOwn)
{
    Catalogue catalogue(stand_in_resources());
    std::vector<fw::Picture> seen;
    for (const SizeGroup& group : movarn::test::icon_sizes()) {
        for (PictureName name : group.names) {
            SCOPED_TRACE(name_of(name));
            const fw::Picture picture = catalogue.picture(name);
            ASSERT_TRUE(picture);
            EXPECT_EQ(picture.Width(), group.width);
            EXPECT_EQ(picture.Height(), group.height);
            EXPECT_TRUE(catalogue.picture(name) == picture) << "the same object on every call";
            for (const fw::Picture& other : seen)
                ASSERT_FALSE(other == picture) << "shared with another name";
            seen.push_back(picture);
        }
    }
}

TEST(IconCatalogue, TheCatalogueHoldsEveryPictureAndCursorOfTheInterface)
{
    // The interface names 615 pictures and 7 cursors; the masks the design
    // leaves unnamed come on top.
    int design_pictures = 0;
    for (const PictureEntry& e : picture_entries())
        design_pictures += is_unnamed_mask(e) ? 0 : 1;
    EXPECT_EQ(design_pictures, 615);
    EXPECT_EQ(cursor_entries().size(), 7U);

    // Every entry, and every mask an entry names, is drawn by the
    // program's resources.
    Catalogue catalogue(stand_in_resources());
    for (const PictureEntry& e : picture_entries()) {
        SCOPED_TRACE(std::string(e.name));
        const fw::Picture picture = catalogue.picture(static_cast<PictureName>(&e - picture_entries().data()));
        ASSERT_TRUE(picture);
        if (e.mask) {
            EXPECT_TRUE(catalogue.picture(*e.mask));
            EXPECT_TRUE(picture.HasMask()) << "its mask was drawn in";
        }
    }
}

namespace {

using SidebarPicture = std::shared_ptr<fw::Picture> (movarn::model::SidebarArtwork::*)();

struct SidebarCase {
    SidebarPicture method;
    PictureName name;
};

const SidebarCase sidebar_cases[] = {
    { &movarn::model::SidebarArtwork::ConvertedIcon, PictureName::ConvertedIcon },
    { &movarn::model::SidebarArtwork::UpdatedIcon, PictureName::UpdatedIcon },
    { &movarn::model::SidebarArtwork::AddedIcon, PictureName::AddedIcon },
    { &movarn::model::SidebarArtwork::OnlineIcon, PictureName::OnlineIcon },
    { &movarn::model::SidebarArtwork::ChromeIcon, PictureName::ChromeIcon },
    { &movarn::model::SidebarArtwork::MovieLibrary, PictureName::MovieLibrary },
    { &movarn::model::SidebarArtwork::TrashIconYosemite, PictureName::TrashIconYosemite },
    { &movarn::model::SidebarArtwork::FullTrashIconYosemite, PictureName::FullTrashIconYosemite },
    { &movarn::model::SidebarArtwork::PlaylistIcon, PictureName::PlaylistIcon },
    { &movarn::model::SidebarArtwork::SmartPlaylistIcon, PictureName::SmartPlaylistIcon },
    { &movarn::model::SidebarArtwork::FolderIcon, PictureName::FolderIcon },
    { &movarn::model::SidebarArtwork::AuthorsIcon, PictureName::AuthorsIcon },
    { &movarn::model::SidebarArtwork::AlbumsIcon, PictureName::AlbumsIcon },
    { &movarn::model::SidebarArtwork::GenresIcon, PictureName::GenresIcon },
    { &movarn::model::SidebarArtwork::TagsIcon, PictureName::TagsIcon },
    { &movarn::model::SidebarArtwork::RecentImportsIcon, PictureName::RecentImportsIcon },
    { &movarn::model::SidebarArtwork::DuplicatesIcon, PictureName::DuplicatesIcon },
    { &movarn::model::SidebarArtwork::MissingIcon, PictureName::MissingIcon },
    { &movarn::model::SidebarArtwork::UnsupportedIcon, PictureName::UnsupportedIcon },
    { &movarn::model::SidebarArtwork::SharingSmallIcon, PictureName::SharingSmallIcon },
    { &movarn::model::SidebarArtwork::CalendarIcon, PictureName::CalendarIcon },
    { &movarn::model::SidebarArtwork::SharedPlaylistIcon, PictureName::SharedPlaylistIcon },
    { &movarn::model::SidebarArtwork::AuthorIcon, PictureName::AuthorIcon },
    { &movarn::model::SidebarArtwork::AlbumIcon, PictureName::AlbumIcon },
    { &movarn::model::SidebarArtwork::GenreIcon, PictureName::GenreIcon },
    { &movarn::model::SidebarArtwork::TagIcon, PictureName::TagIcon },
    { &movarn::model::SidebarArtwork::SharedLockedPlaylistIcon, PictureName::SharedLockedPlaylistIcon },
    { &movarn::model::SidebarArtwork::TrashIcon, PictureName::TrashIcon },
    { &movarn::model::SidebarArtwork::FullTrashIcon, PictureName::FullTrashIcon },
};

}

TEST(IconCatalogue, TheSidebarArtworkHandsOutTheCataloguesPictureOfEachRowKind)
{
    const fw::ScopedProgramContext program;
    fw::program_context().install<movarn::model::SidebarArtwork>(std::make_shared<CatalogueSidebarArtwork>());
    movarn::model::SidebarArtwork& artwork = movarn::model::sidebar_artwork();
    std::set<fw::Picture*> seen;
    for (const SidebarCase& c : sidebar_cases) {
        SCOPED_TRACE(name_of(c.name));
        const std::shared_ptr<fw::Picture> picture = (artwork.*c.method)();
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->Width(), 16);
        EXPECT_EQ(picture->Height(), 16);
        EXPECT_EQ((artwork.*c.method)(), picture) << "the same object on every call";
        EXPECT_TRUE(*picture == catalogue().picture(c.name)) << "the catalogue's own picture";
        EXPECT_TRUE(seen.insert(picture.get()).second) << "shared with another kind";
    }
}

TEST(IconCatalogue, TheSidebarArtworkAsksAgainForAPictureTheCatalogueLacked)
{
    movarn::test::FakeResources resources;
    const fw::ScopedProgramContext program;
    catalogue().SetResourceFile(resources.file());
    CatalogueSidebarArtwork artwork;
    EXPECT_FALSE(artwork.AuthorsIcon()) << "none while the catalogue has none";
    resources.add(PictureName::AuthorsIconMask, 16, 16, 0);
    resources.add(PictureName::AuthorsIcon, 16, 16, 90);
    const std::shared_ptr<fw::Picture> icon = artwork.AuthorsIcon();
    ASSERT_TRUE(icon);
    EXPECT_EQ(artwork.AuthorsIcon(), icon);
}
