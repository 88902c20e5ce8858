/*
 * Chooses how the standings are ranked and which output follows. needsOf tells the caller which
 * sources to load, and computeStandings then takes the matching branch, so the two must be changed
 * together.
 */
#include "standings/standgen/standings.hpp"

#include "standings/tiebreaks/primary_systems.hpp"
#include "standings/tiebreaks/ranking.hpp"
#include "standings/tiebreaks/tie_breaks.hpp"

namespace swiss::standings {
namespace {

// With fewer rounds than this, points alone decide the ranking.
constexpr int firstRankedRound = 2;
constexpr int ratingSumSystem = TieBreakOrder::ratingSumSystem;
constexpr int performanceSystem = TieBreakOrder::performanceSystem;

}  // namespace

Needs needsOf(const TieBreakOrder& order, int rounds) {
    if (rounds < firstRankedRound) {
        return {};
    }
    // In the member order of Needs. A rating sum as primary system asks for histories and FIDE
    // ratings, and for wins only if the second or third system uses them.
    return {true, needsWins(order.second) || needsWins(order.third), order.primary == ratingSumSystem,
            order.primary == performanceSystem};
}

std::vector<StandingsRecord> computeStandings(const TieBreakOrder& order, const StandingsSources& sources) {
    if (sources.rounds < firstRankedRound) {
        return rankByPoints(sources.decided);
    }
    // Built only after the early return, since before round 2 the histories are not loaded.
    const Games games(sources.rounds, sources.histories);
    switch (order.primary) {
        case ratingSumSystem:
            return rankByRatingSum(games, sources.decided, sources.fideRatings);
        case performanceSystem:
            return rankByPerformance(games, sources.decided, sources.nationalRatings);
        // Only this branch uses the second and third systems; the two above rank without the
        // adjusted scores and wins.
        default: {
            const TieBreakInput input{games, sources.decided, sources.adjusted, sources.wins};
            return rankByCodes(sources.decided,
                               {tieBreakValues(order.primary, input), tieBreakValues(order.second, input),
                                tieBreakValues(order.third, input)});
        }
    }
}

Program successorOf(HandOver selector) {
    switch (selector) {
        case HandOver::Second:
            return Program::RateTab;
        case HandOver::Third:
            return Program::GameRept;
        case HandOver::Export:
            return Program::StandExp;
        case HandOver::ClubStandings:
            return Program::ClubStnd;
        default:
            return Program::StandPrt;
    }
}

}  // namespace swiss::standings
