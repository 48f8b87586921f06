#pragma once

#include "framework/runtime/Event.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fw {

// The header lines of an HTTP answer, in the order received.
using InternetHeaders = std::vector<std::pair<std::string, std::string>>;

// An HTTP client socket. For now it holds its settings and declares its
// events; it connects nowhere and raises nothing until the network support
// replaces it.
class HTTPSocket {
public:
    virtual ~HTTPSocket() = default;

    std::string Address;
    std::int32_t Port { 0 };
    // Whether a synchronous request lets other work run while it waits.
    bool yield { false };

    Event<void(std::int32_t bytesReceived, std::int32_t totalBytes, const std::string& newData)> ReceiveProgress;
    Event<void(std::int32_t code)> Error;
    Event<void(const std::string& url, std::int32_t httpStatus, const InternetHeaders& headers, const std::string& content)>
        PageReceived;
};

}
