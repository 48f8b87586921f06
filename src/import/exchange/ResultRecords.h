#pragma once

#include "framework/time/Date.h"

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// The records of a result file "Movarn Update <n>", written by the import
// helpers (and the conversion engine) and read by the program after an
// import. Layout and versions: ResultFileCodec.h.
namespace movarn::import {

// What a file record says the file is; the record's version decides which
// of the last two of them it holds (4 texts before version 2).
struct RecordTexts {
    std::string author;
    std::string album;
    std::string genre;
    std::string notes;
    std::string keywords;   // separated by ","
    std::string title;

    friend bool operator==(const RecordTexts&, const RecordTexts&) = default;
};

// The part every record begins with, after its flags byte.
struct RecordHeader {
    std::string name;
    // Up to version 3: the file's 80-byte Mac file reference, opaque.
    std::array<std::uint8_t, 80> previous_import_fs_ref {};
    // From version 4: a moved file's former folder, else the file as read.
    std::string previous_import_path;
    bool moved { false };

    friend bool operator==(const RecordHeader&, const RecordHeader&) = default;
};

// A video file that a helper read.
struct FileRecord {
    RecordHeader header;
    std::string previous_name;     // only when moved
    fw::Date date;                 // the file's creation date
    std::uint64_t size { 0 };      // bytes
    std::int32_t time { 0 };       // length in milliseconds
    std::int32_t width { 0 };
    std::int32_t height { 0 };
    fw::Date date_added;
    std::uint64_t hash { 0 };
    std::uint32_t display_number { 0 };   // from version 3
    RecordTexts texts;
    std::string path;              // the file's colon path
    std::int8_t type { 0 };        // format code
    bool is_protected { false };
    std::vector<std::uint8_t> alias;

    friend bool operator==(const FileRecord&, const FileRecord&) = default;
};

// A new file that copies a video a library of the program holds.
struct LibraryVideoRecord {
    std::uint8_t library_number { 1 };   // 1 to 127: position + 1 in the list of libraries
    bool in_trash { false };
    RecordHeader header;
    std::int32_t save_to_index { 0 };
    std::int32_t source_position { 0 };
    std::string file_name;
    std::vector<std::uint8_t> alias;
    std::string path;                    // only with an alias
    // Version 0 only: the record tail.
    std::int32_t width { 0 };
    std::int32_t height { 0 };
    double time { 0 };                   // seconds
    double size { 0 };                   // MiB
    std::uint64_t hash { 0 };
    std::int8_t type { 0 };

    friend bool operator==(const LibraryVideoRecord&, const LibraryVideoRecord&) = default;
};

using ResultRecord = std::variant<FileRecord, LibraryVideoRecord>;

}
