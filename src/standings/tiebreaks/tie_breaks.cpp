/*
 * Turns a tie-break code into one value per player. The code picks a row of a constant table, and
 * that row's family, score kind and cut steer one shared set of routines. Buchholz values come
 * from a pass over each player's rounds that gathers the sum, the extremes and the round to leave
 * out. The opponents' sums then build on a finished Buchholz table, while the other families are
 * worked out player by player. Nothing is kept between calls, so each call computes its table
 * afresh from the input.
 */
#include "standings/tiebreaks/tie_breaks.hpp"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>

namespace swiss::standings {
namespace {

enum class Family { None, Buchholz, Sonneborn, OpponentsBuchholz, Wins };
// Decided leaves rounds without a board out of the sums, while Adjusted lets the player's own
// adjusted score stand in for a round without a real game.
enum class Scores { Decided, Adjusted };
enum class Cut { None, Lowest, LowestAndHighest };

struct CodeRule {
    Family family;
    Scores scores;
    Cut cut;
};

// The position in this array is the tie-break code itself, so reordering or inserting rows changes
// what existing codes compute. Code 5, for example, is Buchholz on decided scores without the
// lowest and highest.
constexpr std::array<CodeRule, 14> codeRules = {{
    {Family::None, Scores::Decided, Cut::None},
    {Family::Buchholz, Scores::Decided, Cut::None},
    {Family::Buchholz, Scores::Adjusted, Cut::None},
    {Family::Buchholz, Scores::Decided, Cut::Lowest},
    {Family::Buchholz, Scores::Adjusted, Cut::Lowest},
    {Family::Buchholz, Scores::Decided, Cut::LowestAndHighest},
    {Family::Buchholz, Scores::Adjusted, Cut::LowestAndHighest},
    {Family::Sonneborn, Scores::Decided, Cut::None},
    {Family::Sonneborn, Scores::Adjusted, Cut::None},
    {Family::OpponentsBuchholz, Scores::Decided, Cut::None},
    {Family::OpponentsBuchholz, Scores::Adjusted, Cut::None},
    {Family::OpponentsBuchholz, Scores::Decided, Cut::Lowest},
    {Family::OpponentsBuchholz, Scores::Adjusted, Cut::Lowest},
    {Family::Wins, Scores::Decided, Cut::None},
}};

// Codes outside the table fall back to row 1, so -1 and 14 both give plain Buchholz on decided
// scores. The returned reference stays valid because the table is a namespace constant.
const CodeRule& ruleOf(int code) {
    const bool known = code >= 0 && code < static_cast<int>(codeRules.size());
    return codeRules[static_cast<std::size_t>(known ? code : 1)];
}

// The opponents' scores of one player over rounds 1..R; the cut round is the round the cut
// Buchholz leaves out.
struct OpponentScores {
    long sum = 0;
    // The first score below 500 replaces this starting value and makes its round the cut round.
    long lowest = 500;
    long highest = 0;
    int cutRound = 0;

    void add(int round, long score) {
        // The strict comparison keeps the earliest round when scores tie: with 6, 4, 4 the cut
        // round is 2.
        if (score < lowest) {
            cutRound = round;
            lowest = score;
        }
        highest = std::max(highest, score);
        sum += score;
    }
    // Scores 6, 4 and 8 sum to 18, giving 14 without the lowest and 6 without the lowest and
    // highest.
    [[nodiscard]] long value(Cut cut) const {
        switch (cut) {
            case Cut::Lowest:
                return sum - lowest;
            case Cut::LowestAndHighest:
                return sum - lowest - highest;
            default:
                return sum;
        }
    }
};

// On decided scores a round without a board is always the one cut, and counts nothing; a bye
// counts the missing opponent's 0.
OpponentScores onDecided(const std::vector<RoundEntry>& rounds, const PlayerTable& decided) {
    OpponentScores scores;
    for (std::size_t j = 0; j < rounds.size(); ++j) {
        const int round = static_cast<int>(j + 1);
        if (unpaired(rounds[j])) {
            // Sets the cut directly and leaves the sum alone. A later score of 0 or more cannot
            // displace a lowest of 0, but a later round without a board does, so the last such
            // round is the cut one.
            scores.cutRound = round;
            scores.lowest = 0;
        } else {
            scores.add(round, valueOf(decided, rounds[j].opponentNumber()));
        }
    }
    return scores;
}

// Whether an adjusted-score tie-break counts the player's own value in the opponent's place:
// the round had no real game against an opponent.
bool countsOwn(const RoundEntry& entry) {
    return entry.opponentNumber() == 0 || entry.colour == ' ';
}

OpponentScores onAdjusted(const std::vector<RoundEntry>& rounds, long own, const PlayerTable& adjusted) {
    OpponentScores scores;
    for (std::size_t j = 0; j < rounds.size(); ++j) {
        const long score = countsOwn(rounds[j]) ? own : valueOf(adjusted, rounds[j].opponentNumber());
        scores.add(static_cast<int>(j + 1), score);
    }
    return scores;
}

OpponentScores opponentScores(const TieBreakInput& input, Scores scores, int player) {
    const std::vector<RoundEntry>& rounds = input.games.of(player);
    if (scores == Scores::Decided) {
        return onDecided(rounds, input.decided);
    }
    return onAdjusted(rounds, valueOf(input.adjusted, player), input.adjusted);
}

struct Buchholz {
    PlayerTable values;
    // Kept beside the values because the opponents' sums must leave out the same round that the
    // cut Buchholz did.
    std::vector<int> cutRounds;  // by player number, as the values
};

Buchholz buchholz(const TieBreakInput& input, Scores scores, Cut cut) {
    const auto n = static_cast<std::size_t>(input.games.players());
    Buchholz result{PlayerTable(n + 1, 0), std::vector<int>(n + 1, 0)};
    for (int p = 1; p <= input.games.players(); ++p) {
        const OpponentScores opponents = opponentScores(input, scores, p);
        result.values[static_cast<std::size_t>(p)] = opponents.value(cut);
        result.cutRounds[static_cast<std::size_t>(p)] = opponents.cutRound;
    }
    return result;
}

// Which opponent's value a round adds to the sums of the opponents' Buchholz: none for a round
// without a board on decided scores, the player's own where adjusted scores count his own.
std::optional<int> countedOpponent(const RoundEntry& entry, Scores scores, int player) {
    if (scores == Scores::Decided) {
        // The explicit optional gives both branches a common type, which nullopt and a plain int
        // lack.
        return unpaired(entry) ? std::nullopt : std::optional<int>(entry.opponentNumber());
    }
    return countsOwn(entry) ? player : entry.opponentNumber();
}

// Works in two passes, since a player's sum may need the Buchholz of a higher-numbered opponent.
// The cut acts twice: each opponent's value is already a cut Buchholz, and the player's own cut
// round is then skipped. That round is the one with the lowest opponent score, not the lowest
// opponent Buchholz.
PlayerTable opponentsBuchholz(const TieBreakInput& input, Scores scores, Cut cut) {
    const Buchholz opponents = buchholz(input, scores, cut);
    PlayerTable values(opponents.values.size(), 0);
    for (int p = 1; p <= input.games.players(); ++p) {
        const std::vector<RoundEntry>& rounds = input.games.of(p);
        // Rounds count from 1, so 0 matches none and nothing is skipped.
        const int skipped = cut == Cut::None ? 0 : opponents.cutRounds[static_cast<std::size_t>(p)];
        long sum = 0;
        for (std::size_t j = 0; j < rounds.size(); ++j) {
            const auto counted = countedOpponent(rounds[j], scores, p);
            if (counted && static_cast<int>(j + 1) != skipped) {
                sum += valueOf(opponents.values, *counted);
            }
        }
        values[static_cast<std::size_t>(p)] = sum;
    }
    return values;
}

// Quarter points: twice the opponent's score for a win, once for a draw.
long sonnebornRound(const RoundEntry& entry, const PlayerTable& scores) {
    // Against an opponent on 6 half points, a win adds 12, a draw 6 and a loss 0.
    return entry.halfPoints() * valueOf(scores, entry.opponentNumber());
}

long sonneborn(const TieBreakInput& input, Scores scores, int player) {
    long sum = 0;
    for (const RoundEntry& entry : input.games.of(player)) {
        if (scores == Scores::Decided) {
            sum += unpaired(entry) ? 0 : sonnebornRound(entry, input.decided);
        } else {
            // The player's own score is added once, unmultiplied, so such a round weighs as much
            // as a draw against an opponent with that score, whatever its result.
            sum += countsOwn(entry) ? valueOf(input.adjusted, player) : sonnebornRound(entry, input.adjusted);
        }
    }
    return sum;
}

PlayerTable perPlayer(const TieBreakInput& input, const std::function<long(int)>& value) {
    // One element more than there are players, so that player numbers index directly; element 0
    // stays 0.
    PlayerTable values(static_cast<std::size_t>(input.games.players()) + 1, 0);
    for (int p = 1; p <= input.games.players(); ++p) {
        values[static_cast<std::size_t>(p)] = value(p);
    }
    return values;
}

}  // namespace

// The score kind and cut matter only to the families that receive them; the wins and the zeros
// ignore both.
PlayerTable tieBreakValues(int code, const TieBreakInput& input) {
    const CodeRule& rule = ruleOf(code);
    switch (rule.family) {
        case Family::Buchholz:
            return buchholz(input, rule.scores, rule.cut).values;
        case Family::Sonneborn:
            return perPlayer(input, [&](int p) { return sonneborn(input, rule.scores, p); });
        case Family::OpponentsBuchholz:
            return opponentsBuchholz(input, rule.scores, rule.cut);
        case Family::Wins:
            return perPlayer(input, [&](int p) { return 2 * valueOf(input.wins, p); });
        default:
            return perPlayer(input, [](int /*p*/) { return 0L; });
    }
}

bool needsWins(int code) {
    return ruleOf(code).family == Family::Wins;
}

}  // namespace swiss::standings
