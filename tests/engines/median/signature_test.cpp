#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "seeded_play.hpp"

namespace swiss::engines::median {
namespace {

// FNV-1a over the boards of every round.
class Signature {
public:
    void add(std::uint64_t value) {
        for (unsigned byte = 0; byte < 8; ++byte) {
            hash_ ^= (value >> (8 * byte)) & 0xFFU;
            hash_ *= 0x100000001B3ULL;
        }
    }
    [[nodiscard]] std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xCBF29CE484222325ULL;
};

// Odd and even fields small and large, clubs under an early club rule, players sitting
// rounds out, the colour rules allowed to relax, and a small field late in a long event
// whose median group has to take boards back.
const std::vector<testing::Setting> signedTournaments = {
    {{30, 21, 0, 0, 10}, 9, 256, 0}, {{63, 22, 8, 5, 10}, 11, 6, 0},   {{101, 23, 0, 0, 20}, 7, 256, 1},
    {{21, 24, 3, 0, 10}, 15, 4, 1},  {{17, 25, 0, 10, 0}, 13, 256, 0}, {{200, 26, 20, 3, 10}, 9, 40, 1},
};

std::uint64_t signatureOfSeededTournaments() {
    Signature signature;
    for (const testing::Setting& s : signedTournaments) {
        for (const std::vector<Board>& boards : testing::playOut(s).rounds) {
            signature.add(boards.size());
            for (const Board& board : boards) {
                signature.add(static_cast<std::uint64_t>(board.white) << 16U | static_cast<std::uint64_t>(board.black));
            }
        }
    }
    return signature.value();
}

// Moving a single board anywhere in these tournaments changes the signature, and both
// compilers must give it. A change that only makes the search faster leaves it alone; when
// the system's behaviour is meant to change, the new value is taken over with the reason.
TEST(Signature, BoardsOfTheSeededTournaments) {
    EXPECT_EQ(signatureOfSeededTournaments(), 0x6018f9062a2461c4ULL);
}

}  // namespace
}  // namespace swiss::engines::median
