#include "ui/main/MainWindow.h"

#include "drawing/FrontRowScene.h"
#include "framework/base/Saturate.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "framework/runtime/Timer.h"
#include "model/MovieObject.h"
#include "store/Settings.h"
#include "ui/main/shell/OverlayCanvas.h"
#include "ui/toolkit/controls/NewScrollBar.h"
#include "ui/toolkit/controls/iOSButton.h"
#include "ui/toolkit/fields/FakeComboBox.h"
#include "ui/toolkit/fields/FakeComboBox_Menu.h"
#include "ui/toolkit/fields/FocusEditField.h"
#include "ui/toolkit/windows/WindowManager.h"

#include <algorithm>
#include <string_view>

namespace movarn::ui {

// The overlay panel's layer: a black veil whose strength follows the fade,
// the classic scroll bars' pictures under it while they are parked, and
// the scene of the video an import, a conversion or a clean-up works on.
// The layer swallows every key, press and wheel step that would reach the
// window beneath. Also the window's two covers.

namespace {

// The veil's strength at full opacity, of 255.
constexpr int veil_strength = 215;
// The progress scene's size, never enlarged.
constexpr int scene_width = 860;
constexpr int scene_height = 344;
constexpr char escape_key = 27;

}

// The mask grey of the veil at an opacity: white shows the window, black
// hides it.
int overlay_veil_grey(int opacity)
{
    return fw::saturating_cast<int>(255 - (opacity * veil_strength) / 255.0);
}

OverlaySceneBox overlay_scene_box(int width, int height, int opacity)
{
    const double scale = std::min({ width / double(scene_width), height / double(scene_height), 1.0 });
    OverlaySceneBox box;
    box.width = fw::saturating_cast<int>(scene_width * scale);
    box.height = fw::saturating_cast<int>(scene_height * scale);
    box.left = fw::saturating_cast<int>(width / 2.0 - box.width / 2.0 + (width * (255 - opacity)) / 255.0);
    box.top = fw::saturating_cast<int>(height / 2.0 - box.height / 2.0);
    return box;
}

void MainWindow::UnifiedMiddleOverlay_Paint(fw::Graphics& g)
{
    const auto& canvas = control_as<fw::Control>("UnifiedMiddleOverlay");
    if (!Variables::settings().NewScrollers) {
        for (std::string_view name : { "ScrollBar1", "ScrollBar2", "ScrollBar4", "InfoScrollBar" }) {
            const auto& bar = control_as<NewScrollBar>(name);
            if (bar.Visible())
                bar.DrawInto(g, bar.internal_left2 - canvas.Left(), bar.internal_top2 - canvas.Top());
        }
    }

    fw::Picture& veil = state.overlay.UnifiedMiddlePic;
    if (!veil) {
        veil = fw::Picture(1, 1);
        veil.Graphics().SetForeColor(fw::Color { 0, 0, 0 });
        veil.Graphics().FillRect(0, 0, 1, 1);
        veil.Mask().Graphics().SetUseOldRenderer(true);
    }
    const int grey = overlay_veil_grey(state.overlay.OverlayOpacity);
    fw::Graphics& mask = veil.Mask().Graphics();
    mask.SetForeColor(fw::grey(grey));
    mask.FillRect(0, 0, 1, 1);
    g.SetUseOldRenderer(true);
    g.DrawPicture(veil, 0, 0, g.Width(), g.Height(), 0, 0, 1, 1);

    const WindowManager::State& modes = WindowManager::state();
    if (modes.ImportWindow_open || modes.ExportWindow_open || clean_up_running()) {
        const OverlaySceneBox box = overlay_scene_box(g.Width(), g.Height(), state.overlay.OverlayOpacity);
        Variables::DrawFrontRowScene(g, overlay_scene_video(), box.left, box.top, box.width, box.height);
    }
}

// What the scene shows of the video the task works on.
Variables::FrontRowVideo MainWindow::overlay_scene_video() const
{
    Variables::FrontRowVideo video;
    video.is_overlay_movie = true;
    if (const auto& movie = state.overlay.OverlayMovie) {
        video.name = movie->name;
        video.author = movie->author_load_value;
        video.album = movie->album_load_value;
    }
    return video;
}

bool MainWindow::UnifiedMiddleOverlay_KeyDown(const std::string& key)
{
    if (state.overlay.OverlayOpacity < 255)
        return true;
    auto& cancel = control_as<iOSButton>("CanceliOSButton");
    auto& ok = control_as<iOSButton>("OKiOSButton");
    if (!key.empty() && key.front() == escape_key) {
        if (cancel.isCancel)
            cancel.push();
        if (ok.isCancel)
            ok.push();
    } else if (ReturnKeyPressed(key)) {
        if (cancel.isDefault)
            cancel.push();
        if (ok.isDefault)
            ok.push();
    }
    return true;
}

bool MainWindow::UnifiedMiddleOverlay_MouseDown(int /*x*/, int /*y*/)
{
    bool rename_focused = false;
    for (int row = 0; row < 6 && !rename_focused; ++row)
        rename_focused = control_as<FocusEditField>("RenameField", row).hasFocus;
    if (!control_as<fw::Control>("OnlineField").Visible() && !control_as<fw::Control>("PasswordField").Visible()
        && !rename_focused)
        control_as<fw::Control>("UnifiedMiddleOverlay").SetFocus();
    return true;
}

bool MainWindow::UnifiedMiddleOverlay_MouseWheel(int /*x*/, int /*y*/, int /*deltaX*/, int /*deltaY*/)
{
    return true;
}

void MainWindow::UnifiedMiddleOverlay_GotFocus()
{
    if (state.overlay.OverlayOpacity <= 0)
        return;
    for (auto [name, index] : { std::pair<std::string_view, int> { "OnlineField", -1 }, { "PasswordField", -1 },
             { "RenameField", 0 } }) {
        auto& field = control_as<fw::Control>(name, index);
        if (field.Visible()) {
            field.SetFocus();
            return;
        }
    }
}

bool MainWindow::CoverWindowCanvas_KeyDown(const std::string& /*key*/)
{
    return true;
}

bool MainWindow::CoverWindowCanvas_MouseDown(int /*x*/, int /*y*/)
{
    return true;
}

// The cover under an open suggestion list: a press outside the list's
// field closes the list; with no list open the cover goes.
bool MainWindow::CoverWindowCanvas2_MouseDown(int x, int y)
{
    const auto& globals = FakeComboBox_MenuGlobals::state();
    if (globals.opened) {
        const FakeComboBox* field = globals.combobox_ref;
        const bool inside = field && field->Left() <= x && x < field->Left() + field->width() && field->Top() <= y
            && y < field->Top() + field->Height();
        if (!inside)
            FakeComboBox_Menu().Close();
    } else {
        control_as<fw::Control>("CoverWindowCanvas2").SetVisible(false);
    }
    return false;
}

}
