#include "app/VersionGate.h"

#include "framework/text/TextFunctions.h"
#include "store/PreferencesFile.h"
#include "store/VersionMarker.h"
#include "util/Files.h"

#include <array>
#include <charconv>

namespace movarn::app {

namespace {

constexpr double kOwnVersion = 7.02;
constexpr double kTolerance = 0.00001;

// The shortest decimal form that reads back as the number, whatever the
// locale ("7.03").
std::string number_text(double value)
{
    std::array<char, 32> digits {};
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc() ? std::string(digits.data(), end) : std::string();
}

SettingsVersion read_version(const fw::FolderItem& folder)
{
    if (Variables::FolderItemExists(folder.TrueChild(store::kPreferencesFileName))) {
        const auto version = store::preferences_file_version(folder);
        if (!version)
            return {};
        return { *version, number_text(*version) };
    }
    if (!Variables::FolderItemExists(folder.TrueChild(store::kVersionMarkerName)))
        return {};
    const auto line = store::version_marker_line(folder);
    if (!line)
        return {};
    const double version = fw::text::Val(*line);
    if (!(version > 0))
        return {};
    return { version, *line };
}

}

SettingsVersion settings_version(const fw::FolderItem& program_folder)
{
    try {
        return read_version(program_folder);
    } catch (...) {
        // Settings that cannot be read do not stop the program.
        return {};
    }
}

bool settings_too_new(const SettingsVersion& found)
{
    return found.version > -1 && found.version > kOwnVersion + kTolerance;
}

}
