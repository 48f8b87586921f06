#pragma once

#include <cstdint>

// The format codes: the number a video record keeps in its type and that
// format rules compare with. Library files store them, so a code never
// changes its meaning.
namespace movarn::library::format_code {

inline constexpr std::int32_t none = 0;
inline constexpr std::int32_t quicktime = 1;
inline constexpr std::int32_t mpeg = 2;
inline constexpr std::int32_t mpeg4 = 3;
inline constexpr std::int32_t avi = 4;
inline constexpr std::int32_t digital_video = 5;
inline constexpr std::int32_t flash_video = 6;
inline constexpr std::int32_t three_gpp = 7;
inline constexpr std::int32_t three_gpp2 = 8;
inline constexpr std::int32_t windows_media = 9;
inline constexpr std::int32_t matroska = 10;
inline constexpr std::int32_t ogg_theora = 11;
inline constexpr std::int32_t dvd_video = 12;
inline constexpr std::int32_t webm = 13;
inline constexpr std::int32_t avchd = 14;
inline constexpr std::int32_t wav_audio = 17;
inline constexpr std::int32_t midi_audio = 18;
inline constexpr std::int32_t aiff_audio = 19;
inline constexpr std::int32_t aac_audio = 20;
inline constexpr std::int32_t mp3_audio = 21;

}
