#include "framework/runtime/ExceptionGuard.h"

#include "framework/base/Exceptions.h"
#include "framework/base/Log.h"
#include "framework/runtime/Application.h"
#include "framework/runtime/backend/ApplicationAccess.h"
#include "framework/runtime/backend/ThreadKilled.h"
#include "framework/runtime/backend/Unhandled.h"

namespace fw {

namespace {

constexpr std::string_view log_category = "fw.runtime";

}

bool guarded(const std::function<void()>& callback)
{
    try {
        callback();
        return true;
    } catch (const backend::ThreadKilled&) {
        throw;
    } catch (...) {
        backend::report_unhandled(std::current_exception());
        return false;
    }
}

std::string describe_exception(const std::exception_ptr& error)
{
    if (!error)
        return "no exception";
    try {
        std::rethrow_exception(error);
    } catch (const RuntimeException& e) {
        return e.Message() + " (error " + std::to_string(e.ErrorNumber()) + ")";
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an exception of an unknown type";
    }
}

namespace backend {

void report_unhandled(const std::exception_ptr& error)
{
    Application* const app = Application::current();
    bool handled = false;
    if (app) {
        try {
            handled = ApplicationAccess::unhandled_exception(*app, error);
        } catch (const ThreadKilled&) {
            throw;
        } catch (...) {
            log(LogLevel::Error, log_category,
                "the unhandled-exception handler failed: " + describe_exception(std::current_exception()));
        }
    }
    if (handled)
        return;
    log(LogLevel::Error, log_category, "unhandled exception: " + describe_exception(error));
    if (app)
        app->Quit(1);
}

}

}
