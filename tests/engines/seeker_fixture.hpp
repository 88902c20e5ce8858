/*
 * Puts the control record and the input files in place for a slot with round 1 posted and round 2
 * still to pair. The constructor writes the full position, so a test overwrites or removes just
 * the files its case is about and then runs a program on the result.
 */
#pragma once

#include <string>
#include <vector>

#include "store/records/player_files.hpp"
#include "store/records/sequential.hpp"
#include "store/text/numbers.hpp"
#include "support/desk_fixture.hpp"

namespace swiss::testing {

// A slot after round 1 of four players: 1 beat 3 with White, 2 beat 4 with Black. Players
// 2 and 3 seek White, 1 and 4 Black; the leaders meet, and so do the others.
class SeekerFixture : public DeskFixture {
public:
    SeekerFixture() {
        // The record is read, changed and stored whole, so fields not named here keep the base
        // fixture's values.
        ControlRecord control = this->control();
        control.playerCount = control.activePlayers = 4;
        control.postedRounds = 1;
        control.setBoards(1, 2);
        setControl(control);
        putColumn(Column::PairingScore, {2, 2, 0, 0});
        putColumn(Column::ColourDifference, {1, -1, -1, 1});
        putColumn(Column::ColourRun, {1, -1, -1, 1});
        putColumn(Column::UpFloats, {0, 0, 0, 0});
        putColumn(Column::OpponentsRating, {1500, 1600, 1800, 1700});
        putColumn(Column::NationalRating, {1800, 1700, 1500, 1600});
        putColumn(Column::ClubCode, {0, 0, 0, 0});
        putColumn(Column::ColourTieBreak, {1, 0, 0, 1});
        // The first number is the count and the player numbers follow: 2, then players 2 and 3. An
        // empty list is a single 0.
        putFile("BASIS32.TN1", numberLines({2, 2, 3}));
        putFile("BASIS33.TN1", numberLines({2, 1, 4}));
        putHistories({RoundEntry::against('W', '+', 3), RoundEntry::against('S', '+', 4),
                      RoundEntry::against('S', '-', 1), RoundEntry::against('W', '-', 2)});
        // Each name fills 20 characters without a separator, in player order.
        putFile("NAMEN.TN1", "Ada Adler           Bo Berg             Cy Cole             Di Dorn             ");
    }

    void putColumn(Column column, const std::vector<long>& values) {
        putFile(columnBase(column) + ".TN1", numberLines(values));
    }

    // One record per entry, joined in player order, so the first entry belongs to player 1. The
    // file is replaced as a whole.
    void putHistories(const std::vector<RoundEntry>& firstRound) {
        std::string records;
        for (const RoundEntry& entry : firstRound) {
            GameHistory history = GameHistory::fresh();
            history.setEntry(1, entry);
            records += history.record();
        }
        putFile("PLAYERS.TN1", records);
    }
};

}  // namespace swiss::testing
