#include "app/AppFixture.h"

#include "app/AppState.h"
#include "core/ProgramFolder.h"
#include "library/LibraryClass.h"
#include "model/ModelState.h"
#include "store/FakePreferencesHost.h"
#include "store/library_store/LibraryFolders.h"
#include "ui/main/startup/PreferencesSave.h"
#include "ui/main/startup/StartupLibrary.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <stdexcept>

namespace movarn::test {
namespace {

namespace fs = std::filesystem;

class QuitTest : public AppFixture {
protected:
    QuitTest()
    {
        (void)program_folder();
        Variables::CreateDirectories(true);
        ui::load_library_data("Anna");
    }

    static fs::path programs() { return core::program_folder().NativePath(); }

    // Every file of the program folder (not below it) with its bytes.
    static std::map<std::string, std::string> files()
    {
        std::map<std::string, std::string> found;
        for (const auto& entry : fs::directory_iterator(programs())) {
            if (entry.is_regular_file())
                found[entry.path().filename().string()] = read_file(entry.path().string());
        }
        return found;
    }

    FakePreferencesHost host;
};

std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    EXPECT_EQ(start, text.size()) << "the last line ends with a line feed";
    return lines;
}

TEST_F(QuitTest, ASaveReplacesTheSettingsAndWritesTheMarkerAndTheList)
{
    write_file((programs() / "Sharing Settings").string(), "peers");

    ASSERT_TRUE(ui::save_preferences(host));

    EXPECT_TRUE(fs::exists(programs() / "Movarn Settings"));
    EXPECT_FALSE(fs::exists(programs() / "Movarn Settings (new)"));
    EXPECT_FALSE(fs::exists(programs() / "Sharing Settings"));
    EXPECT_TRUE(fs::exists(programs() / "Movarn Libraries"));
    const std::vector<std::string> lines = lines_of(read_file((programs() / "Movarn Preferences").string()));
    ASSERT_EQ(lines.size(), 119u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool version_line = i + 1 == 28 || i + 1 == 119;
        EXPECT_EQ(lines[i], version_line ? "7.02" : "") << "line " << i + 1;
    }
}

TEST_F(QuitTest, AnExistingMarkerIsNeverRewritten)
{
    write_file((programs() / "Movarn Preferences").string(), "6.5\r\n");

    ASSERT_TRUE(ui::save_preferences(host));
    ASSERT_TRUE(ui::save_preferences(host));

    EXPECT_EQ(read_file((programs() / "Movarn Preferences").string()), "6.5\r\n");
}

TEST_F(QuitTest, WhileCrashingNoFileChanges)
{
    ASSERT_TRUE(ui::save_preferences(host));
    write_file((programs() / "Sharing Settings").string(), "peers");
    const auto before = files();
    app::state().crashing = true;
    Variables::state().LibraryData.front()->name = "Renamed";

    EXPECT_TRUE(ui::save_preferences(host));

    app::state().crashing = false;
    EXPECT_EQ(files(), before);
}

TEST_F(QuitTest, AFailingWriterKeepsTheOldFileAndStillWritesTheList)
{
    ASSERT_TRUE(ui::save_preferences(host));
    const std::string old_settings = read_file((programs() / "Movarn Settings").string());
    fs::remove(programs() / "Movarn Libraries");
    // A folder with contents where the new file must be made.
    fs::create_directories(programs() / "Movarn Settings (new)" / "blocked");
    host.window.Width = 1234;

    EXPECT_FALSE(ui::save_preferences(host));

    EXPECT_EQ(read_file((programs() / "Movarn Settings").string()), old_settings);
    EXPECT_TRUE(fs::exists(programs() / "Movarn Libraries"));
}

TEST_F(QuitTest, EverySaveRunsAndTheFirstFailurePassesOn)
{
    struct Case {
        std::vector<bool> fails;
        std::string raised;   // empty: nothing raised
    };
    const std::vector<Case> cases {
        { { false, false, false }, "" },
        { { true, false, false }, "save 0" },
        { { false, true, true }, "save 1" },
        { { true, true, true }, "save 0" },
        { { false, false, true }, "save 2" },
    };
    for (const Case& c : cases) {
        std::vector<int> ran;
        bool finished = false;
        const auto save = [&](int n) {
            return [&ran, &c, n] {
                ran.push_back(n);
                if (c.fails[static_cast<std::size_t>(n)])
                    throw std::runtime_error("save " + std::to_string(n));
            };
        };
        std::string raised;
        try {
            ui::run_all_saves({ save(0), save(1), save(2) }, [&] { finished = true; });
        } catch (const std::runtime_error& failure) {
            raised = failure.what();
        }
        EXPECT_EQ(ran, (std::vector<int> { 0, 1, 2 })) << c.raised;
        EXPECT_TRUE(finished) << c.raised;
        EXPECT_EQ(raised, c.raised);
    }
}

}
}
