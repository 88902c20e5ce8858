/*
 * Builds a slot for the standings reports from player lists that a test fills in. Data goes one
 * way: writeTo turns the lists into record files and columns in the desk's slot, then stores a
 * control record whose counts come from the same lists. Player p is the element at index p - 1,
 * and the files, columns and ranks all rely on that numbering. Decided scores are summed from the
 * round entries, while the ranking is taken as given and not checked against them.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "store/records/control_record.hpp"
#include "store/records/player_files.hpp"
#include "store/records/record_file.hpp"
#include "store/records/standings_file.hpp"
#include "store/records/title_lines.hpp"
#include "support/desk_fixture.hpp"

namespace swiss::testing {

// One player of a tournament made for the standings reports. Text fields default to their
// filler, as a record that holds nothing.
struct ReportPlayer {
    std::string name;  // code page
    // 1 stands for no title, and a woman's title is negative.
    int title = 1;
    // Goes into the ratings file as a 16-bit integer, whereas nationalRating becomes a column.
    int fideRating = 0;
    int nationalRating = 0;
    std::string fideId = "///////////";
    std::string nationalId = "//////";
    std::string federation = "///";
    std::string birthDate = "//////";
    // Counted from 1 in `clubs`, so 2 means clubs[1]; 0 matches no record written here.
    int club = 0;
    // One six-character round entry per posted round, as PLAYERS holds it.
    std::vector<std::string> rounds;
};

// Writes a slot as the standings reports find it after the standings were computed: the
// master files, the columns, the game histories, the standings in the given order of
// player numbers, the club names and the control record.
struct ReportTournament {
    std::vector<ReportPlayer> players;
    // If filled, it needs an entry for each player, since writeRanks reads it at every index below
    // the player count.
    std::vector<int> standings;       // player numbers from rank 1 down; empty: number order
    // Goes by rank, not by player number: with standings {3, 1, 2} and values {5.5, 4, 3.5},
    // player 3 gets 5.5. If filled, it needs a value for each player.
    std::vector<double> firstValues;  // by rank; empty: all 0
    std::vector<std::string> clubs;
    // Holds the settings that writeTo does not derive. The player, active player, posted round and
    // club counts are replaced in the stored copy.
    ControlRecord control;

    void writeTo(DeskFixture& desk) {
        Slot slot = desk.slot();
        writeMasters(slot);
        writeColumns(slot);
        writeHistories(slot);
        writeRanks(slot);
        RecordFile clubNames(clubNamesFile.length, clubNamesFile.filler);
        for (std::size_t c = 0; c < clubs.size(); ++c) {
            clubNames.set(static_cast<int>(c + 1), clubs[c]);
        }
        writeRecordFile(slot, clubNamesFile, clubNames);
        TitleLines lines;
        lines.setCentred(1, "Spring Open");
        lines.setCentred(2, "Bergen 2026");
        writeTitleLines(slot, lines);
        // Working on a copy leaves `control` as the test set it, so the object can be changed and
        // written again.
        ControlRecord record = control;
        record.playerCount = static_cast<int>(players.size());
        record.activePlayers = record.playerCount;
        // The first player's list decides the round count for all, so the other lists should be
        // equally long. The test for no players must come first, because front() on an empty
        // vector is undefined.
        record.postedRounds = players.empty() ? 0 : static_cast<int>(players.front().rounds.size());
        record.clubCount = static_cast<int>(clubs.size());
        desk.setControl(record);
    }

private:
    void writeMasters(Slot& slot) const {
        RecordFile names(namesFile.length, namesFile.filler);
        RecordFile titles(titlesFile.length, titlesFile.filler);
        RecordFile ratings(ratingsFile.length, ratingsFile.filler);
        RecordFile fideIds(internationalIdsFile.length, internationalIdsFile.filler);
        RecordFile nationalIds(nationalIdsFile.length, nationalIdsFile.filler);
        RecordFile federations(federationsFile.length, federationsFile.filler);
        RecordFile births(birthDatesFile.length, birthDatesFile.filler);
        for (std::size_t i = 0; i < players.size(); ++i) {
            const ReportPlayer& player = players[i];
            const auto p = static_cast<int>(i + 1);
            names.set(p, player.name);
            // The cast limits titles and ratings to the 16-bit range; negative titles keep their
            // sign.
            titles.setInteger(p, static_cast<std::int16_t>(player.title));
            ratings.setInteger(p, static_cast<std::int16_t>(player.fideRating));
            fideIds.set(p, player.fideId);
            nationalIds.set(p, player.nationalId);
            federations.set(p, player.federation);
            births.set(p, player.birthDate);
        }
        writeRecordFile(slot, namesFile, names);
        writeRecordFile(slot, titlesFile, titles);
        writeRecordFile(slot, ratingsFile, ratings);
        writeRecordFile(slot, internationalIdsFile, fideIds);
        writeRecordFile(slot, nationalIdsFile, nationalIds);
        writeRecordFile(slot, federationsFile, federations);
        writeRecordFile(slot, birthDatesFile, births);
    }

    void writeColumns(Slot& slot) const {
        std::vector<long> clubCodes;
        std::vector<long> national;
        std::vector<long> scores;
        for (const ReportPlayer& player : players) {
            clubCodes.push_back(player.club);
            national.push_back(player.nationalRating);
            long halfPoints = 0;
            for (const std::string& entry : player.rounds) {
                // The second character of a round entry is the result. A win adds 2, a draw 1 and
                // anything else, a pending '?' included, 0: results '+', '=' and '?' give 3 half
                // points.
                halfPoints += entry[1] == '+' ? 2 : (entry[1] == '=' ? 1 : 0);
            }
            scores.push_back(halfPoints);
        }
        slot.replace(columnBase(Column::ClubCode), columnText(clubCodes));
        slot.replace(columnBase(Column::NationalRating), columnText(national));
        slot.replace(columnBase(Column::DecidedScore), columnText(scores));
    }

    void writeHistories(Slot& slot) const {
        RecordFile histories(historiesFile.length, historiesFile.filler);
        for (std::size_t i = 0; i < players.size(); ++i) {
            GameHistory history = GameHistory::fresh();
            for (std::size_t r = 0; r < players[i].rounds.size(); ++r) {
                // Entries are parsed and set one at a time, so the status and any later rounds
                // stay as in a fresh history.
                history.setEntry(static_cast<int>(r + 1), RoundEntry::parse(players[i].rounds[r]));
            }
            histories.set(static_cast<int>(i + 1), history.record());
        }
        writeRecordFile(slot, historiesFile, histories);
    }

    void writeRanks(Slot& slot) const {
        std::vector<StandingsRecord> records;
        for (std::size_t k = 0; k < players.size(); ++k) {
            StandingsRecord record;
            // Index k is rank k + 1. Without a given order the player number equals the rank.
            record.player = standings.empty() ? static_cast<int>(k + 1) : standings[k];
            record.first = firstValues.empty() ? 0.0 : firstValues[k];
            records.push_back(record);
        }
        writeStandings(slot, records);
    }
};

}  // namespace swiss::testing
