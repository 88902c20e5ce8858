/*
 * Turns the stored boards of one round into a round entry for each player. It works in two passes:
 * the first parses and checks every board, the second posts them, so an error on the last board
 * stops the work before any entry is made. The posting relies on those checks, as it uses player
 * numbers as indexes and result codes as points without testing them again.
 */
#include "scoring/postrnd/posting.hpp"

#include <array>
#include <string_view>

#include "store/platform/run_time_error.hpp"
#include "store/records/board_files.hpp"

namespace swiss::scoring {
namespace {

constexpr char pendingCode = '?';
constexpr char bothLoseCode = 'F';
constexpr std::string_view knownCodes = "210?F";
constexpr std::string_view withoutPlay = "FF";
constexpr std::string_view overTheBoard = "  ";

// One board as the posting reads it. A missing player (the bye) has the opponent text " FF".
struct Board {
    int white = 0;
    int black = 0;
    // White's number as stored, which goes into Black's entry as the opponent; blackText goes into
    // White's in the same way.
    std::string whiteText;
    std::string blackText;
    char code = ' ';
    std::string mark;

    [[nodiscard]] bool forfeit() const { return mark == withoutPlay; }
    // The code as White's half points: 2, 1 or 0, and 0 for ? and F.
    [[nodiscard]] int whitePoints() const { return code >= '0' && code <= '2' ? code - '0' : 0; }
};

char resultLetter(int halfPoints) {
    // Indexed by half points: 0 is a loss, 1 a draw and 2 a win. Another value would read outside
    // the array.
    constexpr std::array<char, 3> letters = {'-', '=', '+'};
    return letters[static_cast<std::size_t>(halfPoints)];
}

char byeLetter(ByeColour bye) {
    // The order follows the values of ByeColour: Black 0 gives S, None 1 a blank and White 2 gives
    // W.
    constexpr std::array<char, 3> letters = {'S', ' ', 'W'};
    return letters[static_cast<std::size_t>(bye)];
}

std::string opponentText(const std::string& stored, int player) {
    return player == 0 ? std::string(RoundEntry::byeOpponent) : stored;
}

Board boardOf(std::string_view stored) {
    std::string record(stored.substr(0, 11));
    // Padding a short record to 11 characters keeps the substr calls below within the text, so
    // that a cut-off board reaches the checker instead of failing here.
    record.resize(11, ' ');
    const BoardRecord parsed = BoardRecord::parse(record);
    return {parsed.white,
            parsed.black,
            opponentText(record.substr(1, 3), parsed.white),
            opponentText(record.substr(4, 3), parsed.black),
            parsed.resultCode(),
            parsed.forfeitMark()};
}

class BoardChecker {
public:
    BoardChecker(int players, const std::string& file) : players_(players), file_(file) {}

    void check(const Board& board, int number) const {
        checkPlayer(board.white, number);
        checkPlayer(board.black, number);
        if (knownCodes.find(board.code) == std::string_view::npos) {
            fail(number, "holds the unknown result code '" + std::string(1, board.code) + "'");
        }
        if (board.mark != withoutPlay && board.mark != overTheBoard) {
            fail(number, "holds the unknown forfeit mark '" + board.mark + "'");
        }
        // Without this check such a board would be posted as a loss for White and a win for Black,
        // since ? counts as 0 points for White and the forfeit branch of post does not look for
        // it.
        if (board.forfeit() && board.code == pendingCode) {
            fail(number, "holds a pending game decided without play");
        }
    }

private:
    void checkPlayer(int player, int number) const {
        if (player < 0 || player > players_) {
            fail(number, "names player " + std::to_string(player) + " of " + std::to_string(players_));
        }
    }
    [[noreturn]] void fail(int number, const std::string& what) const {
        failOnFile(ErrorCode::DamagedValue, file_, "board " + std::to_string(number) + " " + what);
    }

    int players_;
    // A reference, so the file name must outlive the checker.
    const std::string& file_;
};

// One side of a board that was to be played over the board; `opponent` 0 is the bye.
RoundEntry playedEntry(const Board& board, char colour, int halfPoints, int opponent, const std::string& opponentText,
                       ByeColour bye) {
    // The bye comes first because its colour letter follows the setting, not the side of the board
    // on which the player stands.
    if (opponent == 0) {
        return {byeLetter(bye), resultLetter(halfPoints), opponentText};
    }
    if (board.code == pendingCode) {
        return {colour, pendingCode, opponentText};
    }
    if (board.code == bothLoseCode) {
        // Both sides come through here and both get '-'. The points cannot be used, as F would
        // give Black 2 and so a win.
        return {' ', '-', opponentText};
    }
    return {colour, resultLetter(halfPoints), opponentText};
}

void place(std::vector<RoundEntry>& entries, int player, RoundEntry entry) {
    // Player 0 is the empty side of a bye board and has no entry to fill.
    if (player > 0) {
        entries[static_cast<std::size_t>(player - 1)] = std::move(entry);
    }
}

void post(const Board& board, ByeColour bye, std::vector<RoundEntry>& entries) {
    const int whitePoints = board.whitePoints();
    // The two sides share 2 half points: code 2 gives 2 and 0, so + and -, while code 1 gives = to
    // both.
    const int blackPoints = 2 - whitePoints;
    if (board.forfeit()) {
        // Decided without play: neither side gets a colour, and with F both lose.
        place(entries, board.black,
              {' ', board.code == bothLoseCode ? '-' : resultLetter(blackPoints), board.whiteText});
        // White needs no special case for F, which already counts as 0 and gives '-'.
        place(entries, board.white, {' ', resultLetter(whitePoints), board.blackText});
        return;
    }
    place(entries, board.white, playedEntry(board, 'W', whitePoints, board.black, board.blackText, bye));
    place(entries, board.black, playedEntry(board, 'S', blackPoints, board.white, board.whiteText, bye));
}

}  // namespace

std::vector<RoundEntry> postedEntries(const std::vector<std::string>& boards, int players, ByeColour bye,
                                      const std::string& file) {
    const BoardChecker checker(players, file);
    std::vector<Board> read;
    read.reserve(boards.size());
    for (std::size_t k = 0; k < boards.size(); ++k) {
        read.push_back(boardOf(boards[k]));
        // Boards are counted from 1 in error messages, so element 0 is reported as board 1.
        checker.check(read.back(), static_cast<int>(k + 1));
    }
    // One entry for each player number from 1 up, which place finds at player - 1; the checks
    // above keep that index within the vector.
    std::vector<RoundEntry> entries(static_cast<std::size_t>(players));
    for (const Board& board : read) {
        post(board, bye, entries);
    }
    return entries;
}

}  // namespace swiss::scoring
