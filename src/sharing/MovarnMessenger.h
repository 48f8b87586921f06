#pragma once

#include "framework/files/FolderItem.h"
#include "framework/runtime/Event.h"

#include <cstdint>
#include <optional>
#include <string>

namespace movarn::sharing {

// The library sharing messenger of the main window. For now it holds its
// settings and declares its events; it listens to no peer and raises
// nothing until the sharing service replaces it.
class MovarnMessenger {
public:
    virtual ~MovarnMessenger() = default;

    // Its poll timer: mode (0 off) and period in milliseconds.
    std::int32_t Mode { 0 };
    std::int32_t Period { 100 };
    bool connected { false };
    bool updated_playlist_name { false };
    bool updated_playlist_notes { false };
    // The list of remote peers that earlier versions kept ("Sharing
    // Settings" in the program folder), and the program's creator code.
    std::optional<fw::FolderItem> old_global_ip_file;
    std::string creator_code;

    // The computers connected to this one's shared videos.
    [[nodiscard]] virtual std::int32_t num_clients() const { return 0; }
    virtual void disconnect() { connected = false; }

    fw::Event<void(std::int32_t peer)> IP_Connected;
    fw::Event<void(std::int32_t peer)> IP_Disconnected;
    fw::Event<void(std::string& message, std::int32_t peer)> HandleMessage;
    fw::Event<void(std::int32_t peer, std::int32_t kind, std::string& message)> Poll;
    fw::Event<void(std::string& message, std::int32_t peer)> HandleRawMessage;
    fw::Event<void(std::string& message, std::int32_t peer)> HandleMessage_Sync;
    fw::Event<void()> HandleSharingUpdates;
};

}
