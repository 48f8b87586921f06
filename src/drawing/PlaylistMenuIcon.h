#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace fw {
class Picture;
}

namespace movarn::Variables {

// The menu icons that stand before sidebar rows in the sidebar's menu, the
// sharing bar's popup and the smart playlist editor's playlist choices.
// The start-up loads one picture for each.
enum class MenuIcon {
    icon_mbs_playlist,
    icon_mbs_folder,
    icon_mbs_shared_playlist,
    icon_mbs_calendar,
    icon_mbs_smart_playlist,
    icon_mbs_author,
    icon_mbs_album,
    icon_mbs_genre,
    icon_mbs_tag,
    icon_mbs_converted,
    icon_mbs_updated,
    icon_mbs_added,
    icon_mbs_online,
    icon_mbs_chrome,
    icon_mbs_library,
    icon_mbs_updates,
    icon_mbs_locked_playlist,
    icon_mbs_sharing,
    icon_mbs_trash,
    icon_mbs_full_trash,
    icon_mbs_authors,
    icon_mbs_albums,
    icon_mbs_genres,
    icon_mbs_tags,
    icon_mbs_duplicates,
    icon_mbs_missing,
    icon_mbs_other,
};
inline constexpr std::size_t menu_icon_count = static_cast<std::size_t>(MenuIcon::icon_mbs_other) + 1;

// The menu icon of the sidebar row at the index: the row's picture is the
// interface picture of its kind (compared by identity); a row with any other
// picture, or none, gets the playlist icon. Raises fw::OutOfBoundsException
// for an index outside the rows.
[[nodiscard]] MenuIcon get_playlist_icon_mbs(std::int32_t index);

// The sidebar picture whose rows get the icon (for the trash pair the
// newer-style one); nullptr while no sidebar artwork is installed.
[[nodiscard]] std::shared_ptr<fw::Picture> sidebar_picture_of(MenuIcon icon);

}
