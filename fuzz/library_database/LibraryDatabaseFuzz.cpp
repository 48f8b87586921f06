// Loads any bytes as the current library's database file, as a damaged or
// foreign file in a library's Data folder would be loaded: the whole load,
// from the reader through the repair and the older forms to the fixed rows
// of the sidebar; then writes the library that was loaded.
#include "framework/base/Log.h"
#include "framework/base/ProgramContext.h"
#include "library/LibraryClass.h"
#include "model/ModelState.h"
#include "store/DatabaseStream.h"
#include "store/Settings.h"
#include "store/library_store/LibraryDatabase.h"
#include "store/library_store/LibraryFolders.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace {

namespace fs = std::filesystem;

// A home folder of its own for the whole run (in memory where the system
// offers it), holding the program folder with one library, "Fuzz".
class SandboxHome final {
public:
    SandboxHome()
    {
        const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "movarn-library-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        m_root = pattern;
        for (const auto& [name, folder] : { std::pair { "HOME", "" }, { "XDG_DATA_HOME", "/data" },
                 { "XDG_CONFIG_HOME", "/config" }, { "TMPDIR", "/tmp" } }) {
            fs::create_directories(m_root + folder);
            ::setenv(name, (m_root + folder).c_str(), 1);
        }
    }
    ~SandboxHome()
    {
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
    }
    SandboxHome(const SandboxHome&) = delete;
    SandboxHome& operator=(const SandboxHome&) = delete;

private:
    std::string m_root;
};

// Empties the Data folder (set-aside copies of earlier inputs included) and
// puts the bytes there as the library file.
void put_library_file(const fs::path& data, std::string_view bytes)
{
    std::error_code ignored;
    fs::remove_all(data, ignored);
    fs::create_directories(data);
    std::ofstream(data / std::string(movarn::store::kLibraryDatabaseName), std::ios::binary) << bytes;
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Damaged input is the rule here: its warnings would drown the run.
    static const bool quiet = (fw::set_log_threshold(fw::LogLevel::Error), true);
    (void)quiet;
    static const SandboxHome home;
    const fw::ScopedProgramContext context;
    auto library = std::make_shared<movarn::library::LibraryClass>();
    library->name = "Fuzz";
    movarn::Variables::State& globals = movarn::Variables::state();
    globals.LibraryData = { library };
    globals.LibraryCurrent = library;
    globals.LibraryIndex = 0;
    const auto data_folder = movarn::Variables::LibraryDataFolder();
    if (!data_folder)
        std::abort();
    put_library_file(data_folder->NativePath(), std::string_view(reinterpret_cast<const char*>(data), size));

    movarn::Variables::LoadDatabase();

    movarn::store::DatabaseStream out { std::string_view() };
    out.save_database();
    return 0;
}
