/*
 * Steps a 64-bit counter and scrambles a copy of it, so the mixing never feeds back into the
 * state.
 */
#include "engines/trial/seeded_random.hpp"

namespace swiss::engines::trial {

std::uint64_t SeededRandom::next() {
    // splitmix64
    state_ += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31U);
}

}  // namespace swiss::engines::trial
