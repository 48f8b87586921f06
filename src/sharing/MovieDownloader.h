#pragma once

#include "framework/net/HTTPSocket.h"
#include "framework/runtime/Event.h"

#include <cstdint>

namespace fw {
class FolderItem;
}

namespace movarn::sharing {

// Downloads a video of a shared library for playing. For now it holds its
// settings and declares its events; it downloads nothing until the sharing
// service replaces it.
class MovieDownloader : public fw::HTTPSocket {
public:
    bool parts_complete { false };
    bool download_complete { false };
    bool connected { false };

    // Stops the running download.
    virtual void cancel_download() { connected = false; }

    fw::Event<void(const fw::FolderItem& file)> DownloadComplete;
    fw::Event<void()> DownloadError;
    fw::Event<void(std::int32_t percent)> DownloadProgress;
};

}
