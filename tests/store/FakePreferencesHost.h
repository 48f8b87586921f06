#pragma once

#include "store/PreferencesApply.h"

#include <vector>

namespace movarn::test {

// The main window, menus, screens and messenger as plain values, recording
// what the preferences did to them.
class FakePreferencesHost final : public store::PreferencesHost {
public:
    // One 1440 by 900 screen, filled from a constant rather than a braced
    // list: GCC 12 wrongly warns that the list's array may be uninitialized
    // when it optimises.
    static constexpr store::ScreenBounds kMainScreen { 0, 0, 1440, 900 };
    std::vector<store::ScreenBounds> screen_list = std::vector<store::ScreenBounds>(1, kMainScreen);
    std::int32_t menu_bar_height { 22 };
    store::MainWindowState window;
    store::PlaybackMenuState menus;
    store::RemotePeers peers;
    std::vector<std::int32_t> thumbnail_sizes;
    int player_rate_resets { 0 };

    [[nodiscard]] std::vector<store::ScreenBounds> screens() const override { return screen_list; }
    [[nodiscard]] std::int32_t GetMenuBarHeight() const override { return menu_bar_height; }
    [[nodiscard]] store::MainWindowState main_window() const override { return window; }
    void set_main_window(const store::MainWindowState& state) override { window = state; }
    void SetThumbnailSize(std::int32_t size) override { thumbnail_sizes.push_back(size); }
    [[nodiscard]] store::PlaybackMenuState playback_menus() const override { return menus; }
    void set_playback_menus(const store::PlaybackMenuState& state) override { menus = state; }
    void reset_player_rate() override { ++player_rate_resets; }
    [[nodiscard]] store::RemotePeers remote_peers() const override { return peers; }
    void set_remote_peers(const store::RemotePeers& list) override { peers = list; }
};

}
