#pragma once

#include <QCoreApplication>

#include <functional>
#include <memory>

namespace fw::backend {

// Makes the toolkit's application object for fw::Application. The runtime
// makes a QCoreApplication; the windows layer installs a factory that makes a
// QApplication, before the fw::Application is constructed, so that callers
// never change. argc and argv are those given to fw::Application.
using ApplicationFactory = std::function<std::unique_ptr<QCoreApplication>(int& argc, char** argv)>;

// Replaces the factory; an empty factory restores the default.
void set_application_factory(ApplicationFactory factory);

// The toolkit's application object of the live fw::Application. Main thread.
[[nodiscard]] QCoreApplication& qt_application();

}
