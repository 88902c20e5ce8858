/*
 * Plays out a tournament from one seed. The constructor draws ratings, clubs and the first
 * absences; then each call of play() writes one round into the game histories, draws who misses
 * the next round and rebuilds the field. The field is derived from the histories, ratings, clubs
 * and absences and is never carried forward, so seekerLists(), pairingOrder() and the counts read
 * what the last derive() left. All draws come from one generator, so the order of calls and of
 * draws inside them decides how the tournament goes.
 */
#include "engines/trial/trial_tournament.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "store/records/player_files.hpp"

namespace swiss::engines::trial {
namespace {

constexpr int lowestRating = 1000;
constexpr int ratingSpread = 1700;
constexpr int drawPerMille = 250;

// The float state after a round by the state before it: no float, down, up.
constexpr std::array<int, 9> sameScoreState = {0, 0, 1, 1, 0, 4, 4, 1, 4};
// The nine states hold the floats of the last two rounds, older one first: 0 none-none, 1
// down-none, 2 none-down, 3 down-down, 4 up-none, 5 none-up, 6 up-up, 7 up-down, 8 down-up. Each
// table drops the older float and appends the new one: state 5 (none-up) followed by a down float
// gives 7 (up-down). The three tables must keep the same numbering.
constexpr std::array<int, 9> downFloatState = {2, 2, 3, 3, 2, 7, 7, 3, 7};
constexpr std::array<int, 9> upFloatState = {5, 5, 8, 8, 5, 6, 6, 8, 6};

// Scores are kept in half points, so that they stay whole numbers: a win is 2, a draw 1, and a
// character other than '+' and '=' counts 0.
int points(char result) {
    return result == '+' ? 2 : result == '=' ? 1 : 0;
}

std::size_t index(int player) {
    return static_cast<std::size_t>(player);
}

}  // namespace

char drawnResult(SeededRandom& random, int whiteRating, int blackRating) {
    // A difference of 200 gives 500 + 125 = 625, so White wins below 500, draws from 500 to 749
    // and loses from 750. The clamp stops at 50 and 950; at 950 White wins below 825 and the
    // remaining 175 are all draws, so the share of draws shrinks once White leads by more than
    // about 600.
    const int expected = std::clamp(500 + (whiteRating - blackRating) * 5 / 8, 50, 950);
    const int whiteWins = std::max(0, expected - drawPerMille / 2);
    const int draw = random.below(1000);
    return draw < whiteWins ? '+' : draw < whiteWins + drawPerMille ? '=' : '-';
}

std::vector<Board> firstRoundBoards(const std::vector<int>& order) {
    std::vector<Board> boards;
    // With five players in the order 1 to 5 the half is 2: the boards are 1-3 and 2-4, and player
    // 5 gets the bye, written as Black 0.
    const std::size_t half = order.size() / 2;
    for (std::size_t k = 0; k < half; ++k) {
        boards.push_back({order[k], order[k + half]});
    }
    if (order.size() % 2 != 0) {
        boards.push_back({order.back(), 0});
    }
    return boards;
}

TrialTournament::TrialTournament(const TrialPlan& plan)
    : plan_(plan),
      random_(plan.seed),
      ratings_(index(plan.players) + 1, 0),
      clubs_(index(plan.players) + 1, 0),
      absent_(index(plan.players) + 1, 0),
      histories_(historiesFile.length, historiesFile.filler),
      field_(plan.players) {
    for (int p = 1; p <= plan.players; ++p) {
        // The rating draw is skipped for an unrated player and the club draw when there are no
        // clubs, so a changed plan shifts every later draw even with the same seed.
        const bool unrated = random_.below(100) < plan.unratedPercent;
        ratings_[index(p)] = unrated ? 0 : lowestRating + random_.below(ratingSpread);
        // Club 0 means no club, so the draw covers 0 to plan.clubs.
        clubs_[index(p)] = plan.clubs > 0 ? random_.below(plan.clubs + 1) : 0;
        histories_.set(p, GameHistory::fresh().record());
    }
    // Absences come before derive(), which copies them into the status of each player.
    drawAbsences();
    derive();
}

OpponentHistory TrialTournament::history() const {
    return OpponentHistory::of(histories_, plan_.players, posted_);
}

prepare::SeekerLists TrialTournament::seekerLists() const {
    prepare::SeekerInputs inputs;
    // The lists are filled in number order, so element 0 belongs to player 1.
    for (int p = 1; p <= plan_.players; ++p) {
        const PlayerValues& v = field_[p];
        inputs.scores.push_back(v.pairingScore);
        inputs.opponentsRatings.push_back(v.opponentsRating);
        inputs.ratings.push_back(v.rating);
        inputs.colourDifferences.push_back(v.colourDifference);
        inputs.colourRuns.push_back(v.colourRun);
        inputs.status.push_back(v.status);
    }
    return prepare::seekerLists(inputs);
}

std::vector<int> TrialTournament::pairingOrder() const {
    prepare::PairingOrderInputs order;
    for (int p = 1; p <= plan_.players; ++p) {
        order.scores.push_back(field_[p].pairingScore);
        order.ratings.push_back(field_[p].rating);
        order.titleCodes.push_back(0);
        // Adding 1000 gives names of equal length that sort as their numbers do; as plain text,
        // "10" would come before "2".
        order.names.push_back("Player " + std::to_string(1000 + p));
    }
    return prepare::pairingOrder(order);
}

std::vector<int> TrialTournament::playersToPair() const {
    std::vector<int> players;
    for (const int player : pairingOrder()) {
        if (field_[player].status == 0) {
            players.push_back(player);
        }
    }
    return players;
}

int TrialTournament::activeCount() const {
    int active = 0;
    for (int p = 1; p <= plan_.players; ++p) {
        active += field_[p].status == 0 ? 1 : 0;
    }
    return active;
}

void TrialTournament::play(const std::vector<Board>& boards) {
    // The round number goes up first because enter() writes into round posted_.
    ++posted_;
    for (const Board& board : boards) {
        playBoard(board);
    }
    drawAbsences();
    derive();
}

// The bye is a win without opponent or colour.
void TrialTournament::playBoard(const Board& board) {
    if (board.black == 0) {
        enter(board.white, ' ', '+', 0);
        return;
    }
    const char white = drawnResult(random_, ratings_[index(board.white)], ratings_[index(board.black)]);
    // Black's result mirrors White's, so both histories tell the same game.
    const char black = white == '+' ? '-' : white == '-' ? '+' : '=';
    enter(board.white, 'W', white, board.black);
    enter(board.black, 'S', black, board.white);
}

void TrialTournament::enter(int player, char colour, char result, int opponent) {
    GameHistory record(histories_.record(player));
    RoundEntry entry = RoundEntry::against(colour, result, opponent);
    if (opponent == 0) {
        entry.opponent = RoundEntry::byeOpponent;
    }
    record.setEntry(posted_, entry);
    histories_.set(player, record.record());
}

void TrialTournament::derive() {
    for (int p = 1; p <= plan_.players; ++p) {
        // Starting from fresh values lets the sums below run over all posted rounds without
        // counting any twice.
        PlayerValues v;
        v.club = clubs_[index(p)];
        v.rating = ratings_[index(p)];
        v.status = absent_[index(p)];
        const GameHistory record(histories_.record(p));
        long ratingSum = 0;
        int rated = 0;
        for (int r = 1; r <= posted_; ++r) {
            const RoundEntry entry = record.entry(r);
            const int opponent = entry.opponentNumber();
            if (opponent > 0 && entry.colour != ' ') {
                ratingSum += ratings_[index(opponent)];
                ++rated;
            }
            if (entry.colour == 'S') {
                // The run is negative for Black and positive for White, and a change of colour
                // restarts it: White, White, Black gives 1, 2, -1. A round without colour leaves
                // it as it is.
                v.colourRun = std::min(v.colourRun, 0) - 1;
                --v.colourDifference;
            } else if (entry.colour == 'W') {
                v.colourRun = std::max(v.colourRun, 0) + 1;
                ++v.colourDifference;
                v.colourTieBreak += static_cast<float>(1 << (r - 1));
            } else {
                // Doubling moves the earlier White games one round later, as if the colourless
                // round had come first: White then no colour gives 1, then 2, the same as White in
                // round 2 alone.
                v.colourTieBreak *= 2;
            }
            v.pairingScore += points(entry.result);
        }
        v.opponentsRating = rated > 0 ? static_cast<int>(ratingSum / rated) : 0;
        field_[p] = v;
    }
    // This has to follow the loop, which replaces every player's values and would wipe the float
    // states.
    deriveFloats();
}

// A player floats down when he had more points before the round than his opponent (a round
// without opponent always counts so), up when he had fewer.
void TrialTournament::deriveFloats() {
    std::vector<int> before(index(plan_.players) + 1, 0);
    std::vector<int> running(before.size(), 0);
    for (int r = 1; r <= posted_; ++r) {
        // Opponent 0 stands below the lowest possible score of 0, which makes a round without
        // opponent a down float.
        before[0] = -1;
        for (int p = 1; p <= plan_.players; ++p) {
            const RoundEntry entry = GameHistory(histories_.record(p)).entry(r);
            running[index(p)] += points(entry.result);
            const int opponent = entry.opponentNumber();
            PlayerValues& v = field_[p];
            const int mine = before[index(p)];
            const int theirs = before[index(opponent)];
            if (mine < theirs) {
                v.floatState = upFloatState[index(v.floatState)];
                // The tens count all up floats and the ones the current run of them: two in a row
                // give 22, a round without one cuts this to 20, and the next makes it 31.
                v.upFloats += 11;
            } else {
                v.floatState = (mine > theirs ? downFloatState : sameScoreState)[index(v.floatState)];
                v.upFloats = v.upFloats / 10 * 10;
            }
        }
        // The new points are taken over only after all players are compared; done inside the loop,
        // later players would meet scores that already include this round.
        std::copy(running.begin() + 1, running.end(), before.begin() + 1);
    }
}

void TrialTournament::drawAbsences() {
    for (int p = 1; p <= plan_.players; ++p) {
        // One number is drawn for each player whatever the percentage, so changing absentPercent
        // alone does not change how many draws are used here.
        absent_[index(p)] = random_.below(100) < plan_.absentPercent ? 1 : 0;
    }
}

}  // namespace swiss::engines::trial
