#pragma once

#include <exception>
#include <functional>
#include <string>

namespace fw {

// Runs one callback of the event loop. An exception that escapes it is handed
// to the application's UnhandledException (see Application.h) and goes no
// further: no exception may cross the toolkit's event loop. Answers false
// when an exception escaped. Every dispatch from the loop into program code
// goes through here: timers, thread bodies, and the windows layer's events.
bool guarded(const std::function<void()>& callback);

// A one-line description of an exception for logs and crash reports: its
// message, and the error number of a framework exception.
[[nodiscard]] std::string describe_exception(const std::exception_ptr& error);

}
