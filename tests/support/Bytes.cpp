#include "support/Bytes.h"

#include <cstdio>
#include <stdexcept>

namespace movarn::test {

std::string hex_bytes(std::string_view hex)
{
    std::string bytes;
    int high = -1;
    for (const char c : hex) {
        int nibble;
        if (c >= '0' && c <= '9')
            nibble = c - '0';
        else if (c >= 'a' && c <= 'f')
            nibble = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            nibble = c - 'A' + 10;
        else if (c == ' ' || c == ',' || c == '\n')
            continue;
        else
            throw std::invalid_argument("not hex");
        if (high < 0) {
            high = nibble;
        } else {
            bytes.push_back(static_cast<char>(high * 16 + nibble));
            high = -1;
        }
    }
    return bytes;
}

std::string to_hex(std::string_view bytes)
{
    std::string text;
    for (const unsigned char c : bytes) {
        char buffer[4];
        std::snprintf(buffer, sizeof buffer, "%02X", c);
        if (!text.empty())
            text += ' ';
        text += buffer;
    }
    return text;
}

}
