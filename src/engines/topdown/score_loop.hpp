#pragma once

#include "engines/topdown/round_state.hpp"

namespace swiss::engines::topdown {

// Walks down the score groups from the top, pairs each, carries its unpaired players down
// as floaters and repairs the last group by dissolving boards above it.
class ScoreLoop {
public:
    explicit ScoreLoop(RoundState& state) : state_(state) {}
    void run();

private:
    enum class Next : std::uint8_t {
        NextGroup,
        Floaters,
        OwnPlayers,
        Halves,
        Commit,
        Repair,
        NextThreshold,
        Finish,
        Write
    };

    Next collectGroup();
    Next floaterStage();
    Next ownStage();
    Next halvesStage();
    Next commit();
    Next crossGroupRepair();
    Next nextThreshold();
    void finish();

    // The bye.
    void preselectBye();
    void decideBye();
    [[nodiscard]] bool byeDue() const;

    // The group list.
    void placeFloatersFirst();
    void findUnpairable();
    void mergeUnpairableIntoFloaters();
    void insertByScoreNumber(int player);
    [[nodiscard]] bool ranksAbove(int member, int player) const;

    bool searchPass(int pass, int attempt, const PartnerOrder& order);
    [[nodiscard]] bool leavesTwoUnpaired() const;

    RoundState& state_;
    std::size_t next_ = 0;  // into the players to pair

    bool byeNeeded_ = false;
    bool byeDecided_ = false;
    bool byeAssigned_ = false;
    int byeScore_ = 0;
    int blackDueCandidate_ = 0;
    int whiteDueCandidate_ = 0;
    int byePlayer_ = 0;
    int lastAttempt_ = 1;
};

}  // namespace swiss::engines::topdown
