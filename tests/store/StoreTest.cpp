#include "StoreTest.h"

#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "model/SidebarRows.h"

#include <gtest/gtest.h>

namespace movarn::test {

StoreTest::StoreTest()
{
    globals().VersionNumber = 7.02;
    start_rows();
    library->id = Variables::GetNewPlaylistID();
    trash->id = Variables::GetNewPlaylistID();
}

void StoreTest::start_rows()
{
    library = std::make_shared<model::MovieDatabase>(true);
    library->type = 3;
    library->name = "All Videos";
    trash = std::make_shared<model::MovieDatabase>(true);
    trash->type = 1;
    trash->name = "Trash";
    trash->IsTrash = true;
    rows() = { library, trash };
}

bool StoreTest::load(const std::string& bytes)
{
    start_rows();
    globals().global_movie_id = 0;
    store::DatabaseStream in { std::string_view(bytes) };
    return in.load_database();
}

std::shared_ptr<model::MovieDatabase> StoreTest::insert_row(const std::string& name, std::int32_t type,
    std::int32_t parent)
{
    auto row = std::make_shared<model::MovieDatabase>(false);
    row->name = name;
    row->type = type;
    row->parent = parent;
    row->id = Variables::GetNewPlaylistID();
    rows().insert(rows().end() - 1, row);
    return row;
}

std::shared_ptr<model::MovieObject> StoreTest::make_video(const std::string& name)
{
    auto movie = std::make_shared<model::MovieObject>();
    movie->name = name + ".mov";
    movie->display_name = name;
    model::FileLocation location;
    location.path = "Disk:Movies:" + name + ".mov";
    movie->locations.push_back(location);
    return movie;
}

std::string StoreTest::write_database()
{
    const fw::FolderItem file = dir.child("Movarn Library (new)");
    {
        store::DatabaseStream out(file, store::DatabaseStream::Create);
        EXPECT_TRUE(out.stream);
        out.save_database();
        out.close();
        EXPECT_TRUE(out.write_complete());
    }
    return read_file(file.NativePath());
}

std::vector<Chunk> StoreTest::written_rows()
{
    return parse_chunks(write_database()).child("plya").children;
}

std::string StoreTest::record_bytes(const model::MovieObject& movie, bool for_sharing,
    const std::vector<std::int32_t>& playlist_id_mapping)
{
    store::DatabaseStream out { std::string_view() };
    out.playlist_id_mapping = playlist_id_mapping;
    out.save_movie_object(movie, for_sharing);
    EXPECT_TRUE(out.write_complete());
    return out.stream->memory_contents();
}

std::shared_ptr<model::MovieObject> StoreTest::read_record(const std::string& bytes, bool for_sharing)
{
    store::DatabaseStream in { std::string_view(bytes) };
    auto movie = std::make_shared<model::MovieObject>();
    in.load_movie_object(*movie, for_sharing);
    EXPECT_EQ(in.stream->Position(), bytes.size());
    EXPECT_TRUE(in.read_hierarchy_end_positions.empty());
    return movie;
}

}
