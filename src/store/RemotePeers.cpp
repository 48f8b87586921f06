#include "store/RemotePeers.h"

#include "core/ChunkWalk.h"
#include "core/FourCharCode.h"
#include "core/HierarchyStream.h"

namespace movarn::store {

using core::four_char_code;

void save_global_ips_to(core::HierarchyStream& stream, const RemotePeers& peers)
{
    stream.pushHierarchy(four_char_code("giph"));
    stream.pushHierarchy(four_char_code("head"));
    stream.stream->WriteInt32(peers.connection_counter);
    stream.popHierarchy();
    for (const MessageGlobalIP& peer : peers.global_ips) {
        stream.pushHierarchy(four_char_code("gipo"));
        stream.writeBooleanByte(peer.enabled);
        stream.writeBooleanByte(peer.password_protected);
        stream.stream->WriteInt16(0);
        stream.writeString(peer.name);
        stream.writeString(peer.ip);
        stream.popHierarchy();
    }
    stream.popHierarchy();
}

void load_global_ips_from(core::HierarchyStream& stream, RemotePeers& peers)
{
    std::uint32_t tag = 0;
    std::int32_t count = 0;
    stream.readHierarchy(tag, count);
    if (tag == four_char_code("giph")) {
        core::for_each_child(stream, count, [&](std::uint32_t child, std::int32_t) {
            if (child == four_char_code("head")) {
                peers.connection_counter = stream.stream->ReadInt32();
            } else if (child == four_char_code("gipo")) {
                MessageGlobalIP peer;
                peer.enabled = stream.readBooleanByte();
                peer.password_protected = stream.readBooleanByte();
                (void)stream.stream->ReadInt16();
                peer.name = stream.readString();
                peer.ip = stream.readString();
                peers.global_ips.push_back(std::move(peer));
            }
        });
    }
    stream.skipHierarchy();
}

}
