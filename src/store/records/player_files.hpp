#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "store/records/control_record.hpp"
#include "store/records/record_file.hpp"

namespace swiss {

class Slot;

// Every per-player file is ordered by player number 1..N: the record number of a random
// file, the line number of a column file. A stored player number takes 3 characters.

// The player master files.
inline constexpr RecordLayout namesFile{"NAMEN", 20, ' '};
inline constexpr RecordLayout titlesFile{"FIDETIT", 2, '\0'};
inline constexpr RecordLayout ratingsFile{"FIDELO", 2, '\0'};
inline constexpr RecordLayout nationalIdsFile{"IDCODE", 6, ' '};
inline constexpr RecordLayout federationsFile{"IDLAND", 3, ' '};
inline constexpr RecordLayout internationalIdsFile{"FDCODE", 11, ' '};
inline constexpr RecordLayout birthDatesFile{"BIRTHDT", 6, ' '};

// Beyond the players a master file may hold the number of players stored in it.
inline constexpr int lowCounterRecord = 513;    // FIDELO, IDLAND
inline constexpr int highCounterRecord = 1025;  // FDCODE, IDCODE, BIRTHDT
// A text field that holds nothing is filled with this.
inline constexpr char emptyFieldFiller = '/';
// The field as the lists show it: blanks of its width when it holds only the filler.
std::string withoutFiller(std::string_view field);

// VEREIN: the club names, club c in record c for c = 1..club count. A player's club code
// (BASIS0) is 0 for none or one of these numbers.
inline constexpr RecordLayout clubNamesFile{"VEREIN", 20, ' '};
inline constexpr int maxClubs = 512;

// PLAYERS: a marker, 17 round entries of 6 characters, the status character.
inline constexpr RecordLayout historiesFile{"PLAYERS", 104, ' '};

// One round of a game history, from the player's side.
struct RoundEntry {
    char colour = ' ';             // 'W', 'S' or blank
    char result = ' ';             // '+', '=', '-', '?' or blank
    std::string opponent = "   ";  // number right-aligned, " FF" for the bye, blanks for no board

    static constexpr std::size_t width = 6;
    static constexpr std::string_view byeOpponent = " FF";

    // The opponent's number; 0 for the bye and for no board.
    [[nodiscard]] int opponentNumber() const;
    // What the result brings: 2 half points for a win, 1 for a draw, none for anything else
    // (a loss, a game still pending, no result).
    [[nodiscard]] int halfPoints() const;
    [[nodiscard]] std::string text() const;
    static RoundEntry parse(std::string_view text);
    static RoundEntry against(char colour, char result, int opponent);
};

// A PLAYERS record of 104 characters.
class GameHistory {
public:
    static constexpr std::size_t length = 104;
    static constexpr std::size_t statusPosition = 104;

    explicit GameHistory(std::string record) : record_(std::move(record)) { record_.resize(length, ' '); }
    // "/" and 103 blanks: every round empty, status blank.
    static GameHistory fresh();

    [[nodiscard]] RoundEntry entry(int round) const;
    void setEntry(int round, const RoundEntry& entry);
    [[nodiscard]] char status() const { return record_[statusPosition - 1]; }
    void setStatus(char letter) { record_[statusPosition - 1] = letter; }
    [[nodiscard]] const std::string& record() const { return record_; }

private:
    static std::size_t entryOffset(int round) { return static_cast<std::size_t>(6 * round - 5); }
    std::string record_;
};

// A per-player random file held whole, so that a rewrite keeps whatever lies beyond the
// players. Error 53 when the file is missing, 62 when it holds fewer than `players` records;
// with no players a missing file reads as empty.
RecordFile readPlayerRecords(const Slot& slot, const RecordLayout& layout, int players);
// PLAYERS, as `readPlayerRecords` reads it.
RecordFile readHistoryFile(const Slot& slot, int players);
// PLAYERS for the programs that enter and withdraw players: until a round is posted the
// histories hold no games and a player's record is made when it is first needed; from then
// on every player has one, as `readHistoryFile` reads it.
RecordFile readEntryHistories(const Slot& slot, const ControlRecord& control);
// Records 1..players of the file as game histories.
std::vector<GameHistory> historiesOf(const RecordFile& file, int players);
// Records 1..histories.size() replaced by the histories.
void putHistories(RecordFile& file, const std::vector<GameHistory>& histories);

// The BASIS column files: one number per player and line. The number names the column.
enum class Column : int {
    ClubCode = 0,
    PairingScore = 18,
    DecidedScore = 19,
    PendingGames = 20,
    PairingOrder = 22,
    ColourTieBreak = 23,  // the only column of reals
    Wins = 24,
    Status = 25,
    NationalRating = 26,
    AdjustedScore = 27,
    ColourDifference = 28,
    UpFloats = 29,
    ColourRun = 30,
    FloatState = 31,
    WhiteSeekers = 32,
    BlackSeekers = 33,
    OpponentsRating = 34,
};

std::string columnBase(Column column);

// Error 53 when the column is missing, 62 when it has fewer than `count` lines, 13 when a
// value does not fit 16 bits.
std::vector<long> readColumn(const Slot& slot, Column column, int count);
std::vector<float> readRealColumn(const Slot& slot, Column column, int count);
std::string columnText(const std::vector<long>& values);
std::string columnText(const std::vector<float>& values);

}  // namespace swiss
