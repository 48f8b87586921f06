#include "framework/gui/DesktopApplication.h"

#include "framework/base/Exceptions.h"
#include "framework/gui/Desktop.h"
#include "framework/gui/Window.h"
#include "framework/gui/backend/GuiState.h"
#include "framework/gui/backend/PlatformChoice.h"
#include "framework/gui/backend/WindowPeer.h"
#include "framework/runtime/ExceptionGuard.h"
#include "framework/runtime/backend/ApplicationAccess.h"
#include "framework/runtime/backend/ApplicationFactory.h"

#include <QApplication>
#include <QSessionManager>
#include <QTimer>

#include <algorithm>

#include <filesystem>

namespace fw {

namespace {

// The live windowed application; main thread only.
DesktopApplication* g_current = nullptr;

// Runs before the base class is constructed, so that the runtime makes a
// QApplication where it would make a QCoreApplication.
int& with_widgets(int& argc)
{
    backend::choose_platform();
    backend::set_application_factory([](int& count, char** values) -> std::unique_ptr<QCoreApplication> {
        return std::make_unique<QApplication>(count, values);
    });
    return argc;
}

}

DesktopApplication::DesktopApplication(int& argc, char** argv)
    : Application(with_widgets(argc), argv)
    , m_state(std::make_unique<backend::GuiState>())
{
    backend::set_application_factory({});
    g_current = this;
    // The program ends only through Quit: a dialog, panel or popup that is
    // the last window in view when it closes must not end the loop, nor may
    // an event loop lock let go.
    QApplication::setQuitOnLastWindowClosed(false);
    QCoreApplication::setQuitLockEnabled(false);
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, qApp,
        [this](QSessionManager&) { backend::ApplicationAccess::request_termination(*this); });
    auto documents = documents_in_arguments(argc, argv);
    if (!documents.empty())
        QTimer::singleShot(0, [this, documents] { open_documents(documents); });
}

DesktopApplication::~DesktopApplication()
{
    // Windows hold toolkit objects that must go before the QApplication.
    const auto open = m_state->windows;
    for (const auto& window : open)
        window->Close();
    m_state->windows.clear();
    g_current = nullptr;
}

DesktopApplication* DesktopApplication::current()
{
    return g_current;
}

void DesktopApplication::Quit()
{
    auto newest_first = m_state->windows;
    std::reverse(newest_first.begin(), newest_first.end());
    for (const auto& window : newest_first) {
        if (window->is_closed())
            continue;
        bool keep = false;
        backend::dispatch([&] { keep = backend::WindowAccess::cancel_close(*window, true); });
        if (keep)
            return;
        window->Close();
    }
    Application::Quit(0);
}

void DesktopApplication::open_documents(const std::vector<FolderItem>& items)
{
    backend::dispatch([&] { Event_OpenDocuments(items); });
}

void DesktopApplication::reopen()
{
    backend::dispatch([&] { Event_Reopen(); });
}

void DesktopApplication::Event_OpenDocuments(const std::vector<FolderItem>& items)
{
    OpenDocuments(items);
}

void DesktopApplication::Event_Reopen()
{
    Reopen();
}

std::vector<FolderItem> DesktopApplication::documents_in_arguments(int argc, char** argv)
{
    std::vector<FolderItem> documents;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (!argument.empty() && argument.front() != '-')
            documents.emplace_back(std::filesystem::absolute(argument).lexically_normal().string());
    }
    return documents;
}

bool DesktopApplication::IsFrontmost() const
{
    return desktop().program_is_frontmost();
}

void DesktopApplication::RequestUserAttention()
{
    desktop().request_attention();
}

std::vector<std::shared_ptr<Window>> DesktopApplication::windows() const
{
    return m_state->windows;
}

namespace backend {

GuiState& GuiAccess::state()
{
    GuiState* state = state_if_any();
    if (!state)
        throw RuntimeException(0, "no desktop application");
    return *state;
}

GuiState* GuiAccess::state_if_any()
{
    return g_current ? g_current->m_state.get() : nullptr;
}

bool dispatch(const std::function<void()>& callback)
{
    GuiState* state = GuiAccess::state_if_any();
    struct Depth {
        GuiState* state;
        explicit Depth(GuiState* s) : state(s) { if (state) ++state->dispatch_depth; }
        ~Depth() { if (state) --state->dispatch_depth; }
    } depth(state);
    return guarded(callback);
}

}

}
