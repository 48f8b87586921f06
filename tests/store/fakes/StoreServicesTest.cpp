#include "store/fakes/StoreServicesTest.h"

namespace movarn::test {

StoreServicesTest::StoreServicesTest()
{
    fw::ProgramContext& context = m_context.get();
    context.install<store::MainWindowServices>(window);
    context.install<store::SidebarServices>(store_sidebar);
    context.install<Variables::ApplicationHost>(application);
    context.install<store::OpenPanelServices>(open_panel);
    context.install<store::MessageServices>(messages);
    context.install<store::ImportServices>(imports);
    context.install<store::PrefsWindowServices>(prefs_window);
    context.install<store::PictureServices>(pictures);
}

}
