// fuzzseeds: writes the seed corpora of the fuzz targets with the program's
// own writers, so the fuzzers start from well-formed files and messages.
// Usage: fuzzseeds FUZZ_FOLDER (the repository's fuzz/ folder)
#include "ExchangeSeeds.h"
#include "SyntheticLibrary.h"
#include "framework/base/ProgramContext.h"
#include "framework/gui/SingleInstanceMessage.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "store/DatabaseStream.h"
#include "store/VersionMarker.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

using movarn::store::DatabaseStream;

void write_seed(const std::filesystem::path& folder, const std::string& name, const std::string& bytes)
{
    std::filesystem::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary | std::ios::trunc) << bytes;
}

std::string library_bytes()
{
    DatabaseStream out { std::string_view() };
    out.save_database();
    return out.stream->memory_contents();
}

// A record seed: one byte choosing the variant (1 sharing), then the record.
std::string record_seed(const movarn::model::MovieObject& movie, bool for_sharing,
    const std::vector<std::int32_t>& playlist_id_mapping)
{
    DatabaseStream out { std::string_view() };
    out.playlist_id_mapping = playlist_id_mapping;
    out.save_movie_object(movie, for_sharing);
    return std::string(1, for_sharing ? '\1' : '\0') + out.stream->memory_contents();
}

}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: fuzzseeds FUZZ_FOLDER\n";
        return 2;
    }
    const std::filesystem::path fuzz(argv[1]);
    const auto library_corpus = fuzz / "library_database" / "corpus";
    const auto record_corpus = fuzz / "movie_record" / "corpus";

    {
        const fw::ScopedProgramContext context;
        movarn::tools::make_synthetic_library(0, 0, 1);
        auto& rows = movarn::Variables::state().MovieData;
        rows = { rows.front(), rows.back() };
        write_seed(library_corpus, "empty_library", library_bytes());
    }
    {
        const fw::ScopedProgramContext context;
        movarn::tools::make_synthetic_library(6, 2, 2);
        write_seed(library_corpus, "small_library", library_bytes());

        DatabaseStream ids { std::string_view() };
        ids.save_database();
        const auto& rows = movarn::Variables::state().MovieData;
        int n = 0;
        for (const auto& holder : { rows.front(), rows.back() }) {
            for (const auto& movie : holder->itemMovs) {
                for (const bool for_sharing : { false, true }) {
                    write_seed(record_corpus, "record_" + std::to_string(n++),
                        record_seed(*movie, for_sharing, ids.playlist_id_mapping));
                }
            }
        }
    }
    {
        const auto message_corpus = fuzz / "single_instance_message" / "corpus";
        const std::vector<std::vector<std::string>> lists {
            {},
            { "/home/user/Videos/Holiday.mov" },
            { "/media/Disk/Clips/a b.mkv", "/home/user/Vidéos/ü.mp4", "/tmp/x" },
        };
        for (std::size_t i = 0; i < lists.size(); ++i)
            write_seed(message_corpus, "documents_" + std::to_string(i), *fw::single_instance::encode_documents(lists[i]));
    }
    movarn::tools::write_exchange_seeds(fuzz);
    write_seed(fuzz / "version_marker" / "corpus", "marker", movarn::store::version_marker_text());
    std::cout << "seeds written below " << fuzz << '\n';
    return 0;
}
