#include "support/gui/FakeDesktop.h"

namespace movarn::test {

FakeDesktop& gui_test_desktop()
{
    static FakeDesktop desktop;
    return desktop;
}

}
