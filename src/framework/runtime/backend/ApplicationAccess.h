#pragma once

#include <exception>

namespace fw {
class Application;
}

namespace fw::backend {

// The framework's way to the application's hooks.
struct ApplicationAccess {
    // Answers whether the application handled the error.
    static bool unhandled_exception(Application& application, const std::exception_ptr& error);
    // Runs the termination hook inside the exception guard.
    static void request_termination(Application& application);
};

}
