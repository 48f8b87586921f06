#include "StoreTest.h"
#include "core/ProgramFolder.h"
#include "library/LibraryClass.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "store/ChunkBytes.h"
#include "store/DatabaseStream.h"
#include "store/WebLocationServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using movarn::library::LibraryClass;
using movarn::model::MovieDatabase;
using movarn::model::MovieObject;
using movarn::store::DatabaseStream;
using namespace movarn::test::chunk_bytes;

namespace {

// Records where web-location files would be written.
class FakeWebLocations final : public movarn::store::WebLocationServices {
public:
    bool create_webloc_file(const MovieObject& movie, const fw::FolderItem& folder) override
    {
        written.push_back(folder.NativePath() + "/" + movie.name);
        return succeeds;
    }
    std::vector<std::string> written;
    bool succeeds { true };
};

struct Video {
    std::string name;
    std::uint64_t hash;
    std::string url;
};

bool operator==(const Video& a, const Video& b)
{
    return a.name == b.name && a.hash == b.hash && a.url == b.url;
}

void PrintTo(const Video& video, std::ostream* out)
{
    *out << video.name << "#" << video.hash << (video.url.empty() ? "" : " " + video.url);
}

std::vector<Video> videos_of(const std::vector<movarn::store::StoredVideoFile>& row)
{
    std::vector<Video> videos;
    for (const auto& video : row)
        videos.push_back({ video.name, video.hash, video.url });
    return videos;
}

struct ReadRows {
    std::vector<Video> library_row;
    std::vector<Video> trash;
};

ReadRows read_hashes(const std::string& bytes)
{
    std::vector<movarn::store::StoredVideoFile> library_row;
    std::vector<movarn::store::StoredVideoFile> trash;
    DatabaseStream in { std::string_view(bytes) };
    in.load_hashes(library_row, trash);
    return { videos_of(library_row), videos_of(trash) };
}

// A record's head as the database writes it, with flags and a fingerprint
// when given.
std::string head(const std::string& name, const std::string& url, std::int32_t flags, const std::string& fingerprint)
{
    std::string body = str(name) + std::string(48, '\x7f') + i32(flags) + std::string(static_cast<std::size_t>(flags), '\1');
    body += std::string((4 - static_cast<std::size_t>(flags) % 4) % 4, '\0');
    return chunk("head", 0, body + str(url) + str("notes") + fingerprint);
}

std::string record(const std::string& head_chunk)
{
    return chunk("mobj", 3, head_chunk + chunk("moei", 0, i32(1)) + chunk("mpbd", 0, ""));
}

std::string row(const std::vector<std::string>& records, bool with_videos = true)
{
    std::string all;
    for (const std::string& r : records)
        all += r;
    const std::string videos = chunk("mvdb", 2, chunk("moba", static_cast<std::int32_t>(records.size()), all) + chunk("mdac", 0, i32(0)));
    return with_videos ? chunk("play", 3, chunk("head", 0, str("row")) + videos + chunk("plin", 0, "")) : chunk("play", 1, chunk("head", 0, str("row")));
}

std::string database(const std::vector<std::string>& rows)
{
    std::string all;
    for (const std::string& r : rows)
        all += r;
    return chunk("mvlb", 3, chunk("head", 0, u64(0)) + chunk("plya", static_cast<std::int32_t>(rows.size()), all) + chunk("pref", 0, ""));
}

class LibraryFileLists : public movarn::test::StoreTest {
protected:
    std::shared_ptr<MovieObject> video(const std::string& name, std::uint64_t hash, const std::string& url = {})
    {
        auto movie = make_video(name);
        movie->hash = hash;
        movie->url = url;
        return movie;
    }

    // A library in the list whose Data folder holds the bytes as its
    // database file (none when empty).
    std::shared_ptr<LibraryClass> other_library(const std::string& name, const std::string& bytes)
    {
        auto made = std::make_shared<LibraryClass>();
        made->name = name;
        globals().LibraryData.push_back(made);
        const std::string data = movarn::core::program_folder().NativePath() + "/Library Caches/" + name + "/Data";
        std::filesystem::create_directories(data);
        if (!bytes.empty())
            movarn::test::write_file(data + "/Movarn Library", bytes);
        return made;
    }

    LibraryFileLists() { m_context.get().install<movarn::store::WebLocationServices>(web_locations); }

    movarn::test::ScopedHome home;
    std::shared_ptr<FakeWebLocations> web_locations = std::make_shared<FakeWebLocations>();
};

TEST_F(LibraryFileLists, TheFingerprintReaderTakesTheWritersVideos)
{
    library->itemMovs = { video("first", 11), video("online", 0, "https://example.com/v"), video("third", 33) };
    insert_row("Playlist", 1);
    trash->itemMovs = { video("trashed", 22) };
    const std::string bytes = write_database();

    const ReadRows rows = read_hashes(bytes);
    EXPECT_EQ(rows.library_row,
        (std::vector<Video> { { "first.mov", 11, "" }, { "online.mov", 0, "https://example.com/v" }, { "third.mov", 33, "" } }));
    EXPECT_EQ(rows.trash, (std::vector<Video> { { "trashed.mov", 22, "" } }));

    // A file cut by one byte declares more than it holds: nothing is read.
    const ReadRows cut = read_hashes(bytes.substr(0, bytes.size() - 1));
    EXPECT_TRUE(cut.library_row.empty());
    EXPECT_TRUE(cut.trash.empty());
}

TEST_F(LibraryFileLists, AReadStoppedInsideAVideoListKeepsTheVideosReadWhole)
{
    const std::string damaged_head = chunk("head", 0, i32(-1) + i32(0x7ffffff0));   // a name past the end
    const std::string bytes = database({ row({ record(head("a", "", 0, u64(1))), record(damaged_head), record(head("c", "", 0, u64(3))) }),
        row({ record(head("t", "", 0, u64(9))) }) });
    const ReadRows rows = read_hashes(bytes);
    EXPECT_EQ(rows.library_row, (std::vector<Video> { { "a", 1, "" } }));
    EXPECT_TRUE(rows.trash.empty());
}

TEST_F(LibraryFileLists, TheReaderFollowsTheStoredLayout)
{
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<Video> library_row;
        std::vector<Video> trash;
    };
    const std::string a = record(head("a", "", 0, u64(1)));
    const std::string t = record(head("t", "", 0, u64(2)));
    const std::vector<Case> cases {
        { "one row", database({ row({ a }) }), { { "a", 1, "" } }, {} },
        { "a middle row without videos", database({ row({ a }), row({}, false), row({ t }) }), { { "a", 1, "" } }, { { "t", 2, "" } } },
        { "no rows", chunk("mvlb", 1, chunk("head", 0, "")), {}, {} },
        { "another file", chunk("fifi", 1, chunk("plya", 1, row({ a }))), {}, {} },
        { "five flags", database({ row({ record(head("f", "u", 5, u64(5))) }) }), { { "f", 5, "u" } }, {} },
        { "no fingerprint", database({ row({ record(head("n", "", 0, "")) }) }), { { "n", 0, "" } }, {} },
        { "an empty list", database({ row({}), row({ t }) }), {}, { { "t", 2, "" } } },
    };
    for (const Case& c : cases) {
        const ReadRows rows = read_hashes(c.bytes);
        EXPECT_EQ(rows.library_row, c.library_row) << c.what;
        EXPECT_EQ(rows.trash, c.trash) << c.what;
    }
}

TEST_F(LibraryFileLists, PositionsLeadBackToTheVideos)
{
    auto current = std::make_shared<LibraryClass>();
    globals().LibraryData = { current };
    globals().LibraryCurrent = current;
    globals().LibraryIndex = 0;
    library->itemMovs = { video("a", 5), video("b", 9), video("c", 1) };
    trash->itemMovs = { video("d", 7), video("e", 3) };

    bool answered = false;
    const auto list = DatabaseStream::load_files_list(0, true, answered);
    EXPECT_TRUE(answered);
    EXPECT_EQ(list->hashes, (std::vector<std::uint64_t> { 1, 3, 5, 7, 9 }));
    EXPECT_EQ(list->library_lut, (std::vector<std::int32_t> { 2, 4, 0, 3, 1 }));
    EXPECT_EQ(list->library_main_ubound, 2);
    EXPECT_EQ(list->library_trash_ubound, 1);

    const auto plain = DatabaseStream::load_files_list(0);
    EXPECT_EQ(plain->hashes, list->hashes);
    EXPECT_TRUE(plain->library_lut.empty());
    EXPECT_EQ(plain->library_main_ubound, 0);

    library->itemMovs.clear();
    trash->itemMovs.clear();
    const auto empty = DatabaseStream::load_files_list(0, true, answered);
    EXPECT_TRUE(empty->hashes.empty());
    EXPECT_EQ(empty->library_main_ubound, -1);
    EXPECT_EQ(empty->library_trash_ubound, -1);
}

TEST_F(LibraryFileLists, AnotherLibraryIsListedFromItsFile)
{
    auto current = std::make_shared<LibraryClass>();
    globals().LibraryData = { current };
    globals().LibraryCurrent = current;
    globals().LibraryIndex = 0;
    library->itemMovs = { video("x", 4), video("online", 0, "https://example.com/v") };
    trash->itemMovs = { video("y", 2) };
    const std::string bytes = write_database();
    library->itemMovs.clear();
    trash->itemMovs.clear();

    const auto other = other_library("Other", bytes);
    const std::string media = home.dir().path() + "/Other/All Videos";
    std::filesystem::create_directories(media);
    other->location.setFolderItem(fw::FolderItem(media));
    other_library("Without a file", "");

    bool answered = false;
    const auto list = DatabaseStream::load_files_list(1, true, answered);
    EXPECT_EQ(list->hashes, (std::vector<std::uint64_t> { 0, 2, 4 }));
    EXPECT_EQ(list->library_main_ubound, 1);
    EXPECT_EQ(list->library_trash_ubound, 0);
    EXPECT_EQ(web_locations->written, std::vector<std::string> { media + "/online.mov" }) << "into the library's media folder";

    for (const std::int32_t index : { 2, 3, -1 }) {
        const auto none = DatabaseStream::load_files_list(index, true, answered);
        EXPECT_TRUE(answered);
        EXPECT_TRUE(none->hashes.empty()) << index;
        EXPECT_EQ(none->library_main_ubound, -1) << index;
    }
}

TEST_F(LibraryFileLists, MissingFingerprintsAndWebLocationFilesAreFilledIn)
{
    const std::string folder = home.dir().path() + "/All Videos";
    std::filesystem::create_directories(folder);
    movarn::test::write_file(folder + "/big.mov", std::string(70'000, '\0'));
    movarn::test::write_file(folder + "/small.mov", std::string(100, '\0'));

    const auto located = [&](const std::string& name) {
        auto movie = std::make_shared<MovieObject>();
        movie->name = name;
        movie->locations.emplace_back(fw::FolderItem(folder + "/" + name));
        return movie;
    };
    auto big = located("big.mov");
    auto small = located("small.mov");
    auto known = located("big.mov");
    known->hash = 42;
    auto missing = located("gone.mov");
    auto online = video("online", 0, "https://example.com/v");
    auto failing = video("failing", 0, "https://example.com/w");
    auto marked = video("marked", 0, "https://example.com/x");
    marked->webloc_exists = true;
    std::vector<std::shared_ptr<MovieObject>> movies { big, small, known, missing, online, marked };

    DatabaseStream::generate_hashes(movies, false, fw::FolderItem(folder));
    EXPECT_EQ(big->hash, 70'000u) << "all zeros: the length alone";
    EXPECT_EQ(small->hash, 0u);
    EXPECT_EQ(known->hash, 42u) << "a fingerprint is not taken again";
    EXPECT_EQ(missing->hash, 0u);
    EXPECT_EQ(online->hash, 0u);
    EXPECT_TRUE(online->webloc_exists);
    EXPECT_EQ(web_locations->written, std::vector<std::string> { folder + "/online.mov" });

    web_locations->succeeds = false;
    std::vector<std::shared_ptr<MovieObject>> again { failing };
    DatabaseStream::generate_hashes(again, false, fw::FolderItem(folder));
    EXPECT_FALSE(failing->webloc_exists) << "tried again next time";
}

}
