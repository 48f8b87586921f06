#include "library/FileTypes.h"

#include "library/FormatCode.h"

#include <array>

namespace movarn::FileTypes {

namespace {

namespace code = library::format_code;

// Positions of the entries in the table, which is also the order of registration.
enum class Entry : std::size_t {
    AVI, MPEG, MPEG4, MOV, Folder, DV, MacAlias, AnyFile, FlashFile, BMP, JPEG, PICT, PNG, TIFF, PDF, PlainText,
    Type3GPP, Type3GPP2, WMV, Unix, FlashVideo, Matroska, DataFile, MP3File, WAVFile, OggTheora, AVCHD, WebM,
    DVDVideo, Count
};

using Entries = std::array<fw::FileType, static_cast<std::size_t>(Entry::Count)>;

Entries table_entries()
{
    return { {
        { "AVI File", ".avi;.vfw", "VfW ", "????" },
        { "MPEG Movie", ".mpe;.m15;.m1s;.m1v;.m75;.mpeg;.mpg;.m1a;.mp2;.mpm;.mpv;.mpa", "MPEG", "????" },
        { "MPEG-4 Movie", ".mp4;.mpg4;.mpeg4;.m4v", "mpg4", "????" },
        { "QuickTime Movie", ".moov;.mov;.qt", "MooV", "????" },
        { "folder", "", "fold", "MACS" },
        { "Digital Video File", ".dv;.dif", "dvc!", "????" },
        { "Alias", "", "fdrp", "MACS" },
        { "Unknown", "", "????", "????" },
        { "Flash File", ".swf", "SPA ", "" },
        { "BMP Image", ".bmp", "BMP ", "????" },
        { "JPEG Image", ".jpg;.jpeg", "JPEG", "????" },
        { "PICT Image", ".pct;.pict;.pic", "PICT", "????" },
        { "PNG Image", ".png", "PNGf", "????" },
        { "TIFF Image", ".tiff;.tif", "TIFF", "????" },
        { "PDF Image", ".pdf", "PDF ", "????" },
        { "Plain Text", ".asc;.ascii;.bas;.c;.class;.cp;.cpp;.h;.hp;.hpp;.i3;.java;.m2;.m3;.mak;.text;.txt", "TEXT",
            "????" },
        { "3GPP Movie", ".3gp;.3gpp", "3gpp", "TVOD" },
        { "3GPP2 Movie", ".3g2;.3gp2", "3gp2", "TVOD" },
        { "Windows Media File", ".wmv;.wma;.asf;.asx", "ASF_", "????" },
        { "Unix", "", "", "" },
        { "Flash Video", ".flv", "SPA ", "????" },
        { "Matroska", ".mkv;.mka", "MkvF", "????" },
        { "DataFile", "", "pref", "Mvrn" },
        { "MP3 File", ".mp3", "MPG3", "????" },
        { "WAV File", ".wav", "WAVE", "????" },
        { "Ogg Theora", ".ogv", "THRA", "????" },
        { "AVCHD", ".mts;.m2ts", "mpg4", "????" },
        { "WebM", ".webm", "WebM", "????" },
        { "DVD Video", ".vob", "VOB ", "????" },
    } };
}

struct Table {
    Entries entries;
    fw::FileTypeSet registry;

    Table()
        : entries(table_entries())
    {
        for (auto& entry : entries)
            entry.Register(registry);
    }

    [[nodiscard]] const fw::FileType& operator[](Entry entry) const { return entries[static_cast<std::size_t>(entry)]; }
};

// Built once, on first use, and never changed afterwards.
const Table& table()
{
    static const Table instance;
    return instance;
}

}

void _Initialize()
{
    static_cast<void>(table());
}

const fw::FileType& AVI() { return table()[Entry::AVI]; }
const fw::FileType& MPEG() { return table()[Entry::MPEG]; }
const fw::FileType& MPEG4() { return table()[Entry::MPEG4]; }
const fw::FileType& MOV() { return table()[Entry::MOV]; }
const fw::FileType& DV() { return table()[Entry::DV]; }
const fw::FileType& Type3GPP() { return table()[Entry::Type3GPP]; }
const fw::FileType& Type3GPP2() { return table()[Entry::Type3GPP2]; }
const fw::FileType& WMV() { return table()[Entry::WMV]; }
const fw::FileType& FlashVideo() { return table()[Entry::FlashVideo]; }
const fw::FileType& Matroska() { return table()[Entry::Matroska]; }
const fw::FileType& OggTheora() { return table()[Entry::OggTheora]; }
const fw::FileType& AVCHD() { return table()[Entry::AVCHD]; }
const fw::FileType& WebM() { return table()[Entry::WebM]; }
const fw::FileType& DVDVideo() { return table()[Entry::DVDVideo]; }

std::span<const VideoFileType> video_file_types()
{
    static const std::array<VideoFileType, 14> types { {
        { MOV(), code::quicktime },
        { MPEG(), code::mpeg },
        { MPEG4(), code::mpeg4 },
        { AVI(), code::avi },
        { DV(), code::digital_video },
        { FlashVideo(), code::flash_video },
        { Type3GPP(), code::three_gpp },
        { Type3GPP2(), code::three_gpp2 },
        { WMV(), code::windows_media },
        { Matroska(), code::matroska },
        { OggTheora(), code::ogg_theora },
        { AVCHD(), code::avchd },
        { WebM(), code::webm },
        { DVDVideo(), code::dvd_video },
    } };
    return types;
}

const fw::FileTypeSet& registered_types()
{
    return table().registry;
}

}
