#include "ui/main/sidebar/SidebarIcons.h"

#include "framework/gui/Color.h"
#include "framework/gui/Graphics.h"
#include "ui/artwork/Artwork.h"
#include "ui/main/assets/StartPictures.h"
#include "util/SystemChecks.h"

namespace movarn::ui {

namespace {

    namespace art = artwork;
    namespace sp = start_pictures;

    [[nodiscard]] fw::Picture grey_form(const fw::Picture& grey_mask)
    {
        return sp::flat_shape(grey_mask, fw::grey(SidebarIcons::grey_level));
    }

    // The Trash's grey forms keep the classic mask's size; the newer style
    // draws its own shape into it.
    [[nodiscard]] fw::Picture trash_grey_form(const fw::Picture& classic_mask, const fw::Picture& newer_mask)
    {
        fw::Picture grey = grey_form(classic_mask);
        if (Variables::IsYosemiteOrNewer(true))
            sp::give_mask(grey, newer_mask);
        return grey;
    }

    void draw_mask_into(const fw::Picture& target, const fw::Picture& mask_artwork)
    {
        fw::Graphics& g = target.Mask().Graphics();
        g.SetUseOldRenderer(true);
        g.DrawPicture(mask_artwork, 0, 0);
    }

    [[nodiscard]] fw::Picture white_picture(int width, int height)
    {
        fw::Picture picture(width, height);
        fw::Graphics& g = picture.Graphics();
        g.SetUseOldRenderer(true);
        g.SetForeColor(fw::RGB(255, 255, 255));
        g.FillRect(0, 0, width, height);
        return picture;
    }

}

void SidebarIcons::build()
{
    const fw::Picture calendar = grey_form(art::GrayCalendarMask());
    const fw::Picture folder = grey_form(art::GrayFolderMask());
    const fw::Picture library = grey_form(art::GrayMovieLibraryMask());
    const fw::Picture recent_imports = grey_form(art::GrayRecentImportsMask());
    const fw::Picture locked = grey_form(art::GraySharedLockedPlaylistMask());
    const fw::Picture sharing = grey_form(art::GraySharingSmallMask());
    const fw::Picture smart = grey_form(art::GraySmartPlaylistMask());
    const fw::Picture playlist = grey_form(art::GrayPlaylistMask());
    const fw::Picture trash = trash_grey_form(art::GrayTrashMask(), art::GrayTrashMaskYosemite());
    const fw::Picture full_trash = trash_grey_form(art::GrayTrashFullMask(), art::GrayTrashFullMaskYosemite());

    m_kinds = {
        { art::CalendarIcon(), calendar, art::WhiteCalendarMask() },
        { art::FolderIcon(), folder, art::WhiteFolderMask() },
        { art::SharedPlaylistIcon(), folder, art::WhiteFolderMask() },
        { art::MovieLibrary(), library, art::WhiteMovieLibraryMask() },
        { art::RecentImportsIcon(), recent_imports, art::WhiteRecentImportsMask() },
        { art::SharedLockedPlaylistIcon(), locked, art::WhiteSharedLockedPlaylistMask() },
        { art::SharingSmallIcon(), sharing, art::WhiteSharingSmallMask() },
        { art::SmartPlaylistIcon(), smart, art::WhiteSmartPlaylistMask() },
        { art::PlaylistIcon(), playlist, art::WhitePlaylistMask() },
        { art::TrashIcon(), trash, art::WhiteTrashMask() },
        { art::FullTrashIcon(), full_trash, art::WhiteTrashFullMask() },
        { art::TrashIconYosemite(), trash, art::WhiteTrashMaskYosemite() },
        { art::FullTrashIconYosemite(), full_trash, art::WhiteTrashFullMaskYosemite() },
        { art::AuthorIcon(), grey_form(art::GrayAuthorMask()), art::WhiteAuthorMask() },
        { art::AuthorsIcon(), grey_form(art::GrayAuthorsMask()), art::WhiteAuthorsMask() },
        { art::AlbumIcon(), grey_form(art::GrayAlbumMask()), art::WhiteAlbumMask() },
        { art::AlbumsIcon(), grey_form(art::GrayAlbumsMask()), art::WhiteAlbumsMask() },
        { art::GenreIcon(), grey_form(art::GrayGenreMask()), art::WhiteGenreMask() },
        { art::GenresIcon(), grey_form(art::GrayGenresMask()), art::WhiteGenresMask() },
        { art::TagIcon(), grey_form(art::GrayTagMask()), art::WhiteTagMask() },
        { art::TagsIcon(), grey_form(art::GrayTagsMask()), art::WhiteTagsMask() },
        { art::DuplicatesIcon(), grey_form(art::GrayDuplicatesMask()), art::WhiteDuplicatesMask() },
        { art::MissingIcon(), grey_form(art::GrayMissingMask()), art::WhiteMissingMask() },
        { art::UnsupportedIcon(), grey_form(art::GrayUnsupportedMask()), art::WhiteUnsupportedMask() },
        { art::ConvertedIcon(), grey_form(art::GrayConvertedMask()), art::WhiteConvertedMask() },
        { art::UpdatedIcon(), grey_form(art::GrayUpdatedMask()), art::WhiteUpdatedMask() },
        { art::AddedIcon(), grey_form(art::GrayAddedMask()), art::WhiteAddedMask() },
        { art::OnlineIcon(), grey_form(art::GrayOnlineMask()), art::WhiteOnlineMask() },
        { art::ChromeIcon(), grey_form(art::GrayChromeMask()), art::WhiteChromeMask() },
    };

    const fw::Picture size_of = art::GraySmartPlaylistMask();
    GraySelectedIcon = white_picture(size_of.Width(), size_of.Height());
    GraySelectedIcon.Mask().Graphics().SetUseOldRenderer(true);
}

const SidebarIcons::Kind* SidebarIcons::kind_of(const fw::Picture& picture) const
{
    if (!picture)
        return nullptr;
    for (const Kind& kind : m_kinds) {
        if (kind.icon == picture)
            return &kind;
    }
    return nullptr;
}

fw::Picture SidebarIcons::replaceRowPicture(const fw::Picture& picture) const
{
    const Kind* kind = kind_of(picture);
    return kind ? kind->grey : picture;
}

fw::Picture SidebarIcons::selected_picture(const fw::Picture& picture)
{
    if (!GraySelectedIcon)
        return picture;
    if (const Kind* kind = kind_of(picture))
        draw_mask_into(GraySelectedIcon, kind->white_mask);
    return GraySelectedIcon;
}

fw::Picture SidebarIcons::selected_triangle(const fw::Picture& triangle)
{
    constexpr int triangle_size = 13;
    if (!DisclosureSelected)
        DisclosureSelected = white_picture(triangle_size, triangle_size);
    draw_mask_into(DisclosureSelected, triangle.Mask());
    return DisclosureSelected;
}

}
