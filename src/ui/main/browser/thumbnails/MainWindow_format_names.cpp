#include "ui/main/MainWindow.h"

#include <array>

namespace movarn::ui {

namespace {

struct FormatName {
    std::int32_t code;
    const char* long_form;
    const char* short_form;
};

// The browser's own names of the formats; the import's list of known
// formats names some of them differently and stays apart.
constexpr std::array<FormatName, 19> kFormatNames { {
    { 1, "QuickTime", "MOV" },
    { 2, "MPEG", "MPEG" },
    { 3, "MPEG-4", "MPEG-4" },
    { 4, "AVI", "AVI" },
    { 5, "Digital Video", "DV" },
    { 6, "Flash", "FLV" },
    { 7, "3GPP", "3GPP" },
    { 8, "3GPP2", "3GPP2" },
    { 9, "Windows Media", "WMV" },
    { 10, "Matroska", "MKV" },
    { 11, "Ogg Theora", "OGV" },
    { 12, "DVD Video", "DVD" },
    { 13, "WebM", "WebM" },
    { 14, "AVCHD", "AVCHD" },
    { 17, "WAV", "WAV" },
    { 18, "MIDI", "MIDI" },
    { 19, "AIFF", "AIFF" },
    { 20, "AAC", "AAC" },
    { 21, "MP3", "MP3" },
} };

}

std::string MainWindow::GetFileTypeName(std::int32_t formatCode, bool longForm)
{
    for (const FormatName& name : kFormatNames) {
        if (name.code == formatCode)
            return longForm ? name.long_form : name.short_form;
    }
    return {};
}

}
