#pragma once

#include <cstdint>

namespace swiss::engines::trial {

// A small generator of our own, so that a seed gives the same tournament with every
// compiler and standard library.
class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next();
    // 0..n-1; n must be positive.
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

private:
    std::uint64_t state_;
};

}  // namespace swiss::engines::trial
