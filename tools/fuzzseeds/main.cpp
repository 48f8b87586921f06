// fuzzseeds: writes the seed corpora of the fuzz targets with the program's
// own writers, so the fuzzers start from well-formed files and messages.
// Usage: fuzzseeds FUZZ_FOLDER (the repository's fuzz/ folder)
#include "ExchangeSeeds.h"
#include "SyntheticLibrary.h"
#include "alias_record/AliasSandbox.h"
#include "core/HierarchyStream.h"
#include "framework/base/ProgramContext.h"
#include "framework/files/AliasRecord.h"
#include "framework/files/FileReference.h"
#include "framework/gui/SingleInstanceMessage.h"
#include "import/results/UnsupportedList.h"
#include "library/FileFilter.h"
#include "library/LibraryClass.h"
#include "library/MovieFormats.h"
#include "model/FileLocation.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "store/DatabaseStream.h"
#include "store/FileFilterStream.h"
#include "store/LibraryStream.h"
#include "store/PreferencesStream.h"
#include "store/Settings.h"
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

// The preferences: the values of a fresh start, and values of every kind.
void write_preferences_seeds(const std::filesystem::path& corpus)
{
    const fw::ScopedProgramContext context;
    const auto written = [](const movarn::store::PreferencesValues& values) {
        movarn::store::PreferencesStream out { std::string_view() };
        out.save_preferences(values);
        return out.stream->memory_contents();
    };
    movarn::store::PreferencesValues fresh;
    fresh.VersionNumber = 7.02;
    write_seed(corpus, "fresh_start", written(fresh));

    movarn::store::PreferencesValues used = fresh;
    used.window.frame = movarn::store::WindowFrame { -1280, 40, 1024, 700 };
    used.search = movarn::store::SearchValues { 3, "holiday" };
    used.sidebar_shown = false;
    used.marks = movarn::store::PlaybackMarks { true, true, 130 };
    used.settings.BatchRename_NumCriteria = 4;
    used.settings.BatchRename_Criteria = { "Playlist Name", "2-digit number (01)", "Date", "Caf\xC3\xA9" };
    used.settings.PrivateFolders = { movarn::model::FileLocation(fw::FolderItem("/tmp")) };
    used.sharing.ShareName = "Ann's Videos";
    used.sharing.RequirePassword = true;
    used.peers.connection_counter = 2;
    used.peers.global_ips = { { "Office", "192.0.2.7", true, true }, { "Den", "den.local", false, false } };
    write_seed(corpus, "used_settings", written(used));
}

// The list of libraries.
void write_library_list_seeds(const std::filesystem::path& corpus)
{
    movarn::library::LoadMovieFormats();
    const fw::ScopedProgramContext context;
    const std::size_t formats = movarn::Variables::movie_formats.size();
    movarn::store::LibraryList list;
    list.LibraryData_format_enabled = std::vector<bool>(formats, true);
    for (const char* name : { "Home Videos", "Films/2024" }) {
        auto library = std::make_shared<movarn::library::LibraryClass>();
        library->name = name;
        library->format_custom = true;
        library->format_enabled = std::vector<bool>(formats, false);
        library->format_enabled[0] = true;
        library->removed_files.hashes = { 1, 0x1234'5678'9ABC'DEF0u, UINT64_MAX };
        library->ignore_locations = { movarn::model::FileLocation(fw::FolderItem("/tmp")) };
        library->ignore_these = { true };
        library->check_locations = { movarn::model::FileLocation(fw::FolderItem("/tmp")) };
        library->check_these = { false };
        list.LibraryData.push_back(library);
    }
    list.LibraryData[0]->default_ = true;
    movarn::store::LibraryStream out { std::string_view() };
    out.save_library_data(list);
    write_seed(corpus, "two_libraries", out.stream->memory_contents());
}

// Alias records of the sandbox's files and folders on both volumes.
void write_alias_record_seeds(const std::filesystem::path& corpus)
{
    const movarn::fuzz::AliasSandbox sandbox;
    const fw::ScopedOverride volumes(fw::volume_table_in_use, sandbox.table());
    int n = 0;
    for (const std::string& item : sandbox.items()) {
        const auto record = fw::AliasRecord::make(fw::FileReference::of(fw::FolderItem(item)));
        if (record)
            write_seed(corpus, "record_" + std::to_string(n++), record->to_bytes());
    }
}

// A mount point as the kernel writes it into the mount table: blanks,
// tabs, line ends and backslashes as octal escapes.
std::string escaped(const std::string& path)
{
    std::string out;
    for (const char c : path) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\\') {
            const auto code = static_cast<unsigned char>(c);
            out += '\\';
            out += static_cast<char>('0' + (code >> 6));
            out += static_cast<char>('0' + ((code >> 3) & 7));
            out += static_cast<char>('0' + (code & 7));
        } else {
            out += c;
        }
    }
    return out;
}

// Mount tables of a desktop with disks whose labels hold blanks, accents
// and colons, a pseudo file system, and a disk mounted twice in turn.
void write_mount_table_seeds(const std::filesystem::path& corpus)
{
    struct Mount {
        const char* point;
        const char* type;
    };
    const Mount mounts[] = {
        { "/", "ext4" },
        { "/proc", "proc" },
        { "/home", "ext4" },
        { "/media/ann/USB DISK", "vfat" },
        { "/run/media/ann/Caf\xC3\xA9 Films", "exfat" },
        { "/media/ann/Backup: 2024", "ext4" },
        { "/mnt/tab\there\\", "ext4" },
        { "/media/ann/USB DISK", "ntfs3" },
    };
    std::string table;
    int id = 21;
    for (const Mount& mount : mounts) {
        table += std::to_string(id) + " 1 8:" + std::to_string(id) + " / " + escaped(mount.point)
            + " rw,relatime shared:1 - " + mount.type + " /dev/sd" + std::to_string(id) + " rw\n";
        ++id;
    }
    write_seed(corpus, "desktop", table);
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
    write_preferences_seeds(fuzz / "preferences" / "corpus");
    write_library_list_seeds(fuzz / "library_list" / "corpus");
    write_alias_record_seeds(fuzz / "alias_record" / "corpus");
    write_mount_table_seeds(fuzz / "mount_table" / "corpus");
    movarn::tools::write_exchange_seeds(fuzz);
    write_seed(fuzz / "version_marker" / "corpus", "marker", movarn::store::version_marker_text());
    write_filter_seeds(fuzz / "file_filter" / "corpus");
    write_batch_list_seeds(fuzz / "batch_lists" / "corpus");
    std::cout << "seeds written below " << fuzz << '\n';
    return 0;
}
