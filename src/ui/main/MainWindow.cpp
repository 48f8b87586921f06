#include "ui/main/MainWindow.h"

#include "framework/base/ProgramContext.h"
#include "framework/runtime/Thread.h"
#include "framework/runtime/Timer.h"
#include "framework/runtime/bzTimer.h"
#include "ui/main/MainWindowResults.h"
#include "ui/main/browser/ListViewPainter.h"
#include "ui/main/browser/gallery/MainWindowGallery.h"
#include "ui/main/browser/WindowFinishingLayers.h"
#include "ui/main/browser/WindowThumbnailGrid.h"
#include "ui/main/layout/WindowLayoutServices.h"
#include "ui/main/adding/MainWindowDialogs.h"
#include "ui/toolkit/menus/CarbonMenuBar.h"

namespace movarn::ui {

namespace {

// The window in the program context as one of its interfaces, without the
// context owning it: it takes itself out before it goes.
template <class Interface>
void install_unowned(Interface& window)
{
    fw::program_context().install<Interface>(std::shared_ptr<Interface>(std::shared_ptr<void>(), &window));
}

}

MainWindow::MainWindow(Role role)
    : m_role(role)
{
    Layout();
    CreateControls();
    // Only a window whose every control exists answers for the main window.
    install_services();
}

MainWindow::~MainWindow()
{
    stop_members();
    leave_services();
}

void MainWindow::Layout()
{
    SetMinimumSize(560, 420);
    SetMaximumSize(32000, 32000);
    SetBounds(Left(), Top(), 610, 465);
    // The window's title shows nothing: the tool bar's title control shows
    // the library's name.
    SetTitle(" ");
    SetFrame(DocumentFrame);
    SetVisible(true);
    SetResizable(true);
    SetCloseButton(true);
    SetMinimizeButton(true);
    SetMaximizeButton(true);
    SetMenuBar(carbon_menu_bar().menu_bar());
    SetHasBackColor(false);
    SetBackColor(fw::RGB(0xFF, 0xFF, 0xFF));
}

void MainWindow::CreateControls()
{
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
    _CreateControls3();
    _CreateControls4();
}

void MainWindow::AddMenuHandlers(fw::Window& /*window*/)
{
    // Menu commands reach the window through its menu delegate, MenuBar1.
}

void MainWindow::add_edit_menu_handlers(ControlEntry& entry)
{
    // The field's own menu delegate hands these commands to the field's
    // EditCut_Action, EditUndo_Action and EditRedo_Action while it has the
    // focus; the list keeps which commands the field handles itself.
    entry.menu_handlers = { "EditCut", "EditUndo", "EditRedo" };
}

void MainWindow::install_services()
{
    install_unowned<model::MainWindowServices>(*this);
    install_unowned<store::MainWindowServices>(*this);
    install_unowned<MainWindowFrame>(*this);
    install_unowned<MainWindowGlow>(*this);
    install_unowned<FieldsMainWindow>(*this);
    install_unowned<MenuBarWindows>(*this);
    install_unowned<Variables::FrontRowSceneHost>(*this);
    m_results = std::make_shared<MainWindowResults>(*this);
    fw::program_context().install<import::ResultsMainWindow>(m_results);
    m_list_view_step = std::make_shared<ListViewPainter>(*this);
    fw::program_context().install<ListViewStep>(m_list_view_step);
    m_gallery = std::make_shared<MainWindowGallery>(*this);
    fw::program_context().install<GalleryStep>(m_gallery);
    m_thumbnail_grid = std::make_shared<WindowThumbnailGrid>(*this);
    fw::program_context().install<ThumbnailGridStep>(m_thumbnail_grid);
    m_finishing_layers = std::make_shared<WindowFinishingLayers>(*this);
    fw::program_context().install<FinishingLayers>(m_finishing_layers);
    m_layout_services = std::make_shared<WindowLayoutServices>(*this);
    fw::program_context().install<MainLayoutServices>(m_layout_services);
    m_dialogs = std::make_shared<MainWindowDialogs>(*this);
    fw::program_context().install<dialogs::MainWindowServices>(m_dialogs);
}

void MainWindow::leave_services()
{
    fw::ProgramContext& context = fw::program_context();
    context.uninstall<model::MainWindowServices>(this);
    context.uninstall<store::MainWindowServices>(this);
    context.uninstall<MainWindowFrame>(this);
    context.uninstall<MainWindowGlow>(this);
    context.uninstall<FieldsMainWindow>(this);
    context.uninstall<MenuBarWindows>(this);
    context.uninstall<Variables::FrontRowSceneHost>(this);
    context.uninstall<import::ResultsMainWindow>(m_results.get());
    context.uninstall<ListViewStep>(m_list_view_step.get());
    context.uninstall<GalleryStep>(m_gallery.get());
    context.uninstall<ThumbnailGridStep>(m_thumbnail_grid.get());
    context.uninstall<FinishingLayers>(m_finishing_layers.get());
    context.uninstall<MainLayoutServices>(m_layout_services.get());
    context.uninstall<dialogs::MainWindowServices>(m_dialogs.get());
}

void MainWindow::stop_members()
{
    for (ControlEntry& entry : m_controls) {
        if (auto* timer = dynamic_cast<fw::Timer*>(entry.member.get()))
            timer->SetMode(fw::TimerMode::Off);
        else if (auto* run_loop_timer = dynamic_cast<fw::bzTimer*>(entry.member.get()))
            run_loop_timer->close();
        else if (auto* thread = dynamic_cast<fw::Thread*>(entry.member.get()))
            thread->Kill();
    }
}

}
