#include "ExchangeSeeds.h"

#include "import/exchange/JobFile.h"
#include "import/exchange/ResultFileCodec.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace movarn::tools {

namespace {

using namespace movarn::import;

void write_seed(const std::filesystem::path& folder, const std::string& name, const std::string& bytes)
{
    std::filesystem::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary | std::ios::trunc) << bytes;
}

std::string read_all(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

JobSlot queued(int n)
{
    JobSlot slot;
    slot.identity = { 2049, 1000u + n, 50'000u + n, 1'700'000'000 + n, 123 };
    slot.file_hash = 0x1234'5678'9abc'def0u + n;
    slot.name_number = static_cast<std::int16_t>(n);
    slot.type_and_extension = 0x34;
    slot.source_entry = n;
    slot.path = "/home/ann/Movies/clip " + std::to_string(n) + ".mov";
    slot.free_name = "clip " + std::to_string(n) + ".mov";
    return slot;
}

// A fresh job file, and one with three files queued and one taken.
void write_job_seeds(const std::filesystem::path& corpus)
{
    const std::filesystem::path scratch = std::filesystem::temp_directory_path() / "fuzzseeds-job";
    auto fresh = JobFile::create(fw::FolderItem(scratch.string()));
    if (!fresh)
        throw std::runtime_error(fresh.error().message);
    write_seed(corpus, "made", read_all(scratch));
    for (int i = 0; i < 3; ++i)
        (void)fresh.value().fill_slot(i, queued(i));
    (void)fresh.value().set_insert_index(3);
    (void)fresh.value().take(4242);
    write_seed(corpus, "queued_and_taken", read_all(scratch));
    std::filesystem::remove(scratch);
}

FileRecord file_record()
{
    FileRecord record;
    record.header.name = "Clip.mov";
    record.header.previous_import_path = "/home/ann/Movies";
    record.header.moved = true;
    record.previous_name = "clip.mov";
    record.date = fw::Date::from_total_seconds(3'700'000'000);
    record.size = 1'048'576;
    record.time = 1'500;
    record.width = 320;
    record.height = 180;
    record.date_added = fw::Date::from_total_seconds(3'800'000'000);
    record.hash = 99;
    record.display_number = 7;
    record.texts = { "Ann", "First", "Drama", "Notes", "a, b", "Intro" };
    record.path = "Computer:home:ann:Clip.mov";
    record.type = 12;
    record.alias = { 'M', 'v', 'A', 'l', 0, 1 };
    return record;
}

LibraryVideoRecord library_record()
{
    LibraryVideoRecord record;
    record.library_number = 2;
    record.in_trash = true;
    record.header.name = "Source.mp4";
    record.save_to_index = -1;
    record.source_position = 3;
    record.file_name = "Source 2.mp4";
    record.alias = { 1, 2, 3 };
    record.path = "Computer:Source 2.mp4";
    record.time = 61.5;
    record.size = 2.25;
    return record;
}

// Every version with both kinds of record.
void write_result_seeds(const std::filesystem::path& corpus)
{
    for (std::int32_t version = 0; version <= kResultFileVersion; ++version) {
        const auto header = encode_result_version(version);
        std::string bytes(header.begin(), header.end());
        for (const ResultRecord& record : { ResultRecord(file_record()), ResultRecord(library_record()) }) {
            const auto encoded = encode_result_record(record, version, false);
            bytes.append(encoded.begin(), encoded.end());
        }
        write_seed(corpus, "version_" + std::to_string(version), bytes);
    }
}

}

void write_exchange_seeds(const std::filesystem::path& fuzz_folder)
{
    write_job_seeds(fuzz_folder / "job_file" / "corpus");
    write_result_seeds(fuzz_folder / "result_file" / "corpus");
}

}
