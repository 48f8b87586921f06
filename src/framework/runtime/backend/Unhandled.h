#pragma once

#include <exception>

namespace fw::backend {

// Hands an exception that escaped a callback of the loop to the application's
// UnhandledException; logs it and ends the loop when nobody handles it.
void report_unhandled(const std::exception_ptr& error);

}
