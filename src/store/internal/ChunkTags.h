#pragma once

#include "core/FourCharCode.h"

#include <cstdint>

// The chunk tags of the library database file and of the video record.
namespace movarn::store::tag {

using core::four_char_code;

// The file and its top level.
inline constexpr std::uint32_t mvlb = four_char_code("mvlb");
inline constexpr std::uint32_t head = four_char_code("head");
inline constexpr std::uint32_t keyw = four_char_code("keyw");   // legacy tag names
inline constexpr std::uint32_t plya = four_char_code("plya");
inline constexpr std::uint32_t beta = four_char_code("beta");
inline constexpr std::uint32_t pref = four_char_code("pref");

// One sidebar row.
inline constexpr std::uint32_t play = four_char_code("play");
inline constexpr std::uint32_t plfp = four_char_code("plfp");
inline constexpr std::uint32_t plsp = four_char_code("plsp");
inline constexpr std::uint32_t plwp = four_char_code("plwp");   // legacy: the row is dropped
inline constexpr std::uint32_t plvw = four_char_code("plvw");
inline constexpr std::uint32_t pcla = four_char_code("pcla");
inline constexpr std::uint32_t pclo = four_char_code("pclo");
inline constexpr std::uint32_t mvdb = four_char_code("mvdb");
inline constexpr std::uint32_t moba = four_char_code("moba");
inline constexpr std::uint32_t mdac = four_char_code("mdac");
inline constexpr std::uint32_t acr2 = four_char_code("acr2");
inline constexpr std::uint32_t aca2 = four_char_code("aca2");
inline constexpr std::uint32_t acg2 = four_char_code("acg2");
inline constexpr std::uint32_t ack2 = four_char_code("ack2");
inline constexpr std::uint32_t plin = four_char_code("plin");

// Smart rules.
inline constexpr std::uint32_t spca = four_char_code("spca");
inline constexpr std::uint32_t spco = four_char_code("spco");

// One video record.
inline constexpr std::uint32_t mobj = four_char_code("mobj");
inline constexpr std::uint32_t moei = four_char_code("moei");
inline constexpr std::uint32_t dnam = four_char_code("dnam");
inline constexpr std::uint32_t mdri = four_char_code("mdri");
inline constexpr std::uint32_t mdar = four_char_code("mdar");
inline constexpr std::uint32_t mdai = four_char_code("mdai");
inline constexpr std::uint32_t mdal = four_char_code("mdal");
inline constexpr std::uint32_t mdgi = four_char_code("mdgi");
inline constexpr std::uint32_t mdgn = four_char_code("mdgn");
inline constexpr std::uint32_t mdki = four_char_code("mdki");
inline constexpr std::uint32_t mdkw = four_char_code("mdkw");
inline constexpr std::uint32_t file = four_char_code("file");
inline constexpr std::uint32_t mdlc = four_char_code("mdlc");   // legacy: a bare path
inline constexpr std::uint32_t mbk2 = four_char_code("mbk2");
inline constexpr std::uint32_t mdbk = four_char_code("mdbk");   // legacy: bookmark in milliseconds
inline constexpr std::uint32_t mdpl = four_char_code("mdpl");
inline constexpr std::uint32_t thmb = four_char_code("thmb");   // legacy: a PNG thumbnail
inline constexpr std::uint32_t mpbd = four_char_code("mpbd");

}
