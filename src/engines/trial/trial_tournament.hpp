#pragma once

#include <cstdint>
#include <vector>

#include "engines/frame/board_list.hpp"
#include "engines/frame/opponent_history.hpp"
#include "engines/frame/player_values.hpp"
#include "engines/trial/seeded_random.hpp"
#include "prepare/lineup/order_lists.hpp"
#include "store/records/record_file.hpp"

namespace swiss::engines::trial {

struct TrialPlan {
    int players = 30;
    std::uint64_t seed = 1;
    int clubs = 0;          // the players come from this many clubs; 0: no clubs
    int absentPercent = 0;  // the share of players who sit a round out, drawn afresh each round
    int unratedPercent = 10;
};

// A seeded tournament as an engine's tests play it out: its rounds, and the club-rule board
// and relaxation switch of every pairing.
struct PlaySetting {
    TrialPlan plan;
    int rounds = 9;
    int clubRuleBoard = 256;
    int relaxation = 0;
};

// White's result, '+', '=' or '-', drawn by the rating difference with a fixed share of draws.
char drawnResult(SeededRandom& random, int whiteRating, int blackRating);

// The first round as the line-up pairs it: the upper half of the order against the lower,
// an odd last player on the bye.
std::vector<Board> firstRoundBoards(const std::vector<int>& order);

// A tournament played round by round from a seed: ratings and clubs, results drawn by the
// rating difference, and after each round the per-player values the pairing engines read,
// derived from the game histories as the rebuild of derived values does (no pending games).
class TrialTournament {
public:
    explicit TrialTournament(const TrialPlan& plan);

    [[nodiscard]] int playerCount() const { return plan_.players; }
    [[nodiscard]] int postedRounds() const { return posted_; }
    // The values for pairing the next round; the status flag marks who sits it out.
    [[nodiscard]] const Field& field() const { return field_; }
    [[nodiscard]] OpponentHistory history() const;
    [[nodiscard]] const RecordFile& histories() const { return histories_; }
    // The two seeker lists as the line-up writes them for the next round.
    [[nodiscard]] prepare::SeekerLists seekerLists() const;
    // Every player in the pairing order the line-up writes for the next round; the players
    // are named "Player 1001" and on, so that equal scores and ratings keep number order.
    [[nodiscard]] std::vector<int> pairingOrder() const;
    // The players who take part in the next round, in the pairing order.
    [[nodiscard]] std::vector<int> playersToPair() const;
    [[nodiscard]] int activeCount() const;

    // Plays the next round on these boards (a bye board has Black 0), posts it, and draws
    // who sits out the round after it.
    void play(const std::vector<Board>& boards);

private:
    void playBoard(const Board& board);
    void enter(int player, char colour, char result, int opponent);
    void derive();
    void deriveFloats();
    void drawAbsences();

    TrialPlan plan_;
    SeededRandom random_;
    std::vector<int> ratings_;  // by player number, element 0 unused
    std::vector<int> clubs_;
    std::vector<int> absent_;
    RecordFile histories_;
    int posted_ = 0;
    Field field_;
};

}  // namespace swiss::engines::trial
