#pragma once

#include <cstdint>
#include <random>

namespace fw {

// The framework's Random: uniform numbers for shuffles and unique names.
class Random final {
public:
    Random();
    explicit Random(std::uint64_t seed) : m_engine(seed) { }

    // Uniform in [0, 1).
    [[nodiscard]] double Number();
    // Uniform whole number in [low, high].
    [[nodiscard]] std::int64_t InRange(std::int64_t low, std::int64_t high);

private:
    std::mt19937_64 m_engine;
};

// The program's shared generator, seeded from the system at first use. Used
// on the main context only.
[[nodiscard]] Random& random();

}
