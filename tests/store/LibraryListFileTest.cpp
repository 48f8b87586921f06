#include "core/ProgramFolder.h"
#include "store/LibraryListFile.h"
#include "store/LibraryStream.h"
#include "store/Settings.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using movarn::store::LibraryList;
using movarn::store::LibraryRecord;
using movarn::test::read_file;
using movarn::test::write_file;

namespace {

class FakeLibraries final : public movarn::store::LibraryListHost {
public:
    bool is_crashing { false };
    LibraryList list;
    int renumberings { 0 };

    [[nodiscard]] bool crashing() const override { return is_crashing; }
    [[nodiscard]] LibraryList library_list() const override { return list; }
    void UpdateFileFilters(bool renumber) override { renumberings += renumber ? 1 : 0; }
};

struct Fixture {
    movarn::test::ScopedHome home;
    movarn::store::ScopedStoreState store;
    std::shared_ptr<FakeLibraries> libraries = std::make_shared<FakeLibraries>();
    fw::FolderItem folder = movarn::core::program_folder();

    Fixture()
    {
        fw::FolderItem(folder).CreateAsFolder();
        libraries->list.LibraryData_format_enabled = std::vector<bool>(19, true);
        LibraryRecord library;
        library.name = "Videos";
        library.default_ = true;
        libraries->list.libraries.push_back(library);
        store.get().library_list_host = libraries;
    }

    [[nodiscard]] std::string path(const std::string& name) const { return folder.NativePath() + "/" + name; }
    [[nodiscard]] bool has(const std::string& name) const { return fw::FolderItem(path(name)).Exists(); }
    [[nodiscard]] std::string list_bytes() const { return read_file(path("Movarn Libraries")); }
};

}

TEST(SaveLibraryData, ReplacesTheListAndCleansUp)
{
    Fixture f;
    write_file(f.path("Movarn Libraries"), "previous");
    write_file(f.path("Movarn Libraries (new)"), "left over");
    write_file(f.path("Movarn Libraries (old)"), "older");
    write_file(f.path("Library Data"), "from an older version");
    ASSERT_TRUE(fw::FolderItem(f.path("Library Formats")).CreateAsFolder());
    movarn::Variables::SaveLibraryData();

    LibraryList back;
    ASSERT_TRUE(movarn::store::load_library_list(f.folder, back, 19));
    ASSERT_EQ(back.libraries.size(), 1u);
    EXPECT_EQ(back.libraries[0].name, "Videos");
    for (const char* gone : { "Movarn Libraries (new)", "Movarn Libraries (old)", "Library Data", "Library Formats" })
        EXPECT_FALSE(f.has(gone)) << gone;
    EXPECT_EQ(f.libraries->renumberings, 1);
}

TEST(SaveLibraryData, OlderFolderThatCannotBeDeletedDoesNotStopTheSave)
{
    Fixture f;
    ASSERT_TRUE(fw::FolderItem(f.path("Library Data")).CreateAsFolder());
    write_file(f.path("Library Data/inside"), "x");
    movarn::Variables::SaveLibraryData();
    EXPECT_TRUE(f.has("Movarn Libraries"));
    EXPECT_EQ(f.libraries->renumberings, 1);
}

TEST(SaveLibraryData, NothingChangesWhileCrashingOrWithoutLibraries)
{
    for (const bool crashing : { true, false }) {
        Fixture f;
        write_file(f.path("Movarn Libraries"), "previous");
        write_file(f.path("Library Data"), "kept");
        f.libraries->is_crashing = crashing;
        if (!crashing)
            f.store.get().library_list_host.reset();
        movarn::Variables::SaveLibraryData();
        EXPECT_EQ(f.list_bytes(), "previous");
        EXPECT_TRUE(f.has("Library Data"));
        EXPECT_EQ(f.libraries->renumberings, 0);
    }
}

TEST(SaveLibraryData, FailedWriteKeepsThePreviousList)
{
    Fixture f;
    movarn::Variables::SaveLibraryData();
    const std::string before = f.list_bytes();
    LibraryRecord broken;
    broken.check_locations.resize(1);
    f.libraries->list.libraries.push_back(broken);
    movarn::Variables::SaveLibraryData();
    EXPECT_EQ(f.list_bytes(), before);
    EXPECT_FALSE(f.has("Movarn Libraries (new)"));
    EXPECT_EQ(f.libraries->renumberings, 1) << "only the first save renumbered";
}

TEST(LoadLibraryList, RecoversTheListOfAnInterruptedSave)
{
    Fixture f;
    movarn::Variables::SaveLibraryData();
    const std::string saved = f.list_bytes();
    ASSERT_TRUE(fw::FolderItem(f.path("Movarn Libraries")).SetName("Movarn Libraries (old)"));
    write_file(f.path("Movarn Libraries (new)"), saved.substr(0, 30));

    LibraryList list;
    ASSERT_TRUE(movarn::store::load_library_list(f.folder, list, 19));
    EXPECT_EQ(list.libraries.size(), 1u);
    EXPECT_EQ(f.list_bytes(), saved);
    EXPECT_FALSE(f.has("Movarn Libraries (old)"));

    LibraryList none;
    EXPECT_TRUE(movarn::store::load_library_list(f.folder, none, 19));
    write_file(f.path("Movarn Libraries"), "damaged");
    fw::FolderItem(f.path("Movarn Libraries (new)")).Delete();
    LibraryList damaged;
    EXPECT_FALSE(movarn::store::load_library_list(f.folder, damaged, 19));
    EXPECT_TRUE(damaged.libraries.empty());
}
