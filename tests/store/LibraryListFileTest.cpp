#include "core/ProgramFolder.h"
#include "framework/base/Exceptions.h"
#include "framework/base/ProgramContext.h"
#include "model/ModelState.h"
#include "store/LibraryListBytes.h"
#include "store/LibraryListFile.h"
#include "store/LibraryStream.h"
#include "store/Settings.h"
#include "support/TestEnvironment.h"

#include "library/LoadedMovieFormats.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>

#include <unistd.h>

using movarn::library::LibraryClass;
using movarn::model::FileLocation;
using movarn::store::LibraryList;
using movarn::test::read_file;
using movarn::test::write_file;
using namespace movarn::test::library_list_bytes;

namespace {

class FakeListHost final : public movarn::store::LibraryListHost {
public:
    bool is_crashing { false };
    int renumberings { 0 };
    // What renumbering the file filters raises, if anything.
    std::function<void()> failure;

    [[nodiscard]] bool crashing() const override { return is_crashing; }
    void UpdateFileFilters(bool renumber) override
    {
        renumberings += renumber ? 1 : 0;
        if (failure)
            failure();
    }
};

struct Fixture {
    movarn::test::ScopedHome home;
    fw::ScopedProgramContext program;
    movarn::Variables::State& variables = movarn::Variables::state();
    movarn::store::StoreState& store = movarn::store::store_state();
    std::shared_ptr<FakeListHost> host = std::make_shared<FakeListHost>();
    fw::FolderItem folder = movarn::core::program_folder();

    Fixture()
    {
        fw::FolderItem(folder).CreateAsFolder();
        variables.LibraryData_format_enabled = std::vector<bool>(19, true);
        auto library = std::make_shared<LibraryClass>();
        library->name = "Videos";
        library->default_ = true;
        variables.LibraryData.push_back(library);
        store.library_list_host = host;
    }

    [[nodiscard]] std::string path(const std::string& name) const { return folder.NativePath() + "/" + name; }
    [[nodiscard]] bool has(const std::string& name) const { return fw::FolderItem(path(name)).Exists(); }
    [[nodiscard]] std::string list_bytes() const { return read_file(path("Movarn Libraries")); }
    [[nodiscard]] fw::FolderItem made_folder(const std::string& name) const
    {
        fw::FolderItem made(home.dir().path() + "/" + name);
        EXPECT_TRUE(made.CreateAsFolder()) << name;
        return made;
    }
};

void expect_same_place(const FileLocation& read, const FileLocation& saved)
{
    EXPECT_EQ(read.path, saved.path);
    EXPECT_EQ(read.alias.to_string(), saved.alias.to_string()) << saved.path;
}

void expect_same_places(const std::vector<FileLocation>& read, const std::vector<FileLocation>& saved)
{
    ASSERT_EQ(read.size(), saved.size());
    for (std::size_t i = 0; i < read.size(); ++i)
        expect_same_place(read[i], saved[i]);
}

// Every value of a library that the list of libraries keeps.
void expect_same_stored_values(const LibraryClass& read, const LibraryClass& saved)
{
    EXPECT_EQ(read.name, saved.name);
    EXPECT_EQ(read.type, saved.type);
    EXPECT_EQ(read.default_, saved.default_);
    EXPECT_EQ(read.modify_originals, saved.modify_originals);
    EXPECT_EQ(read.modify_all, saved.modify_all);
    EXPECT_EQ(read.format_custom, saved.format_custom);
    EXPECT_EQ(read.format_enabled, saved.format_enabled);
    EXPECT_EQ(read.update, saved.update);
    expect_same_place(read.location, saved.location);
    expect_same_place(read.trash_location, saved.trash_location);
    EXPECT_EQ(read.ignore_hidden, saved.ignore_hidden);
    EXPECT_EQ(read.ignore_libraries, saved.ignore_libraries);
    EXPECT_EQ(read.ignore_private, saved.ignore_private);
    expect_same_places(read.ignore_locations, saved.ignore_locations);
    EXPECT_EQ(read.ignore_these, saved.ignore_these);
    EXPECT_EQ(read.check_downloads, saved.check_downloads);
    expect_same_places(read.check_locations, saved.check_locations);
    EXPECT_EQ(read.check_these, saved.check_these);
    EXPECT_EQ(read.removed_files.hashes, saved.removed_files.hashes);
}

}

TEST(LibraryList, LibraryRecordComesBackWithEveryStoredValue)
{
    Fixture f;
    movarn::test::LoadedMovieFormats formats;
    const fw::FolderItem media = f.made_folder("Films");
    const fw::FolderItem trash = f.made_folder("Films Trash");
    auto films = std::make_shared<LibraryClass>("Films", movarn::library::library_type::copy_to_library,
        FileLocation(media), FileLocation(trash), 7);
    ASSERT_FALSE(films->location.path.empty());
    films->format_custom = false;
    films->format_enabled[3] = false;
    films->modify_originals = true;
    films->modify_all = true;
    films->update = movarn::library::watch_mode::here;
    films->ignore_hidden = false;
    films->ignore_libraries = true;
    films->ignore_private = false;
    films->ignore_locations = { FileLocation(f.made_folder("Skip")) };
    films->ignore_these = { true };
    films->check_downloads = false;
    films->check_locations = { FileLocation(f.made_folder("One")), FileLocation(f.made_folder("Two")) };
    films->check_these = { false, true };
    films->removed_files.hashes = { 3, 9, UINT64_MAX };
    f.variables.LibraryData.push_back(films);
    f.variables.LibraryGlobalID = 8;
    f.variables.LibraryData_format_enabled[0] = false;
    movarn::Variables::SaveLibraryData();

    // The next start reads the list into a fresh program state.
    fw::ScopedProgramContext next_run;
    LibraryList list;
    ASSERT_TRUE(movarn::store::load_library_list(f.folder, list, movarn::Variables::movie_formats.size()));
    movarn::store::apply_library_list(list);
    const movarn::Variables::State& state = movarn::Variables::state();
    ASSERT_EQ(state.LibraryData.size(), 2u);
    const LibraryClass& read = *state.LibraryData[1];
    expect_same_stored_values(read, *films);
    EXPECT_EQ(read.id, 1) << "ids follow the list order";
    EXPECT_EQ(read.file_filter, nullptr);
    EXPECT_TRUE(list.removed_files_in_file_filter.empty());
    EXPECT_EQ(state.LibraryData[1]->location.folderItem(false, 0), media);
    EXPECT_EQ(state.LibraryGlobalID, 2);
    EXPECT_EQ(state.LibraryCurrent, state.LibraryData[0]);
    EXPECT_EQ(state.LibraryIndex, 0);
    EXPECT_EQ(state.LibraryData_format_enabled, f.variables.LibraryData_format_enabled);
}

TEST(LibraryList, ApplyingKeepsWhatTheListDoesNotHold)
{
    fw::ScopedProgramContext program;
    movarn::Variables::State& state = movarn::Variables::state();
    const auto earlier = std::make_shared<LibraryClass>();
    state.LibraryData = { earlier };
    state.LibraryCurrent = earlier;
    state.LibraryGlobalID = 5;
    state.LibraryData_format_enabled = { true, false };

    LibraryList list;
    list.LibraryData = { std::make_shared<LibraryClass>(), std::make_shared<LibraryClass>() };
    list.LibraryGlobalID = 2;
    movarn::store::apply_library_list(list);
    EXPECT_EQ(state.LibraryData, list.LibraryData);
    EXPECT_EQ(state.LibraryGlobalID, 2);
    EXPECT_EQ(state.LibraryData_format_enabled, (std::vector<bool> { true, false }));
    EXPECT_EQ(state.LibraryCurrent, earlier) << "with no library marked current the start-up chooses one";

    list.LibraryIndex = 1;
    list.LibraryData_format_enabled = std::vector<bool> { false };
    movarn::store::apply_library_list(list);
    EXPECT_EQ(state.LibraryCurrent, list.LibraryData[1]);
    EXPECT_EQ(state.LibraryIndex, 1);
    EXPECT_EQ(state.LibraryData_format_enabled, std::vector<bool> { false });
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
    ASSERT_EQ(back.LibraryData.size(), 1u);
    EXPECT_EQ(back.LibraryData[0]->name, "Videos");
    for (const char* gone : { "Movarn Libraries (new)", "Movarn Libraries (old)", "Library Data", "Library Formats" })
        EXPECT_FALSE(f.has(gone)) << gone;
    EXPECT_EQ(f.host->renumberings, 1);
}

TEST(SaveLibraryData, OlderFolderThatCannotBeDeletedDoesNotStopTheSave)
{
    Fixture f;
    ASSERT_TRUE(fw::FolderItem(f.path("Library Data")).CreateAsFolder());
    write_file(f.path("Library Data/inside"), "x");
    movarn::Variables::SaveLibraryData();
    EXPECT_TRUE(f.has("Movarn Libraries"));
    EXPECT_EQ(f.host->renumberings, 1);
}

TEST(SaveLibraryData, NothingChangesWhileCrashingOrWithoutLibraries)
{
    for (const bool crashing : { true, false }) {
        Fixture f;
        write_file(f.path("Movarn Libraries"), "previous");
        write_file(f.path("Library Data"), "kept");
        f.host->is_crashing = crashing;
        if (!crashing)
            f.store.library_list_host.reset();
        movarn::Variables::SaveLibraryData();
        EXPECT_EQ(f.list_bytes(), "previous");
        EXPECT_TRUE(f.has("Library Data"));
        EXPECT_EQ(f.host->renumberings, 0);
    }
}

TEST(SaveLibraryData, FailedWriteKeepsThePreviousList)
{
    Fixture f;
    movarn::Variables::SaveLibraryData();
    const std::string before = f.list_bytes();
    auto broken = std::make_shared<LibraryClass>();
    broken->check_locations.resize(1);
    f.variables.LibraryData.push_back(broken);
    movarn::Variables::SaveLibraryData();
    EXPECT_EQ(f.list_bytes(), before);
    EXPECT_FALSE(f.has("Movarn Libraries (new)"));
    EXPECT_EQ(f.host->renumberings, 1) << "only the first save renumbered";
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
    EXPECT_EQ(list.LibraryData.size(), 1u);
    EXPECT_EQ(f.list_bytes(), saved);
    EXPECT_FALSE(f.has("Movarn Libraries (old)"));

    LibraryList none;
    EXPECT_TRUE(movarn::store::load_library_list(f.folder, none, 19));
    write_file(f.path("Movarn Libraries"), "damaged");
    fw::FolderItem(f.path("Movarn Libraries (new)")).Delete();
    LibraryList damaged;
    EXPECT_FALSE(movarn::store::load_library_list(f.folder, damaged, 19));
    EXPECT_TRUE(damaged.LibraryData.empty());
}

TEST(SaveLibraryData, OlderItemThatIsALinkGoesItselfNotWhatItPointsAt)
{
    Fixture f;
    const fw::FolderItem elsewhere = f.made_folder("Elsewhere");
    write_file(elsewhere.NativePath() + "/Library Data", "the user's file");
    ASSERT_EQ(::symlink((elsewhere.NativePath() + "/Library Data").c_str(), f.path("Library Data").c_str()), 0);
    ASSERT_EQ(::symlink(elsewhere.NativePath().c_str(), f.path("Library Formats").c_str()), 0);

    movarn::Variables::SaveLibraryData();

    EXPECT_FALSE(fw::FolderItem(f.path("Library Data")).IsSymbolicLink());
    EXPECT_FALSE(fw::FolderItem(f.path("Library Formats")).IsSymbolicLink());
    EXPECT_EQ(read_file(elsewhere.NativePath() + "/Library Data"), "the user's file");
}

TEST(LoadLibraryList, OlderListTakesTheRemovedFilesOfTheFileFilter)
{
    // The default rules made for a library without a readable filter open
    // up every format the program knows.
    const movarn::test::LoadedMovieFormats formats;
    ASSERT_EQ(movarn::Variables::movie_formats.size(), kFormats);
    const std::string filter_head = chunk("head", 0, i32(2) + std::string(8, '\1'));
    const std::string filter = chunk("fida", 2, filter_head + chunk("spca", 0, ""));
    struct Case {
        const char* name;
        std::optional<std::string> file_filter;
        std::vector<std::uint64_t> removed;
        bool formats_opened;
    };
    const Case cases[] = {
        { "removed files beside the filter", chunk("fifi", 2, filter + rmit({ 5, 7, 9 })), { 5, 7, 9 }, false },
        { "a filter without removed files", chunk("fifi", 1, filter), {}, false },
        { "no File Filter", std::nullopt, {}, true },
        { "a damaged File Filter", std::string("not a filter"), {}, true },
        { "'rmit' running past its chunk", chunk("fifi", 1, chunk("rmit", 0, i32(3) + u64(5) + i16(0))), {}, true },
    };
    std::vector<bool> stored(kFormats, true);
    stored[2] = false;
    for (const Case& c : cases) {
        Fixture f;
        write_file(f.path("Movarn Libraries"),
            list_of({ chunk("libo", 2, head("Old", 0, true) + form(false, stored)),
                chunk("libo", 3, head("Newer", 0, false) + rmit({ 1 }) + form(false, stored)) }));
        for (const char* name : { "Old", "Newer" }) {
            std::filesystem::create_directories(f.path("Library Caches/") + name + "/Data");
            if (c.file_filter)
                write_file(f.path("Library Caches/") + name + "/Data/File Filter", *c.file_filter);
        }

        // The next start: the list read, then put into effect.
        const fw::ScopedProgramContext next_run;
        movarn::store::store_state().library_list_host = f.host;
        LibraryList list;
        ASSERT_TRUE(movarn::store::load_library_list(f.folder, list, kFormats)) << c.name;
        ASSERT_EQ(list.LibraryData.size(), 2u) << c.name;
        movarn::store::apply_library_list(list);
        const LibraryClass& old = *list.LibraryData[0];
        EXPECT_EQ(old.removed_files.hashes, c.removed) << c.name;
        EXPECT_EQ(old.format_custom, c.formats_opened) << c.name;
        EXPECT_EQ(old.format_enabled, c.formats_opened ? std::vector<bool>(kFormats, true) : stored) << c.name;
        EXPECT_EQ(list.LibraryData[1]->removed_files.hashes, std::vector<std::uint64_t> { 1 })
            << c.name << ": a library with its own 'rmit' keeps it";
        EXPECT_FALSE(list.LibraryData[1]->format_custom) << c.name;

        // The next save writes what was taken, so the files stay removed.
        movarn::Variables::SaveLibraryData();
        LibraryList back;
        ASSERT_TRUE(movarn::store::load_library_list(f.folder, back, kFormats)) << c.name;
        EXPECT_EQ(back.LibraryData[0]->removed_files.hashes, c.removed) << c.name;
    }
}

TEST(SaveLibraryData, RaisesNothingWhateverFails)
{
    const std::function<void()> failures[] = {
        [] { throw fw::IOException(EIO, "a File Filter cannot be written"); },
        [] { throw std::runtime_error("anything else"); },
        [] { throw std::bad_alloc(); },
    };
    for (const auto& failure : failures) {
        Fixture f;
        f.host->failure = failure;
        EXPECT_NO_THROW(movarn::Variables::SaveLibraryData());
        EXPECT_TRUE(f.has("Movarn Libraries")) << "the list itself was saved";
    }
}
