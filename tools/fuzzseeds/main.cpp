// fuzzseeds: writes the seed corpora of the fuzz targets with the program's
// own writers, so the fuzzers start from well-formed files and messages.
// Usage: fuzzseeds FUZZ_FOLDER (the repository's fuzz/ folder)
#include "ExchangeSeeds.h"
#include "SyntheticLibrary.h"
#include "core/HierarchyStream.h"
#include "framework/base/ProgramContext.h"
#include "framework/gui/SingleInstanceMessage.h"
#include "import/results/UnsupportedList.h"
#include "library/FileFilter.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "store/DatabaseStream.h"
#include "store/VersionMarker.h"
#include "store/FileFilterStream.h"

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

// The "File Filter" seeds: no rules; the default rules; and rules of every
// kind the import judges, a group, library references and a location alias.
void write_filter_seeds(const std::filesystem::path& corpus)
{
    using movarn::model::SmartDataClass;
    const auto rule = [](std::int32_t act, std::int32_t crit, double num, double num2, std::string dat) {
        SmartDataClass made;
        made.act = act;
        made.crit = crit;
        made.num = num;
        made.num2 = num2;
        made.dat = std::move(dat);
        return made;
    };
    movarn::library::FileFilter empty;
    movarn::library::FileFilter defaults;
    defaults.smartAny = 2;
    defaults.enable_rules = true;
    defaults.smartClass = { rule(13, 4, 0, 0, "hidden"), rule(13, 4, 0, 0, "support") };
    movarn::library::FileFilter rules;
    rules.smartAny = 1;
    rules.smartClass = { rule(27, 2, 2, 0, ""), rule(1, 1, 0, 0, "trailer"), rule(15, 4, 1, 1, ""),
        rule(9, 3, 3, 0, ""), rule(10, 20, 10, 20, ""), rule(2, 10, 3.7e9, 0, ""), rule(15, 3, -3, -3, ""),
        rule(13, 3, 0, 0, "Disk:Movies:") };
    rules.smartClass.back().alias = fw::MemoryBlock::from_string("alias record bytes");
    for (const auto& [name, filter] : { std::pair { "empty_filter", &empty }, std::pair { "default_rules", &defaults },
             std::pair { "every_rule", &rules } }) {
        movarn::store::FileFilterStream out { std::string_view() };
        out.save_filter(*filter);
        write_seed(corpus, name, out.stream->memory_contents());
    }
}

// The lists an import batch leaves, each behind the byte that chooses its
// reader: the duplicates list (0) and the list of unsupported files (1).
void write_batch_list_seeds(const std::filesystem::path& corpus)
{
    movarn::core::HierarchyStream duplicates { std::string_view() };
    for (const char* path : { "Disk:Movies:clip.mov", "Disk:Copies:clip.mov" }) {
        duplicates.stream->WriteUInt64(0x1234'5678'9abc'def0);
        movarn::model::FileLocation(std::string(path)).save(duplicates);
    }
    write_seed(corpus, "duplicates_list", std::string(1, '\0') + duplicates.stream->memory_contents());

    movarn::core::HierarchyStream unsupported { std::string_view() };
    unsupported.stream->WriteInt32(1);
    movarn::import::UnsupportedEntry entry;
    entry.alias = fw::MemoryBlock::from_string("alias record bytes");
    entry.title = "Title";
    entry.notes = "This file could not be opened as a video.";
    entry.length_ms = 2'000;
    entry.width = 320;
    entry.height = 240;
    movarn::import::write_unsupported_entry(unsupported, entry);
    write_seed(corpus, "unsupported_list", std::string(1, '\1') + unsupported.stream->memory_contents());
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
    // The fingerprint reader reads the same files as the database reader.
    const auto hashes_corpus = fuzz / "library_hashes" / "corpus";

    {
        const fw::ScopedProgramContext context;
        movarn::tools::make_synthetic_library(0, 0, 1);
        auto& rows = movarn::Variables::state().MovieData;
        rows = { rows.front(), rows.back() };
        write_seed(library_corpus, "empty_library", library_bytes());
        write_seed(hashes_corpus, "empty_library", library_bytes());
    }
    {
        const fw::ScopedProgramContext context;
        movarn::tools::make_synthetic_library(6, 2, 2);
        write_seed(library_corpus, "small_library", library_bytes());
        write_seed(hashes_corpus, "small_library", library_bytes());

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
    write_filter_seeds(fuzz / "file_filter" / "corpus");
    write_batch_list_seeds(fuzz / "batch_lists" / "corpus");
    std::cout << "seeds written below " << fuzz << '\n';
    return 0;
}
