#pragma once

#include "framework/files/FileType.h"

#include <cstdint>
#include <span>

// The program's table of file types: 29 kinds of file described to the
// desktop at start-up. Fourteen are the video types the Add Files command
// offers in its open panel; the rest (folders, pictures, text, sound, the
// program's own data file) are only registered. What a file is gets decided
// by the movie format and extension tables, not here.
namespace movarn::FileTypes {

// Builds the table and registers its entries in order, once; later calls do
// nothing. The accessors below build it too when start-up has not yet.
void _Initialize();

// The video types, each the shared entry itself.
[[nodiscard]] const fw::FileType& AVI();
[[nodiscard]] const fw::FileType& MPEG();
[[nodiscard]] const fw::FileType& MPEG4();
[[nodiscard]] const fw::FileType& MOV();
[[nodiscard]] const fw::FileType& DV();
[[nodiscard]] const fw::FileType& Type3GPP();
[[nodiscard]] const fw::FileType& Type3GPP2();
[[nodiscard]] const fw::FileType& WMV();
[[nodiscard]] const fw::FileType& FlashVideo();
[[nodiscard]] const fw::FileType& Matroska();
[[nodiscard]] const fw::FileType& OggTheora();
[[nodiscard]] const fw::FileType& AVCHD();
[[nodiscard]] const fw::FileType& WebM();
[[nodiscard]] const fw::FileType& DVDVideo();

// A video type with the format code it stands for.
struct VideoFileType {
    const fw::FileType& type;
    std::int32_t format;
};

// The fourteen video types in the order the open panel offers them.
[[nodiscard]] std::span<const VideoFileType> video_file_types();

// Every registered type, all 29, in the order of registration.
[[nodiscard]] const fw::FileTypeSet& registered_types();

}
