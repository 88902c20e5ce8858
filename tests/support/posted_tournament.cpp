/*
 * Writes a tournament given as plain lists of players, rounds and next pairings into a slot, as if
 * its rounds had been posted, and builds two such tournaments. The boards go through the program's
 * own posting code to make the histories, the derivation turns those into scores and pending
 * games, and the control record is written last because it needs the pending count. Player numbers
 * are positions in the player list counted from 1, and 0 in place of Black marks a bye.
 */
#include "support/posted_tournament.hpp"

#include <cstdint>

#include "scoring/derive/derivation.hpp"
#include "scoring/postrnd/posting.hpp"
#include "store/records/board_files.hpp"
#include "store/records/control_record.hpp"
#include "store/records/pending_list.hpp"
#include "store/records/player_files.hpp"
#include "store/records/record_file.hpp"
#include "store/records/title_lines.hpp"

namespace swiss::testing {
namespace {

constexpr char withdrawnLetter = 'R';

// Records, players and rounds count from 1 while the vectors count from 0, so index 0 is written
// as number 1.
int numberOf(std::size_t index) {
    return static_cast<int>(index) + 1;
}

void writeTexts(Slot& slot, const RecordLayout& layout, const std::vector<std::string>& texts) {
    RecordFile file(layout.length, layout.filler);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        file.set(numberOf(i), texts[i]);
    }
    writeRecordFile(slot, layout, file);
}

// Record i + 1 of each file and entry i of each column describe the same player, so they are all
// collected in one pass over the list. Titles and ratings are stored as 16-bit integers, so a
// rating must not exceed 32767.
void writeMasterFiles(Slot& slot, const std::vector<EnteredPlayer>& players) {
    RecordFile titles(titlesFile.length, titlesFile.filler);
    RecordFile ratings(ratingsFile.length, ratingsFile.filler);
    std::vector<std::string> names;
    std::vector<std::string> federations;
    std::vector<std::string> nationalIds;
    std::vector<std::string> fideIds;
    std::vector<std::string> birthDates;
    std::vector<long> clubs;
    std::vector<long> status;
    std::vector<long> nationalRatings;
    for (std::size_t i = 0; i < players.size(); ++i) {
        const EnteredPlayer& p = players[i];
        titles.setInteger(numberOf(i), static_cast<std::int16_t>(p.title));
        ratings.setInteger(numberOf(i), static_cast<std::int16_t>(p.fideRating));
        names.push_back(p.name);
        federations.push_back(p.federation);
        nationalIds.push_back(p.nationalId);
        fideIds.push_back(p.fideId);
        birthDates.emplace_back("010190");
        clubs.push_back(p.club);
        status.push_back(p.withdrawn ? 1 : 0);
        nationalRatings.push_back(p.nationalRating);
    }
    writeRecordFile(slot, titlesFile, titles);
    writeRecordFile(slot, ratingsFile, ratings);
    writeTexts(slot, namesFile, names);
    writeTexts(slot, federationsFile, federations);
    writeTexts(slot, nationalIdsFile, nationalIds);
    writeTexts(slot, internationalIdsFile, fideIds);
    writeTexts(slot, birthDatesFile, birthDates);
    slot.replace(columnBase(Column::ClubCode), columnText(clubs));
    slot.replace(columnBase(Column::Status), columnText(status));
    slot.replace(columnBase(Column::NationalRating), columnText(nationalRatings));
}

std::string boardFile(const std::vector<BoardRecord>& boards) {
    std::string content;
    for (const BoardRecord& board : boards) {
        content += board.text();
    }
    return content;
}

std::vector<BoardRecord> scored(const std::vector<PlayedBoard>& boards) {
    std::vector<BoardRecord> records;
    records.reserve(boards.size());
    for (const PlayedBoard& b : boards) {
        records.push_back({BoardRecord::written, b.white, b.black, b.result});
    }
    return records;
}

// Replays the rounds in playing order, giving each player one entry per round. In the small
// tournament player 5 is on no board after round 1 but still gets entries for rounds 2 and 3, so
// the posting code has to return an entry for each player, paired or not.
std::vector<GameHistory> postedHistories(const PostedTournament& t) {
    const int players = static_cast<int>(t.players.size());
    std::vector<GameHistory> histories(t.players.size(), GameHistory::fresh());
    for (std::size_t r = 0; r < t.rounds.size(); ++r) {
        std::vector<std::string> boards;
        for (const BoardRecord& board : scored(t.rounds[r])) {
            boards.push_back(board.text());
        }
        const auto entries =
            scoring::postedEntries(boards, players, static_cast<scoring::ByeColour>(t.byeColour), "SCORES");
        for (std::size_t p = 0; p < histories.size(); ++p) {
            histories[p].setEntry(numberOf(r), entries[p]);
        }
    }
    for (std::size_t p = 0; p < histories.size(); ++p) {
        if (t.players[p].withdrawn) {
            histories[p].setStatus(withdrawnLetter);
        }
    }
    return histories;
}

template <typename Field>
std::string columnOf(const scoring::Derivation& derived, Field field) {
    std::vector<long> values;
    for (const scoring::PlayerValues& player : derived.players) {
        values.push_back(player.*field);
    }
    return columnText(values);
}

void writeDerived(Slot& slot, const scoring::Derivation& derived) {
    using scoring::PlayerValues;
    slot.replace(columnBase(Column::PairingScore), columnOf(derived, &PlayerValues::pairingScore));
    slot.replace(columnBase(Column::DecidedScore), columnOf(derived, &PlayerValues::decidedScore));
    slot.replace(columnBase(Column::PendingGames), columnOf(derived, &PlayerValues::pendingGames));
    slot.replace(columnBase(Column::Wins), columnOf(derived, &PlayerValues::wins));
    slot.replace(columnBase(Column::OpponentsRating), columnOf(derived, &PlayerValues::opponentsRating));
    slot.replace(pendingListBase, pendingListText(derived.pending));
}

// The boards of the paired round are entered under the number after the last posted one. The small
// tournament has three posted rounds and a next round of four boards, so rounds 1 to 4 each get 4
// boards, postedRounds is 3 and the phase is Paired. Eight players less the withdrawn one give 7
// active.
ControlRecord controlOf(const PostedTournament& t, int pendingEntries) {
    ControlRecord control;
    control.phase = t.nextRound.empty() ? Phase::Unpaired : Phase::Paired;
    const int posted = static_cast<int>(t.rounds.size());
    for (int round = 1; round <= posted; ++round) {
        control.setBoards(round, static_cast<int>(t.rounds[static_cast<std::size_t>(round - 1)].size()));
    }
    if (!t.nextRound.empty()) {
        control.setBoards(posted + 1, static_cast<int>(t.nextRound.size()));
    }
    control.clubCount = static_cast<int>(t.clubs.size());
    control.playerCount = static_cast<int>(t.players.size());
    for (const EnteredPlayer& p : t.players) {
        control.activePlayers += p.withdrawn ? 0 : 1;
    }
    control.postedRounds = posted;
    control.pendingEntries = pendingEntries;
    control.ruleDigits = t.ruleDigits;
    control.byeColour = t.byeColour;
    control.plannedRounds = maxRounds;
    return control;
}

// The pairings file holds the next round when there is one, otherwise the last posted round with
// its results blanked; the scores file holds the last posted round with its results. Before the
// first round the scores file is empty.
void writeBoards(Slot& slot, const PostedTournament& t) {
    std::vector<BoardRecord> pairs;
    for (const auto& [white, black] : t.nextRound) {
        pairs.push_back({BoardRecord::written, white, black, "    "});
    }
    std::vector<BoardRecord> scores;
    if (!t.rounds.empty()) {
        scores = scored(t.rounds.back());
        if (pairs.empty()) {
            for (BoardRecord board : scores) {
                board.result = "    ";
                pairs.push_back(board);
            }
        }
    }
    slot.replace(pairsFile.base, boardFile(pairs));
    slot.replace(scoresFile.base, boardFile(scores));
}

// Letters of the code page stand in octal where a hexadecimal escape would take in the
// letters after them.
std::vector<std::string> clubs() {
    return {"SK Nordstadt", "Schachfreunde S\201d", "SV Rochade"};
}

}  // namespace

void writeTournament(Slot& slot, const PostedTournament& t) {
    writeMasterFiles(slot, t.players);
    writeTexts(slot, clubNamesFile, t.clubs);
    const std::vector<GameHistory> histories = postedHistories(t);
    RecordFile historyFile(historiesFile.length, historiesFile.filler);
    putHistories(historyFile, histories);
    writeRecordFile(slot, historiesFile, historyFile);
    std::vector<long> ratings;
    for (const EnteredPlayer& p : t.players) {
        ratings.push_back(p.nationalRating);
    }
    const auto derived =
        scoring::derive(histories, ratings, static_cast<int>(t.rounds.size()), RuleDigits::decode(t.ruleDigits));
    writeDerived(slot, derived);
    writeBoards(slot, t);
    TitleLines lines;
    lines.setCentred(1, t.title);
    lines.setCentred(2, t.subtitle);
    writeTitleLines(slot, lines);
    ControlRecord control = controlOf(t, static_cast<int>(derived.pending.size()));
    // Taken from the record already in the slot, which therefore has to exist and must be read
    // before it is overwritten, so that the output device set there survives.
    control.outputDevice = readControlRecord(slot).outputDevice;
    writeControlRecord(slot, control);
}

// The posted rounds include draws, byes, a forfeit and an open game (4 against 3 in round 2), and
// no pairing repeats, the next round included. Player 5 leaves after round 1, so seven remain and
// one of them sits out each later round. Clubs 0 and 9 match no entry of the three-club list. The
// boards refer to players by position, so reordering the list changes who met whom.
PostedTournament smallPostedTournament() {
    PostedTournament t;
    t.players = {
        {"Anna Berg", 7, 2450, 2430, 1, "GER", "104711", "4600012"},
        {"J\x94rg M\x81ller", 5, 2380, 2360, 2, "AUT", "204712", "1600034"},
        {"Carl Dahl", 3, 2250, 2240, 1, "GER", "104713", "4600056"},
        {"Dora Eck", -2, 2100, 2120, 3, "GER", "104714", "4600078"},
        {"Emil Frei", 1, 1950, 1980, 0, "SUI", "304715", "1300090", true},
        {"Zo\x89 Gans", 0, 1800, 1820, 2, "GER", "//////", "///////////"},
        {"Fritz Hahn", 12, 0, 1650, 9, "///", "104717", "///////////"},
        {"Hans Iden", 1, 1700, 1720, 3, "GER", "104718", "4600101"},
    };
    t.clubs = clubs();
    t.rounds = {
        {{1, 5, "2"}, {6, 2, "0"}, {3, 7, "1"}, {8, 4, "0"}},
        {{2, 1, "1"}, {4, 3, "?"}, {7, 8, "2FF"}, {6, 0, "2"}},
        {{1, 3, "2"}, {8, 2, "0"}, {6, 4, "1"}, {7, 0, "2"}},
    };
    t.nextRound = {{4, 1}, {2, 7}, {3, 6}, {8, 0}};
    return t;
}

namespace {

constexpr int longPlayers = 17;
constexpr int withdrawnInLong = 12;
constexpr int roundWithdrawnAfter = 10;

const std::vector<std::string>& longNames() {
    static const std::vector<std::string> names = {
        "Anna Berg",     "J\x94rg M\x81ller", "Carl Dahl",      "Dora Eck",      "Emil Frei", "Zo\x89 Gans",
        "Fritz Hahn",    "Hans Iden",         "Ines Jahn",      "Karl Kolb",     "Lena Lind", "Max Mohr",
        "Nina N\x84gel", "Otto Ost",          "Paula Pf\204ff", "Ren\x82 Quast", "Sven Rau"};
    return names;
}

// The all-play-all schedule of seventeen players and one empty seat: in round r player r
// sits out (the bye), the others meet in pairs around him.
std::vector<std::pair<int, int>> scheduledPairs(int round) {
    constexpr int seats = longPlayers;
    const int sitter = round - 1;
    std::vector<std::pair<int, int>> pairs;
    // Round 1 gives 2-17, 16-3, 4-15 and so on to 10-9, then player 1 with the bye; the parity of
    // k decides which side has White. Adding `seats` keeps the left operand of % from going
    // negative: for round 1 and k = 1 it is 16, which makes player 17.
    for (int k = 1; k <= seats / 2; ++k) {
        const int up = (sitter + k) % seats + 1;
        const int down = (sitter - k + seats) % seats + 1;
        pairs.emplace_back(k % 2 == 1 ? std::make_pair(up, down) : std::make_pair(down, up));
    }
    pairs.emplace_back(round, 0);
    return pairs;
}

bool isWithdrawnIn(int round, int player) {
    return round > roundWithdrawnAfter && player == withdrawnInLong;
}

// The stronger side wins; neighbours in the rating order draw.
std::string resultOf(int white, int black) {
    // Numbers follow the ratings downwards, so the lower number is the stronger: 3 against 7 gives
    // 4, and White wins.
    const int difference = black - white;
    if (difference == 1 || difference == -1) {
        return "1";
    }
    return difference > 0 ? "2" : "0";
}

// A board with the withdrawn player goes as a whole: in round 11 his scheduled opponent, 10, gets
// no board, and in round 12 it is his own bye that drops out. Both rounds thus have eight boards
// instead of nine.
std::vector<std::pair<int, int>> pairsOf(int round) {
    std::vector<std::pair<int, int>> kept;
    for (const auto& pair : scheduledPairs(round)) {
        if (!isWithdrawnIn(round, pair.first) && !isWithdrawnIn(round, pair.second)) {
            kept.push_back(pair);
        }
    }
    return kept;
}

}  // namespace

// Ratings fall by 10 from `topRating`, so number 17 stands at topRating - 160. The first `posted`
// rounds of the schedule are played and the one after is paired; with maxRounds posted there is no
// next round.
PostedTournament longPostedTournament(int posted, int topRating) {
    constexpr int ratingStep = 10;
    constexpr int forfeitRound = 5;
    PostedTournament t;
    t.title = "Open Championship";
    t.subtitle = "Seventeen rounds";
    for (int p = 1; p <= longPlayers; ++p) {
        const int rating = topRating - ratingStep * (p - 1);
        const std::string id = std::to_string(100000 + p);
        t.players.push_back({longNames()[static_cast<std::size_t>(p - 1)], p <= 3 ? 9 - 2 * p : 1, rating, rating - 5,
                             (p % 3) + 1, "GER", id, "46" + id});
    }
    t.players[withdrawnInLong - 1].withdrawn = true;
    t.clubs = clubs();
    for (int round = 1; round <= posted; ++round) {
        std::vector<PlayedBoard> boards;
        for (const auto& [white, black] : pairsOf(round)) {
            boards.push_back({white, black, black == 0 ? "2" : resultOf(white, black)});
        }
        if (round == forfeitRound) {
            // In round 5 this board is 3 against 7, a win for White, so the result becomes 2FF.
            boards[1].result = boards[1].result == "0" ? "0FF" : "2FF";
        }
        if (round == posted) {
            // The first board of the last posted round stays open, which leaves a game pending. It
            // is not the forfeited board, so with five rounds posted both cases are present.
            boards[0].result = "?";
        }
        t.rounds.push_back(boards);
    }
    if (posted < maxRounds) {
        t.nextRound = pairsOf(posted + 1);
    }
    return t;
}

}  // namespace swiss::testing
