#pragma once

#include "ChunkTree.h"
#include "store/fakes/StoreServicesTest.h"
#include "store/DatabaseStream.h"
#include "support/TestEnvironment.h"

#include <memory>
#include <string>

namespace movarn::test {

// A library of two rows (the library row and the Trash, each with its value
// lists) in a fresh program state with fakes, version 7.02.
class StoreTest : public StoreServicesTest {
protected:
    StoreTest();

    // Makes MovieData the two rows a load starts from: a new library row
    // (type 3) and a new Trash (type 1), each with its value lists.
    void start_rows();
    // Loads the bytes as a library database into fresh rows (start_rows),
    // with the video ids counted from 0.
    [[nodiscard]] bool load(const std::string& bytes);

    // Inserts a row before the Trash, with a new id; answers it.
    std::shared_ptr<model::MovieDatabase> insert_row(const std::string& name, std::int32_t type, std::int32_t parent = 0);
    // Makes a video with a file name, a display name and one location.
    [[nodiscard]] static std::shared_ptr<model::MovieObject> make_video(const std::string& name);

    // The bytes of the library written to a file (checked complete).
    [[nodiscard]] std::string write_database();
    // The parsed 'play' chunks of a written library.
    [[nodiscard]] std::vector<Chunk> written_rows();

    // One record written alone, through a stream whose id table is given.
    [[nodiscard]] static std::string record_bytes(const model::MovieObject& movie, bool for_sharing,
        const std::vector<std::int32_t>& playlist_id_mapping = {});
    // Reads the record bytes into a new video.
    [[nodiscard]] static std::shared_ptr<model::MovieObject> read_record(const std::string& bytes, bool for_sharing);

    std::shared_ptr<model::MovieDatabase> library;
    std::shared_ptr<model::MovieDatabase> trash;
    TempDir dir;
};

}
