#include "HandmadeLibrary.h"

namespace movarn::test {

void item_head(ChunkWriter& w, const std::string& name, std::int32_t parent, std::int16_t sharing)
{
    w.chunk("head", [&] {
        w.out.writeString(name);
        w.data.WriteInt32(10);
        w.data.WriteInt32(20);
        w.data.WriteInt16(sharing);
        w.out.writeBooleanByte(true);
        w.data.WriteInt8(0);
        w.data.WriteInt32(parent);
        w.out.writeString("note of " + name);
    });
}

Body item(const std::string& name, std::int32_t parent, Body more)
{
    return [=](ChunkWriter& w) {
        item_head(w, name, parent);
        if (more)
            more(w);
    };
}

std::string library_file(const std::vector<Body>& items, const Body& before, const Body& after)
{
    ChunkWriter w;
    w.chunk("mvlb", [&] {
        if (before)
            before(w);
        if (!items.empty()) {
            w.chunk("plya", [&] {
                for (const Body& body : items)
                    w.chunk("play", [&] { body(w); });
            });
        }
        if (after)
            after(w);
    });
    return w.bytes();
}

}
