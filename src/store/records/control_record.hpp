#pragma once

#include <array>
#include <string>
#include <string_view>

namespace swiss {

class Slot;

inline constexpr int maxRounds = 17;
inline constexpr int maxPlayers = 999;

enum class Phase : int {
    Unpaired = 1,        // round R+1 is not (completely) paired; PAIRS and SCORES still hold round R
    Paired = 2,          // PAIRS holds the complete pairing of round R+1
    ResultsEntered = 3,  // SCORES holds every result of round R+1
};

// The phase as the programs act on it: a stored value other than 2 and 3 counts as 1.
constexpr Phase effective(Phase stored) {
    return stored == Phase::Paired || stored == Phase::ResultsEntered ? stored : Phase::Unpaired;
}

// The job a started program is to do. What each code asks for depends on the program that
// reads it (automatic pairing, the pairing list or the standings list are all its main job).
enum class HandOver : int {
    None = 0,
    Main = 1,
    Second = 2,
    Third = 3,
    Export = 4,
    ClubStandings = 5,
};

enum class OutputDevice : int { Printer = 0, Screen = 1, TextFile = 2 };

enum class PairingSystem : int { None = 0, Median = 1, TopDown = 4, ColourSeeker = 5 };

// The provisional points rule: d1 is edited and shown but decides nothing; d2 and d3 are
// what a pending game credits White and Black (each 2, 1 or 0 half points).
struct RuleDigits {
    int spare = 0;
    int pendingWhite = 0;
    int pendingBlack = 0;

    static RuleDigits decode(int code);
    [[nodiscard]] int code() const { return 1000 + 100 * spare + 10 * pendingWhite + pendingBlack; }
};

// The standings order: the primary system (1..8), a second and a third tie-break (1..13,
// the third 0 for none); primary systems 7 and 8 take no further tie-breaks.
struct TieBreakOrder {
    int primary = 1;
    int second = 0;
    int third = 0;

    // Primary systems 1..6 are the tie-break codes of the same numbers; 7 and 8 rank by
    // themselves.
    static constexpr int lastCodedPrimary = 6;
    static constexpr int ratingSumSystem = 7;    // opponents' FIDE ratings, or progressive scores
    static constexpr int performanceSystem = 8;  // performance from the national ratings
    static constexpr int lastPrimary = 8;
    static constexpr int lastCode = 13;
    static constexpr int none = 0;  // no further tie-break

    static TieBreakOrder decode(int code);
    [[nodiscard]] int code() const { return 1000 * third + 10 * second + primary; }
    [[nodiscard]] bool primaryRanksAlone() const { return primary > lastCodedPrimary; }
    // What the standings compute from a stored order, which a control record that the rule
    // editor never wrote may hold: a primary system outside 1..8 counts as 1, a further code
    // outside 0..13 as 1, and a primary system that ranks alone takes no further codes.
    [[nodiscard]] TieBreakOrder asComputed() const;
};

// STEUER: the tournament's state and the hand-over from one program to the next. Always
// read and written whole.
struct ControlRecord {
    Phase phase = Phase::Unpaired;
    std::array<int, maxRounds> boards{};  // boards of each round, not a running total
    int clubCount = 0;
    HandOver handOver = HandOver::None;
    int reserved20 = 0;
    int playerCount = 0;
    int activePlayers = 0;  // players whose status flag is 0: the ones to pair
    int postedRounds = 0;   // R: rounds posted into the game histories
    int pendingEntries = 0;
    int ruleDigits = 1000;
    int byeColour = 0;  // 0 black, 1 none, 2 white
    int settingsCode = 0;
    PairingSystem pairingSystem = PairingSystem::None;
    int plannedRounds = 0;
    int tieBreaks = 0;
    int reserved31 = 0;
    OutputDevice outputDevice = OutputDevice::Printer;
    int correctionFlag = 0;
    int promptInterval = 100;  // thousands of pair tests between the top-down search's questions
    int reserved35 = 0;
    int reserved36 = 0;
    int reserved37 = 0;
    int clubRuleBoard = 256;
    int relaxation = 0;
    int reserved40 = 0;

    static constexpr int fieldCount = 41;
    // The value MAINDESK stores in the settings code on every rewrite.
    static constexpr int standardSettings = 3;

    // A round before the first or after the last has no boards.
    [[nodiscard]] int boardsOf(int round) const {
        return round >= 1 && round <= maxRounds ? boards[static_cast<std::size_t>(round - 1)] : 0;
    }
    // Run-time error 9 for a round that the record has no count for.
    void setBoards(int round, int count);
    [[nodiscard]] Phase effectivePhase() const { return effective(phase); }
};

inline constexpr std::string_view controlRecordBase = "STEUER";

// Fewer than 41 lines is error 62, a value that is no number or not 16 bits wide error 13,
// and so is a count that no table of the tournament can have (boards, players, active
// players 0..999, posted rounds 0..17, clubs and pending entries not below 0).
ControlRecord parseControlRecord(std::string_view content, const std::string& file);
std::string formatControlRecord(const ControlRecord& record);

ControlRecord readControlRecord(const Slot& slot);
void writeControlRecord(Slot& slot, const ControlRecord& record);
// Takes the job that MAINDESK handed over and clears it on disk at once, before anything
// else is read, so that a failure later does not leave the same job for the next start.
HandOver consumeHandOver(Slot& slot, ControlRecord& record);

}  // namespace swiss
