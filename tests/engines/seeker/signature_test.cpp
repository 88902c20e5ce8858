#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engines/seeker/seeker.hpp"
#include "engines/trial/trial_tournament.hpp"

namespace swiss::engines::seeker {
namespace {

// FNV-1a over every board of every round.
class Signature {
public:
    void add(std::uint64_t value) {
        for (int byte = 0; byte < 8; ++byte) {
            hash_ ^= (value >> (8 * byte)) & 0xFFU;
            hash_ *= 0x100000001B3ULL;
        }
    }
    [[nodiscard]] std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xCBF29CE484222325ULL;
};

struct SignedTournament {
    trial::TrialPlan plan;
    int rounds;
    int clubRuleBoard;
    int relaxation;
};

// Fields small and large, with clubs under the club rule, players sitting rounds out, the
// colour rules relaxed, and late rounds of a small field that the bottom stage has to undo.
const std::vector<SignedTournament> signedTournaments = {
    {{30, 11, 0, 0, 10}, 9, 256, 0}, {{64, 12, 8, 5, 10}, 11, 12, 0},  {{100, 13, 0, 0, 20}, 7, 256, 1},
    {{21, 14, 3, 0, 10}, 15, 4, 1},  {{17, 15, 0, 10, 0}, 13, 256, 2},
};

std::uint64_t signatureOf(SeekerProgram program) {
    Signature signature;
    for (const SignedTournament& s : signedTournaments) {
        trial::TrialTournament t(s.plan);
        for (int r = 0; r < s.rounds; ++r) {
            const auto lists = t.seekerLists();
            const SeekerInputs inputs{t.field(), t.history(), lists.white, lists.black, s.clubRuleBoard, s.relaxation};
            SeekerRun run;
            run.program = program;
            const std::vector<Board> boards = pairColourSeekers(inputs, run);
            signature.add(boards.size());
            for (const Board& board : boards) {
                signature.add(static_cast<std::uint64_t>(board.white) << 16U | static_cast<std::uint64_t>(board.black));
            }
            t.play(boards);
        }
    }
    return signature.value();
}

// A change that moves a single board anywhere in these tournaments changes the signature.
// It must not change when a search is merely made faster; when the system's behaviour is
// meant to change, the new value is taken over here with the reason in the commit.
TEST(Signature, BoardsOfTheSeededTournaments) {
    EXPECT_EQ(signatureOf(SeekerProgram::Pairing), 0x4c9518d1c5e27725ULL);
    EXPECT_EQ(signatureOf(SeekerProgram::Listing), 0x44a2f945860a2815ULL);
}

}  // namespace
}  // namespace swiss::engines::seeker
