/*
 * Computes the standings of the active slot, writes them and names the program that runs next.
 * readSources turns the stored columns into tables by player number and loads the costlier ones
 * only where needsOf asks for them; runStandGen gives the result to computeStandings.
 */
#include "standings/standgen/standgen.hpp"

#include "standings/standgen/standings.hpp"
#include "store/records/control_record.hpp"
#include "store/records/player_files.hpp"

namespace swiss::standings {
namespace {

PlayerTable columnTable(const Slot& slot, Column column, int players) {
    return playerTable(readColumn(slot, column, players));
}

PlayerTable fideRatingTable(const Slot& slot, int players) {
    const RecordFile ratings = readPlayerRecords(slot, ratingsFile, players);
    // One element more than there are players: element 0 stays 0 for the missing opponent, and
    // player p is found at p.
    PlayerTable table(static_cast<std::size_t>(players) + 1, 0);
    for (int p = 1; p <= players; ++p) {
        table[static_cast<std::size_t>(p)] = ratings.integer(p);
    }
    return table;
}

StandingsSources readSources(const Slot& slot, const ControlRecord& control, const TieBreakOrder& order) {
    const int players = control.playerCount;
    StandingsSources sources;
    sources.rounds = control.postedRounds;
    sources.decided = columnTable(slot, Column::DecidedScore, players);
    sources.adjusted = columnTable(slot, Column::AdjustedScore, players);
    // Must be asked with the order and rounds that computeStandings gets later, because tables not
    // needed stay empty.
    const Needs needs = needsOf(order, sources.rounds);
    if (needs.histories) {
        sources.histories = historiesOf(readHistoryFile(slot, players), players);
    }
    if (needs.wins) {
        sources.wins = columnTable(slot, Column::Wins, players);
    }
    if (needs.fideRatings) {
        sources.fideRatings = fideRatingTable(slot, players);
    }
    if (needs.nationalRatings) {
        sources.nationalRatings = columnTable(slot, Column::NationalRating, players);
    }
    return sources;
}

Program runStandGen(Desk& desk) {
    desk.clear();
    Slot slot = desk.activeSlot();
    ControlRecord control = readControlRecord(slot);
    // Taken out of the control record before the computation; selector keeps the code until the
    // successor is chosen at the end.
    const HandOver selector = consumeHandOver(slot, control);
    const TieBreakOrder order = TieBreakOrder::decode(control.tieBreaks).asComputed();
    writeStandings(slot, computeStandings(order, readSources(slot, control, order)));
    return successorOf(selector);
}

}  // namespace

ProgramEntry standGenProgram() {
    return {Program::StandGen, Trap::None, runStandGen};
}

}  // namespace swiss::standings
