#include "drawing/PlaylistMenuIcon.h"

#include "framework/base/Exceptions.h"
#include "framework/gui/Picture.h"
#include "model/MovieDatabase.h"
#include "model/fakes/ModelTest.h"

#include <gtest/gtest.h>

namespace movarn::test {
namespace {

using Variables::MenuIcon;

class PlaylistMenuIconTest : public ModelTest { };

TEST_F(PlaylistMenuIconTest, RowPicturesChooseTheirMenuIcon)
{
    const struct {
        const char* picture;
        MenuIcon icon;
    } cases[] = {
        { "PlaylistIcon", MenuIcon::icon_mbs_playlist },
        { "FolderIcon", MenuIcon::icon_mbs_folder },
        { "CalendarIcon", MenuIcon::icon_mbs_calendar },
        { "SmartPlaylistIcon", MenuIcon::icon_mbs_smart_playlist },
        { "ChromeIcon", MenuIcon::icon_mbs_chrome },
        { "MovieLibrary", MenuIcon::icon_mbs_library },
        { "RecentImportsIcon", MenuIcon::icon_mbs_updates },
        { "TrashIcon", MenuIcon::icon_mbs_trash },
        { "TrashIconYosemite", MenuIcon::icon_mbs_trash },
        { "FullTrashIconYosemite", MenuIcon::icon_mbs_full_trash },
        { "UnsupportedIcon", MenuIcon::icon_mbs_other },
    };
    for (const auto& c : cases) {
        add_row(c.picture)->pic = artwork->icon(c.picture);
        EXPECT_EQ(Variables::get_playlist_icon_mbs(static_cast<std::int32_t>(rows().size() - 1)), c.icon) << c.picture;
    }
}

TEST_F(PlaylistMenuIconTest, OtherPicturesAndNoneGiveThePlaylistIcon)
{
    add_row("no picture");
    add_row("own picture")->pic = std::make_shared<fw::Picture>(fw::NewPicture(1, 1));
    EXPECT_EQ(Variables::get_playlist_icon_mbs(0), MenuIcon::icon_mbs_playlist);
    EXPECT_EQ(Variables::get_playlist_icon_mbs(1), MenuIcon::icon_mbs_playlist);
    EXPECT_THROW((void)Variables::get_playlist_icon_mbs(2), fw::OutOfBoundsException);
    EXPECT_THROW((void)Variables::get_playlist_icon_mbs(-1), fw::OutOfBoundsException);
}

}
}
