#include "app/CrashReport.h"

#include "framework/base/Exceptions.h"
#include "framework/runtime/ExceptionGuard.h"
#include "framework/text/TextFunctions.h"
#include "store/VersionMarker.h"

#include <filesystem>
#include <fstream>
#include <vector>

namespace movarn::app {

namespace {

struct Described {
    std::string kind;
    std::string message;
    std::vector<std::string> stack;
};

Described describe(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const fw::OutOfBoundsException& e) {
        return { "OutOfBounds", e.Message(), e.Stack() };
    } catch (const fw::NilObjectException& e) {
        return { "NilObject", e.Message(), e.Stack() };
    } catch (const fw::RuntimeException& e) {
        return { "Unknown Error (" + std::to_string(e.ErrorNumber()) + ")", e.Message(), e.Stack() };
    } catch (const std::exception& e) {
        return { "Unknown Error (0)", e.what(), {} };
    } catch (...) {
        return { "Unknown Error (0)", fw::describe_exception(error), {} };
    }
}

}

std::string crash_report_text(const std::exception_ptr& error)
{
    const Described described = describe(error);
    const std::string message = fw::text::ReplaceAll(fw::text::ReplaceAll(described.message, "\n", " "), "\r", " ");
    std::string text = described.kind + "\n" + message + "\nVersion: " + std::string(store::kRunningVersion) + "\n";
    for (const auto& frame : described.stack)
        text += frame + "\n";
    return text;
}

bool write_crash_report(const fw::FolderItem& program_folder, const std::string& text)
{
    const std::filesystem::path folder(program_folder.NativePath());
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    std::ofstream report(folder / kCrashReportName, std::ios::binary | std::ios::trunc);
    report << text;
    report.close();
    return static_cast<bool>(report);
}

}
