#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace movarn::core {
class HierarchyStream;
}

namespace movarn::store {

// A computer the user entered by address to share with.
struct MessageGlobalIP {
    std::string name;
    std::string ip;
    bool password_protected { false };
    bool enabled { true };
};

// The sharing messenger's list of remote peers, as the preferences file
// keeps it.
struct RemotePeers {
    std::int32_t connection_counter { 0 };
    std::vector<MessageGlobalIP> global_ips;
};

// Writes the 'giph' chunk: a 'head' (the counter), then one 'gipo' per peer.
void save_global_ips_to(core::HierarchyStream& stream, const RemotePeers& peers);
// Reads a 'giph' chunk at the stream's position, appending its peers.
// Raises the stream's end-of-data error on damaged data.
void load_global_ips_from(core::HierarchyStream& stream, RemotePeers& peers);

}
