#include "ui/main/menus/LibraryMenuItem.h"

#include "store/ImportServices.h"
#include "store/library_store/LibrarySwitch.h"
#include "util/ApplicationHost.h"

#include <utility>

namespace movarn::ui {

LibraryMenuItem::LibraryMenuItem(std::shared_ptr<fw::Menu> parent_menu, std::string_view command, bool found_,
    bool marked, std::int32_t library_index_)
    : CarbonMenuItem(std::move(parent_menu), command)
    , found(found_)
    , library_index(library_index_)
{
    Setchecked(marked);
}

void LibraryMenuItem::test_switch_to_library(std::int32_t index)
{
    if (store::imports().running()) {
        Variables::application_host().Beep();
        return;
    }
    Variables::SwitchToLibraryNow(index, false);
}

}
