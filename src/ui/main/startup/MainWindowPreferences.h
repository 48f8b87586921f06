#pragma once

#include "store/PreferencesApply.h"

namespace movarn::ui {

class MainWindow;

// The main window as the preferences read and write it: its frame and
// state, the screens and the menu bar's height; the playback marks are the
// Controls menu's. The remote peers are kept as they were read until the
// sharing messenger takes them.
class MainWindowPreferences final : public store::PreferencesHost {
public:
    explicit MainWindowPreferences(MainWindow& window) : m_window(window) { }

    [[nodiscard]] std::vector<store::ScreenBounds> screens() const override;
    [[nodiscard]] std::int32_t GetMenuBarHeight() const override;
    [[nodiscard]] store::MainWindowState main_window() const override;
    void set_main_window(const store::MainWindowState& state) override;
    void SetThumbnailSize(std::int32_t size) override;
    [[nodiscard]] store::PlaybackMenuState playback_menus() const override;
    void set_playback_menus(const store::PlaybackMenuState& state) override;
    void reset_player_rate() override { }
    [[nodiscard]] store::RemotePeers remote_peers() const override { return m_peers; }
    void set_remote_peers(const store::RemotePeers& peers) override { m_peers = peers; }

private:
    MainWindow& m_window;
    store::RemotePeers m_peers;
};

}
