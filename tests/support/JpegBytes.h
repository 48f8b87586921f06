#pragma once

#include <cstddef>
#include <string>

namespace movarn::test {

// Reads a JPEG file's bytes: the density of its JFIF header and the quality
// its first quantisation table shows.
class JpegBytes {
public:
    explicit JpegBytes(std::string bytes) : m_bytes(std::move(bytes)) { }

    [[nodiscard]] bool is_jfif() const
    {
        const std::size_t app0 = after_marker(0xE0);
        return app0 != std::string::npos && m_bytes.compare(app0 + 2, 5, std::string("JFIF\0", 5)) == 0;
    }
    // 1 for dots per inch.
    [[nodiscard]] int density_unit() const { return byte(after_marker(0xE0) + 9); }
    [[nodiscard]] int x_density() const { return word(after_marker(0xE0) + 10); }
    [[nodiscard]] int y_density() const { return word(after_marker(0xE0) + 12); }
    // libjpeg scales the first luminance quantiser, 16, by the quality: 6 at
    // quality 80, 16 at 50.
    [[nodiscard]] int first_quantiser() const { return byte(after_marker(0xDB) + 3); }

private:
    [[nodiscard]] int byte(std::size_t offset) const { return static_cast<unsigned char>(m_bytes.at(offset)); }
    [[nodiscard]] int word(std::size_t offset) const { return byte(offset) * 256 + byte(offset + 1); }

    // The offset just after a marker (0xFF, code), or npos.
    [[nodiscard]] std::size_t after_marker(int code) const
    {
        for (std::size_t i = 2; i + 1 < m_bytes.size(); ++i) {
            if (byte(i) == 0xFF && byte(i + 1) == code)
                return i + 2;
        }
        return std::string::npos;
    }

    std::string m_bytes;
};

}
