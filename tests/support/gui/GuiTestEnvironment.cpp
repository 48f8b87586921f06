// Linked into every GUI test executable: before the first test it makes the
// application object on Qt's offscreen platform and installs the fake
// desktop, and it tears both down after the last.
#include "support/gui/FakeDesktop.h"

#include <QApplication>
#include <QByteArray>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace movarn::test {

namespace {

class GuiTestEnvironment final : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
        m_application = std::make_unique<QApplication>(m_argc, m_argv);
        m_scope.emplace(gui_test_desktop());
    }

    void TearDown() override
    {
        m_scope.reset();
        m_application.reset();
    }

private:
    int m_argc { 1 };
    char m_name[16] = "movarn-gui-test";
    char* m_argv[2] = { m_name, nullptr };
    std::unique_ptr<QApplication> m_application;
    std::optional<fw::ScopedDesktop> m_scope;
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new GuiTestEnvironment);

}

FakeDesktop& gui_test_desktop()
{
    static FakeDesktop desktop;
    return desktop;
}

}
