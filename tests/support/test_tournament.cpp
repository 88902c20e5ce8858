/*
 * Produces whole tournaments for tests and stores them in a slot with computed columns that follow
 * from the boards. Boards become round entries, the entries fill the histories, and the histories
 * yield scores, wins, colours and the pending list; write then stores these beside the master data
 * and a control record. One ready tournament is a hand-made table, the other is generated from a
 * circle schedule with a withdrawal, and both are plain data until write is called. Two helpers at
 * the end make output text easy to compare and to search.
 */
#include "support/test_tournament.hpp"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "store/platform/code_page.hpp"
#include "store/records/board_files.hpp"
#include "store/records/pending_list.hpp"
#include "store/records/player_files.hpp"
#include "store/records/title_lines.hpp"

namespace swiss::testing {
namespace {

// Set as the history status of a withdrawn player, while write puts 1 in his Status column; both
// come from the same flag.
constexpr char withdrawnLetter = 'R';
// The bye colour setting of a fresh slot gives the bye player Black's letter.
constexpr char byeColour = 'S';

// Works in half points: 2 is a win, 1 a draw, and anything else a loss.
char resultLetter(int halfPoints) {
    return halfPoints == 2 ? '+' : (halfPoints == 1 ? '=' : '-');
}

// White's half points are the result digit itself, and Black's are 2 minus it. Codes that are not
// digits, such as '?', 'F' and a blank, give 0, so entriesOf has to treat them before it uses
// Black's share.
int whitePoints(const TestBoard& board) {
    return board.result >= '0' && board.result <= '2' ? board.result - '0' : 0;
}

// The two entries of a board, as posting makes them.
std::pair<RoundEntry, RoundEntry> entriesOf(const TestBoard& board) {
    const int v = whitePoints(board);
    // Comes first because a board decided without play carries no colour: the blank keeps it out
    // of the colour columns in derive. Result '2' gives White '+' and Black '-'; 'F' gives both
    // '-'.
    if (board.forfeit) {
        const char black = board.result == 'F' ? '-' : resultLetter(2 - v);
        return {RoundEntry::against(' ', resultLetter(v), board.black), RoundEntry::against(' ', black, board.white)};
    }
    if (board.black == 0) {
        // A bye has no second player, so the second entry is empty and historiesOf must not store
        // it.
        return {RoundEntry{byeColour, resultLetter(v), std::string(RoundEntry::byeOpponent)}, {}};
    }
    // Both sides keep their colours, which is how derive recognises a game still to be decided.
    if (board.result == '?') {
        return {RoundEntry::against('W', '?', board.black), RoundEntry::against('S', '?', board.white)};
    }
    if (board.result == 'F') {
        return {RoundEntry::against(' ', '-', board.black), RoundEntry::against(' ', '-', board.white)};
    }
    return {RoundEntry::against('W', resultLetter(v), board.black),
            RoundEntry::against('S', resultLetter(2 - v), board.white)};
}

// Holds what derive computes. In each column the value of player p is at index p - 1, the order in
// which write stores them.
struct Derived {
    std::vector<long> pairingScore, decidedScore, pendingGames, wins, colourDifference, colourRun;
    std::vector<PendingEntry> pending;

    // Sizing the vectors also sets every value to 0, which the sums in derive start from.
    explicit Derived(std::size_t n)
        : pairingScore(n), decidedScore(n), pendingGames(n), wins(n), colourDifference(n), colourRun(n) {}
};

// The values the derived columns get from the histories; provisional points are 0 as in a
// fresh slot.
Derived derive(const std::vector<GameHistory>& histories, int posted) {
    Derived d(histories.size());
    for (std::size_t p = 0; p < histories.size(); ++p) {
        for (int round = 1; round <= posted; ++round) {
            const RoundEntry entry = histories[p].entry(round);
            // A pending game adds nothing to either score here, so the pairing and decided scores
            // come out equal.
            const long points = entry.result == '+' ? 2 : (entry.result == '=' ? 1 : 0);
            d.pairingScore[p] += points;
            d.decidedScore[p] += points;
            d.wins[p] += entry.result == '+' ? 1 : 0;
            // Each side of an open game gets its own entry, so one pending board adds two to the
            // list and to the control record's count.
            if (entry.result == '?' && entry.colour != ' ') {
                ++d.pendingGames[p];
                d.pending.push_back({round, static_cast<int>(p + 1)});
            }
            if (entry.colour == 'W') {
                ++d.colourDifference[p];
                // A positive run counts successive Whites and a negative one successive Blacks.
                // The clamp to 0 restarts the run when the colour changes: W, W, S gives 1, 2, -1.
                // An entry with a blank colour leaves run and difference alone, while a bye counts
                // as Black through its letter.
                d.colourRun[p] = std::max(d.colourRun[p], 0L) + 1;
            } else if (entry.colour == 'S') {
                --d.colourDifference[p];
                d.colourRun[p] = std::min(d.colourRun[p], 0L) - 1;
            }
        }
    }
    // The list is ordered by player number first and by round within a player.
    std::sort(d.pending.begin(), d.pending.end(), [](const PendingEntry& a, const PendingEntry& b) {
        return a.player != b.player ? a.player < b.player : a.round < b.round;
    });
    return d;
}

// Starts everyone with a fresh history, so a player without a board in some round keeps the fresh
// entry there. Board numbers are player numbers from 1, hence the - 1 on each index.
std::vector<GameHistory> historiesOf(const TestTournament& t) {
    std::vector<GameHistory> histories(t.players.size(), GameHistory::fresh());
    for (std::size_t r = 0; r < t.rounds.size(); ++r) {
        const int round = static_cast<int>(r + 1);
        for (const TestBoard& board : t.rounds[r]) {
            const auto [white, black] = entriesOf(board);
            histories[static_cast<std::size_t>(board.white - 1)].setEntry(round, white);
            if (board.black != 0) {
                histories[static_cast<std::size_t>(board.black - 1)].setEntry(round, black);
            }
        }
    }
    for (std::size_t p = 0; p < t.players.size(); ++p) {
        // The status is set apart from the entries, so the games played before the withdrawal stay
        // in the history.
        if (t.players[p].withdrawn) {
            histories[p].setStatus(withdrawnLetter);
        }
    }
    return histories;
}

void writeMasterFiles(Slot& slot, const std::vector<TestPlayer>& players) {
    RecordFile names(namesFile.length, namesFile.filler);
    RecordFile titles(titlesFile.length, titlesFile.filler);
    RecordFile ratings(ratingsFile.length, ratingsFile.filler);
    RecordFile births(birthDatesFile.length, birthDatesFile.filler);
    RecordFile nationalIds(nationalIdsFile.length, nationalIdsFile.filler);
    RecordFile federations(federationsFile.length, federationsFile.filler);
    RecordFile fideIds(internationalIdsFile.length, internationalIdsFile.filler);
    for (std::size_t i = 0; i < players.size(); ++i) {
        const int p = static_cast<int>(i + 1);
        const TestPlayer& player = players[i];
        names.set(p, player.name);
        // Ratings and titles are stored in 16 bits and must fit that range. The national rating
        // and the club are not master records; write stores them as columns.
        titles.setInteger(p, static_cast<std::int16_t>(player.title));
        ratings.setInteger(p, static_cast<std::int16_t>(player.fideRating));
        births.set(p, player.birthDate);
        nationalIds.set(p, player.nationalId);
        federations.set(p, player.federation);
        fideIds.set(p, player.fideId);
    }
    writeRecordFile(slot, namesFile, names);
    writeRecordFile(slot, titlesFile, titles);
    writeRecordFile(slot, ratingsFile, ratings);
    writeRecordFile(slot, birthDatesFile, births);
    writeRecordFile(slot, nationalIdsFile, nationalIds);
    writeRecordFile(slot, federationsFile, federations);
    writeRecordFile(slot, internationalIdsFile, fideIds);
}

void writeColumn(Slot& slot, Column column, const std::vector<long>& values) {
    slot.replace(columnBase(column), columnText(values));
}

// Takes a function where a pointer to a member would not do, since the Status column has to turn a
// flag into 1 or 0.
template <typename Field>
std::vector<long> columnOf(const std::vector<TestPlayer>& players, Field field) {
    std::vector<long> values;
    values.reserve(players.size());
    for (const TestPlayer& player : players) {
        values.push_back(field(player));
    }
    return values;
}

void writeBoards(Slot& slot, const RecordLayout& layout, const std::vector<TestBoard>& boards, bool withResults) {
    RecordFile file(layout.length, layout.filler);
    for (std::size_t b = 0; b < boards.size(); ++b) {
        const TestBoard& board = boards[b];
        // The result area is four characters wide: the code and then "FF " or three blanks, so a
        // forfeit won by White reads "2FF ". Paired boards without results get four blanks,
        // whatever their result member holds.
        std::string result = withResults ? std::string(1, board.result) + (board.forfeit ? "FF " : "   ") : "    ";
        file.set(static_cast<int>(b + 1), BoardRecord{BoardRecord::written, board.white, board.black, result}.text());
    }
    writeRecordFile(slot, layout, file);
}

// An order given by the test wins and is used unchanged. Otherwise players are ranked by
// descending score.
std::vector<long> pairingOrderOf(const TestTournament& t, const std::vector<long>& scores) {
    if (!t.pairingOrder.empty()) {
        return {t.pairingOrder.begin(), t.pairingOrder.end()};
    }
    std::vector<long> order(t.players.size());
    std::iota(order.begin(), order.end(), 1L);
    // The stable sort keeps the lower number ahead on equal scores: scores 1, 2, 2 give the order
    // 2, 3, 1. Withdrawn players are ordered like the rest.
    std::stable_sort(order.begin(), order.end(), [&scores](long a, long b) {
        return scores[static_cast<std::size_t>(a - 1)] > scores[static_cast<std::size_t>(b - 1)];
    });
    return order;
}

ControlRecord controlOf(const TestTournament& t, const Derived& derived) {
    ControlRecord control;
    // A paired next round is what distinguishes the two phases, so nextRound must be empty for a
    // tournament waiting to be paired.
    control.phase = t.nextRound.empty() ? Phase::Unpaired : Phase::Paired;
    control.clubCount = static_cast<int>(t.clubs.size());
    control.playerCount = static_cast<int>(t.players.size());
    control.activePlayers = static_cast<int>(
        std::count_if(t.players.begin(), t.players.end(), [](const TestPlayer& p) { return !p.withdrawn; }));
    control.postedRounds = static_cast<int>(t.rounds.size());
    control.plannedRounds = maxRounds;
    control.pendingEntries = static_cast<int>(derived.pending.size());
    control.outputDevice = t.device;
    for (std::size_t r = 0; r < t.rounds.size(); ++r) {
        control.setBoards(static_cast<int>(r + 1), static_cast<int>(t.rounds[r].size()));
    }
    if (!t.nextRound.empty()) {
        // The paired round is numbered one past the posted ones, so postedRounds has to be
        // assigned before this.
        control.setBoards(control.postedRounds + 1, static_cast<int>(t.nextRound.size()));
    }
    return control;
}

}  // namespace

void TestTournament::write(Slot slot) const {
    // The histories must be complete before derive runs, because the scores, colours and pending
    // list are read back from them and not from the boards.
    const std::vector<GameHistory> histories = historiesOf(*this);
    const Derived derived = derive(histories, static_cast<int>(rounds.size()));
    const auto n = static_cast<int>(players.size());

    writeMasterFiles(slot, players);
    RecordFile clubNames(clubNamesFile.length, clubNamesFile.filler);
    for (std::size_t c = 0; c < clubs.size(); ++c) {
        clubNames.set(static_cast<int>(c + 1), clubs[c]);
    }
    writeRecordFile(slot, clubNamesFile, clubNames);
    RecordFile playersFile(historiesFile.length, historiesFile.filler);
    putHistories(playersFile, histories);
    writeRecordFile(slot, historiesFile, playersFile);

    writeColumn(slot, Column::ClubCode, columnOf(players, [](const TestPlayer& p) { return p.club; }));
    writeColumn(slot, Column::NationalRating, columnOf(players, [](const TestPlayer& p) { return p.rating; }));
    writeColumn(slot, Column::Status, columnOf(players, [](const TestPlayer& p) { return p.withdrawn ? 1L : 0L; }));
    writeColumn(slot, Column::FloatState, columnOf(players, [](const TestPlayer& p) { return p.floatState; }));
    writeColumn(slot, Column::PairingScore, derived.pairingScore);
    writeColumn(slot, Column::DecidedScore, derived.decidedScore);
    writeColumn(slot, Column::PendingGames, derived.pendingGames);
    writeColumn(slot, Column::Wins, derived.wins);
    writeColumn(slot, Column::ColourDifference, derived.colourDifference);
    writeColumn(slot, Column::ColourRun, derived.colourRun);
    writeColumn(slot, Column::PairingOrder, pairingOrderOf(*this, derived.pairingScore));
    // These columns have no source in the test data, so they are zeroed for the players and do not
    // keep what the slot held.
    for (const Column zero : {Column::AdjustedScore, Column::UpFloats, Column::OpponentsRating}) {
        writeColumn(slot, zero, std::vector<long>(static_cast<std::size_t>(n), 0));
    }
    // This column holds floats, so it cannot share the loop above, which writes longs.
    slot.replace(columnBase(Column::ColourTieBreak), columnText(std::vector<float>(static_cast<std::size_t>(n), 0)));
    // With nothing pending the list area is left untouched, and the control record's count of 0
    // tells that there are no entries.
    if (!derived.pending.empty()) {
        slot.replace(pendingListBase, pendingListText(derived.pending));
    }

    // SCORES holds the last posted round alone; before round 1 it is written without boards.
    writeBoards(slot, scoresFile, rounds.empty() ? std::vector<TestBoard>{} : rounds.back(), true);
    writeBoards(slot, pairsFile, nextRound, false);
    TitleLines lines;
    lines.setCentred(1, titles[0]);
    lines.setCentred(2, titles[1]);
    writeTitleLines(slot, lines);
    writeControlRecord(slot, controlOf(*this, derived));
}

TestTournament smallTournament() {
    TestTournament t;
    // The club name is split after \x81 because a hexadecimal escape takes in every hexadecimal
    // digit that follows, and the "d" would become part of it.
    t.clubs = {"SC Nordstadt",
               "Schachfreunde S\x81"
               "d 1923 e.V.",
               "TV Eiche", "Empty Club"};
    t.players = {
        {"Anna Berg", 7, 2450, 1, false, 2461, "120385", "D12345", "GER", "4612345", 0},
        {"J\x94rg M\x81ller", -5, 2380, 2, false, 2377, "030790", "D23456", "AUT", "1612346", 5},
        {"Carl Dahl", 1, 2210, 1, false, 0, "//////", "//////", "///", "///////////", 2},
        {"Dora Eck", 3, 2205, 3, false, 2190, "311299", "D34567", "GER", "4612347", 0},
        {"\x90mile Dubois", 1, 2100, 0, false, 2088, "010101", "F45678", "FRA", "20612348", 7},
        {"Fritz Gans", 12, 1980, 2, false, 0, "150560", "D56789", "GER", "///////////", 3},
        {"Zo\x89 Hahn", 1, 1950, 9, false, 0, "//////", "//////", "///", "///////////", 8},
        {"Bernd Ilg", 1, 1700, 2, true, 0, "220202", "D67890", "GER", "///////////", 0},
    };
    // A board is White, Black, result and an optional mark for a decision without play. Player 7
    // draws with Black, wins with White and has a winning bye: 5 half points, 2 wins, colour
    // difference -1 and run -1. The open game of 8 and 4 makes two pending entries. Player 8 is on
    // no board after round 2.
    t.rounds = {
        {{1, 5, '2'}, {6, 2, '0'}, {3, 7, '1'}, {8, 4, '?'}},
        {{2, 1, '1'}, {4, 3, '2', true}, {5, 8, '0'}, {7, 6, '2'}},
        {{1, 4, '2'}, {3, 2, '0'}, {6, 5, '1'}, {7, 0, '2'}},
    };
    // No results yet; the 0 marks the bye of player 6.
    t.nextRound = {{2, 4}, {5, 1}, {7, 3}, {6, 0}};
    return t;
}

namespace {

// One round of the circle method over 18 places, the 18th being the bye, so that nobody
// meets twice: place 17 against place i, then i + k against i - k.
std::vector<TestBoard> circleRound(int round, int players) {
    const int circle = players;  // places 0..players-1 turn, place `players` stays
    const int i = round - 1;
    // The pair with the fixed place comes first, so the bye is board 1 and falls to player `round`
    // while the round number does not exceed the player count.
    std::vector<std::pair<int, int>> pairs = {{players, i % circle}};
    // Needs an odd number of players: i + k and i - k then reach each other place once. Both
    // places of a pair sum to 2i modulo the count, which differs from round to round, so no pair
    // returns within a full cycle. Adding `circle` keeps the remainder from going negative.
    for (int k = 1; k <= circle / 2; ++k) {
        pairs.emplace_back((i + k) % circle, (i - k + circle) % circle);
    }
    std::vector<TestBoard> boards;
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        auto [a, b] = pairs[k];
        // Changes White and Black by the parity of round plus board, so nobody is tied to one
        // colour by his side of the pair.
        if ((round + static_cast<int>(k)) % 2 == 0) {
            std::swap(a, b);
        }
        if (a == players || b == players) {
            boards.push_back({(a == players ? b : a) + 1, 0, '2'});
        } else {
            // The result is a fixed function of the places and the round, so each run builds the
            // same tournament. In round 3 with k = 1, places 3 and 1 are swapped; White is player
            // 2, Black is player 4, and index (3 * 1 + 3 + 3) % 5 = 4 picks '0'.
            boards.push_back({a + 1, b + 1, "22100"[static_cast<std::size_t>((3 * a + b + round) % 5)]});
        }
    }
    return boards;
}

// From the round after his withdrawal the absent player's opponent takes the bye player.
std::vector<TestBoard> withoutPlayer(std::vector<TestBoard> boards, int absent) {
    // The absent player must be on a board and, unless the bye is his, some board must have the
    // bye. circleRound provides both for the players it pairs.
    const auto his = std::find_if(boards.begin(), boards.end(),
                                  [absent](const TestBoard& b) { return b.white == absent || b.black == absent; });
    if (his->black == 0) {
        boards.erase(his);
        return boards;
    }
    // The opponent is read before the erase, which invalidates `his`; the bye board is searched
    // for afterwards for the same reason.
    const int opponent = his->white == absent ? his->black : his->white;
    boards.erase(his);
    const auto bye = std::find_if(boards.begin(), boards.end(), [](const TestBoard& b) { return b.black == 0; });
    // The bye player stays White and the opponent becomes Black, so the round has one board fewer
    // and no bye. The winning bye result is replaced by a draw.
    bye->black = opponent;
    bye->result = '1';
    return boards;
}

}  // namespace

TestTournament longTournament() {
    constexpr int count = 17;
    constexpr int posted = 14;
    constexpr int withdrawsAfter = 6;
    constexpr int openRound = 9;
    TestTournament t;
    t.titles = {"Open Championship of the Region", "Fourteen rounds and more"};
    t.clubs = {"Turm Altstadt", "Springer Hafen", "L\x84ufer Nord"};
    const std::vector<std::string> names = {
        "Ahrens, Paul", "Bauer, Lena", "Cordes, Tim", "D\x94rr, Sven", "Ebert, Kai",   "Fuchs, Mia",
        "G\x94tz, Ole", "Haas, Ida",   "Imhof, Jan",  "Jung, Eva",     "K\x81hn, Max", "Lutz, Nina",
        "Mohr, Ben",    "Nagel, Uwe",  "Otto, Ria",   "Pohl, Tom",     "Quast, Udo"};
    for (int p = 1; p <= count; ++p) {
        TestPlayer player;
        player.name = names[static_cast<std::size_t>(p - 1)];
        // Falls by 25 a player, from 2375 for player 1 to 1975 for player 17.
        player.rating = 2400 - 25 * p;
        // Gives the codes 0 to 3, so the three clubs are used and every fourth player has code 0.
        player.club = p % 4;
        player.title = p == 1 ? 7 : (p == 2 ? -4 : 1);
        player.floatState = p % 9;
        player.withdrawn = p == count;
        t.players.push_back(player);
    }
    // Runs one round past the posted ones; that last round becomes the pairing.
    for (int round = 1; round <= posted + 1; ++round) {
        std::vector<TestBoard> boards = circleRound(round, count);
        if (round > withdrawsAfter) {
            // From round 7 the sixteen others fill eight boards without a bye.
            boards = withoutPlayer(boards, count);
        }
        for (TestBoard& board : boards) {
            // In his last round player 17 loses without play: he is White against player 12, so
            // the board becomes '0' with the forfeit mark. The check for Black 0 keeps a bye from
            // being rewritten.
            if (round == withdrawsAfter && (board.white == count || board.black == count) && board.black != 0) {
                board = {board.white, board.black, board.white == count ? '0' : '2', true};
            }
        }
        if (round == openRound) {
            // Done after the withdrawal has reshaped the boards, as the index refers to the final
            // order. In round 9 this leaves the game of players 8 and 10 open.
            boards[1].result = '?';
        }
        if (round <= posted) {
            t.rounds.push_back(boards);
        } else {
            // The schedule has filled in results, which a round still to be played must not carry.
            for (TestBoard& board : boards) {
                board.result = ' ';
            }
            t.nextRound = boards;
        }
    }
    return t;
}

// Converts to UTF-8 first, then turns CR LF into a newline, drops blanks at line ends and shows
// other control characters by number: "AB  ", CR LF and a form feed become "AB", a newline and
// "<12>".
std::string readable(std::string_view paper) {
    const std::string text = utf8FromCodePage(paper);
    std::string shown;
    std::string line;
    const auto endLine = [&] {
        // For a line of blanks alone the search returns npos, and npos + 1 wraps to 0, so the
        // whole line is erased.
        line.erase(line.find_last_not_of(' ') + 1);
        shown += line + '\n';
        line.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Only the pair ends a line, and the extra step skips its second half. A lone CR or LF
        // shows up as <13> or <10>.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            endLine();
            ++i;
        } else if (static_cast<unsigned char>(c) < ' ') {
            line += "<" + std::to_string(static_cast<int>(c)) + ">";
        } else {
            line += c;
        }
    }
    // Text after the last CR LF is added without a newline and keeps its trailing blanks.
    if (!line.empty()) {
        shown += line;
    }
    return shown;
}

std::size_t occurrences(std::string_view text, std::string_view part) {
    std::size_t found = 0;
    // Moves on by one character after a match, so overlapping matches count: "aa" is found twice
    // in "aaa".
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) {
        ++found;
    }
    return found;
}

}  // namespace swiss::testing
