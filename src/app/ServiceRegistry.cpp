#include "app/ServiceRegistry.h"

#include "app/App.h"
#include "app/AppHost.h"
#include "app/PlatformCarbonDeclares.h"
#include "app/ProgramMainWindow.h"
#include "core/TextWidthMeasure.h"
#include "drawing/PictureDecoding.h"
#include "drawing/PictureTextMeasure.h"
#include "framework/base/ProgramContext.h"
#include "model/MediaFolderServices.h"
#include "model/SidebarArtwork.h"
#include "platform/OpenPanelDialogs.h"
#include "store/MessageServices.h"
#include "store/PictureServices.h"
#include "store/library_store/LibraryFolders.h"
#include "ui/artwork/CatalogueSidebarArtwork.h"
#include "ui/dialogs/ErrorWindowMessages.h"
#include "ui/toolkit/menus/CarbonMenuBar.h"
#include "ui/toolkit/windows/CarbonDeclaresServices.h"
#include "util/ApplicationHost.h"
#include "util/OpenWithOrder.h"

#include <memory>

namespace movarn::app {

void register_services(App& app)
{
    fw::ProgramContext& context = fw::program_context();
    context.install<Variables::ApplicationHost>(std::make_shared<AppHost>(app));
    // Variables.truncator: text measured as the windows draw it.
    context.install<core::TextWidthMeasure>(std::make_shared<drawing::PictureTextMeasure>());
    context.install<model::MediaFolderServices>(std::make_shared<store::MediaFolderServices>());
    context.install<model::SidebarArtwork>(std::make_shared<artwork::CatalogueSidebarArtwork>());
    context.install<store::MessageServices>(std::make_shared<dialogs::ErrorWindowMessages>());
    // The PNG thumbnails of older video records.
    context.install<store::PictureServices>(std::make_shared<drawing::PictureDecoding>());
    context.install<ui::CarbonDeclaresServices>(std::make_shared<PlatformCarbonDeclares>());
    context.install<store::OpenPanelServices>(std::make_shared<platform::OpenPanelDialogs>());
    context.install<MainWindowAccess>(std::make_shared<ProgramMainWindow>());
    context.install<ui::OpenCloseServices>(std::make_shared<StartupOpenCloseServices>());
    // The menu bar is the toolkit's state in the context, which keeps it.
    context.install<Variables::OpenWithMenus>(
        std::shared_ptr<Variables::OpenWithMenus>(std::shared_ptr<void>(), &ui::carbon_menu_bar()));
}

}
