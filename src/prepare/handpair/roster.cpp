/*
 * Gathers everything hand pairing needs to know about the players into one Roster held in memory.
 * readRoster first has the control record's counts checked, then sizes the player list, spreads
 * the stored columns over it field by field, and finally adds names and past opponents player by
 * player. Entry 0 is a blank player, so that an empty seat can be looked up like any other. The
 * float accessors decode the stored state on demand.
 */
#include "prepare/handpair/roster.hpp"

#include <array>
#include <type_traits>
#include <utility>

#include "store/platform/run_time_error.hpp"
#include "store/records/player_files.hpp"
#include "store/records/record_file.hpp"

namespace swiss::prepare {
namespace {

// The float state's codes: the float of the last round and of the round before it.
constexpr std::array<std::pair<Float, Float>, 9> floatStates = {{
    {Float::None, Float::None},
    {Float::None, Float::Down},
    {Float::Down, Float::None},
    {Float::Down, Float::Down},
    {Float::None, Float::Up},
    {Float::Up, Float::None},
    {Float::Up, Float::Up},
    {Float::Down, Float::Up},
    {Float::Up, Float::Down},
}};

// A state outside 0..8 counts as no float in either round instead of reading past the table.
std::pair<Float, Float> floatsOf(int state) {
    if (state < 0 || state >= static_cast<int>(floatStates.size())) {
        return {Float::None, Float::None};
    }
    return floatStates[static_cast<std::size_t>(state)];
}

// The counts of a round that can still be paired by hand.
void checkPairable(const Slot& slot, const ControlRecord& control) {
    const auto outOfRange = [&](const std::string& what) {
        failOnFile(ErrorCode::DamagedValue, slot.fileName(controlRecordBase), what + " out of range");
    };
    // Passing this also proves the player count is not negative, since it is at least the active
    // count, which is at least 0. readRoster relies on that when it sizes the player list.
    if (control.activePlayers < 0 || control.activePlayers > control.playerCount) {
        outOfRange("active player count");
    }
    if (control.postedRounds == maxRounds) {
        outOfRange("posted-round counter");  // no round is left to pair
    }
}

// Column values go into one field of every player 1..N.
template <typename Value, typename Field>
void spread(std::vector<PlayerFacts>& players, const std::vector<Value>& values, Field field) {
    // Values start at index 0 for player 1, hence the shift by one that leaves player 0 untouched.
    // The list must already hold an entry for each value. The reference is stripped from the
    // field's type so that the cast converts the value to int or float.
    for (std::size_t i = 0; i < values.size(); ++i) {
        players[i + 1].*field = static_cast<std::remove_reference_t<decltype(players[0].*field)>>(values[i]);
    }
}

}  // namespace

// The first of the pair is the newer round: state 5 decodes to a float up in the last round and
// none in the round before.
Float PlayerFacts::floatInLastRound() const {
    return floatsOf(floatState).first;
}

Float PlayerFacts::floatTwoRoundsAgo() const {
    return floatsOf(floatState).second;
}

Roster readRoster(const Slot& slot, const ControlRecord& control) {
    checkPairable(slot, control);
    const int n = control.playerCount;
    const int rounds = control.postedRounds;
    Roster roster{control.activePlayers, rounds, control.clubCount, {}};
    // One entry more than there are players, so that player numbers serve directly as indexes.
    roster.players.resize(static_cast<std::size_t>(n) + 1);
    roster.players[0].name = std::string(namesFile.length, ' ');
    // One 0 for each posted round lets opponentIn work for an empty seat as for a real player.
    roster.players[0].opponents.assign(static_cast<std::size_t>(rounds), 0);
    auto& players = roster.players;
    spread(players, readColumn(slot, Column::Status, n), &PlayerFacts::status);
    spread(players, readColumn(slot, Column::FloatState, n), &PlayerFacts::floatState);
    spread(players, readColumn(slot, Column::ColourRun, n), &PlayerFacts::colourRun);
    spread(players, readColumn(slot, Column::ColourDifference, n), &PlayerFacts::colourDifference);
    spread(players, readRealColumn(slot, Column::ColourTieBreak, n), &PlayerFacts::colourTieBreak);
    spread(players, readColumn(slot, Column::PairingScore, n), &PlayerFacts::pairingScore);
    spread(players, readColumn(slot, Column::ClubCode, n), &PlayerFacts::club);
    const RecordFile histories = readHistoryFile(slot, n);
    const RecordFile names = readPlayerRecords(slot, namesFile, n);
    for (int p = 1; p <= n; ++p) {
        PlayerFacts& player = players[static_cast<std::size_t>(p)];
        player.name = names.record(p);
        const GameHistory history(histories.record(p));
        // Rounds are appended in order to a list that starts empty, which puts round r at index r
        // - 1, where opponentIn looks.
        for (int round = 1; round <= rounds; ++round) {
            player.opponents.push_back(history.entry(round).opponentNumber());
        }
    }
    return roster;
}

}  // namespace swiss::prepare
