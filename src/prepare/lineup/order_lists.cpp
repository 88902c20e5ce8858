/*
 * Works out the order in which players are taken for pairing and stores it with the slot. Both
 * writers follow one path: read the columns, rank every player by a computed key through
 * lineupOrder, and put the resulting files through one Commit. The pairing order is a single list
 * of all players, while the seeker lists divide those taking part by the colour they are due. The
 * ordering functions work on plain inputs and touch no file.
 */
#include "prepare/lineup/order_lists.hpp"

#include "prepare/lineup/player_reads.hpp"
#include "prepare/lineup/ranking.hpp"
#include "store/platform/files.hpp"
#include "store/records/player_files.hpp"

namespace swiss::prepare {
namespace {

using SeekerKey = double (*)(long score, long opponentsRating, long rating);

// The kept players of one seeker side, in the order of that side's key.
std::vector<int> seekerSide(const SeekerInputs& inputs, SeekerKey key, bool whiteSide) {
    // Everyone is ranked first and filtered afterwards, so lineupOrder sees the same set of
    // players for both sides. The name stays empty, leaving the key alone to rank them.
    std::vector<RankedPlayer> players;
    for (std::size_t i = 0; i < inputs.scores.size(); ++i) {
        players.push_back(
            {static_cast<int>(i) + 1, key(inputs.scores[i], inputs.opponentsRatings[i], inputs.ratings[i]), {}});
    }
    std::vector<int> kept;
    for (const int p : lineupOrder(players)) {
        const auto i = static_cast<std::size_t>(p) - 1;
        // A colour value of 0 is not below 0, so a player without a colour preference goes to the
        // black side. Each player with status 0 thus lands in exactly one of the two lists.
        const bool dueWhite = colourValue(inputs.colourDifferences[i], inputs.colourRuns[i]) < 0;
        if (inputs.status[i] == 0 && dueWhite == whiteSide) {
            kept.push_back(p);
        }
    }
    return kept;
}

// An order list: its count, then the players.
std::string orderListText(const std::vector<int>& players) {
    // Players 7, 2 and 5 give the values 3, 7, 2, 5; an empty side still gives its count, 0.
    std::vector<long> lines{static_cast<long>(players.size())};
    lines.insert(lines.end(), players.begin(), players.end());
    return columnText(lines);
}

}  // namespace

std::vector<int> pairingOrder(const PairingOrderInputs& inputs) {
    std::vector<RankedPlayer> players;
    for (std::size_t i = 0; i < inputs.scores.size(); ++i) {
        players.push_back({static_cast<int>(i) + 1,
                           pairingOrderKey(inputs.scores[i], inputs.ratings[i], inputs.titleCodes[i]),
                           inputs.names[i]});
    }
    return lineupOrder(players);
}

void writePairingOrder(Slot& slot, const ControlRecord& control) {
    const int count = control.playerCount;
    // The values fill the fields by position. Scores and ratings have the same type, so swapping
    // them would compile and quietly change the order.
    const PairingOrderInputs inputs{readColumn(slot, Column::PairingScore, count),
                                    readColumn(slot, Column::NationalRating, count),
                                    titleCodes(readPlayerRecords(slot, titlesFile, count), count),
                                    readPlayerRecords(slot, namesFile, count).firstRecords(count)};
    const std::vector<int> order = pairingOrder(inputs);
    Commit commit(slot.directory());
    // No count goes in front here, unlike in the seeker lists: the list holds every player, so its
    // length is the player count.
    commit.put(slot.fileName(columnBase(Column::PairingOrder)),
               columnText(std::vector<long>(order.begin(), order.end())));
    commit.apply();
}

SeekerLists seekerLists(const SeekerInputs& inputs) {
    return {seekerSide(inputs, whiteSeekerKey, true), seekerSide(inputs, blackSeekerKey, false)};
}

void writeSeekerLists(Slot& slot, ControlRecord& control) {
    const int count = control.playerCount;
    const SeekerInputs inputs{
        readColumn(slot, Column::PairingScore, count),   readColumn(slot, Column::OpponentsRating, count),
        readColumn(slot, Column::NationalRating, count), readColumn(slot, Column::ColourDifference, count),
        readColumn(slot, Column::ColourRun, count),      readColumn(slot, Column::Status, count)};
    const SeekerLists lists = seekerLists(inputs);
    // Cleared before the record is formatted below, so the stored record and the caller's copy
    // both lose the code. The reads come first, while the record is still unchanged.
    control.handOver = HandOver::None;
    Commit commit(slot.directory());
    commit.put(slot.fileName(columnBase(Column::WhiteSeekers)), orderListText(lists.white));
    commit.put(slot.fileName(columnBase(Column::BlackSeekers)), orderListText(lists.black));
    commit.put(slot.fileName(controlRecordBase), formatControlRecord(control));
    commit.apply();
}

}  // namespace swiss::prepare
