#include "platform/cocoa/Core_Cocoa.h"

#include "framework/base/ProgramContext.h"
#include "framework/files/FolderItem.h"

namespace movarn::Core_Cocoa {

namespace {

// Letters, digits, "-._~" and the path's "/" stand for themselves in a URL;
// every other byte is written %XX.
bool stands_for_itself(unsigned char byte)
{
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9')
        || byte == '-' || byte == '.' || byte == '_' || byte == '~' || byte == '/';
}

std::string percent_encoded(const std::string& path)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(path.size());
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (stands_for_itself(byte)) {
            encoded += c;
        } else {
            encoded += '%';
            encoded += hex[byte >> 4];
            encoded += hex[byte & 0x0F];
        }
    }
    return encoded;
}

}

State& state()
{
    return fw::program_context().state<State>();
}

void initialize()
{
    state().initialized = true;
}

fw::FileReference makeFSRef(const fw::FolderItem& item)
{
    return fw::FileReference::of(item);
}

std::string makeNSURL(const fw::FolderItem& item)
{
    const fw::FileReference reference = makeFSRef(item);
    if (!reference)
        return {};
    std::string url = "file://" + percent_encoded(reference.path);
    if (reference.item().Directory() && !url.ends_with('/'))
        url += '/';
    return url;
}

}
