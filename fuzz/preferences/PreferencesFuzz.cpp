// Reads any bytes as the preferences file, puts what was read into effect
// on a main window of plain values (screens, frame, menus), and writes the
// program's preferences back, as the next save would.
#include "framework/base/Log.h"
#include "framework/base/ProgramContext.h"
#include "model/ModelState.h"
#include "store/FakePreferencesHost.h"
#include "store/PreferencesApply.h"
#include "store/PreferencesStream.h"
#include "store/Settings.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Damaged input is the rule here: its warnings would drown the run.
    static const bool quiet = (fw::set_log_threshold(fw::LogLevel::Error), true);
    (void)quiet;
    const fw::ScopedProgramContext context;
    movarn::test::FakePreferencesHost host;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    movarn::store::PreferencesValues values = movarn::store::preferences_before_reading(host);
    movarn::store::PreferencesStream in(bytes);
    const bool loaded = in.load_preferences(values);
    movarn::store::apply_preferences(values, host, loaded);
    movarn::store::PreferencesStream probe(bytes);
    (void)probe.load_version_number();

    movarn::store::PreferencesStream out { std::string_view() };
    out.save_preferences(movarn::store::collect_preferences(host));
    return 0;
}
