#include "framework/gui/DesktopApplication.h"
#include "support/gui/FakeDesktop.h"

#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

// The main of test executables with windows: the windowed application
// object lives for the whole run, as in the program, on Qt's offscreen
// platform and on the fake desktop.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    fw::DesktopApplication app(argc, argv);
    const fw::ScopedOverride desktop(fw::desktop_in_use, movarn::test::gui_test_desktop());
    return RUN_ALL_TESTS();
}
