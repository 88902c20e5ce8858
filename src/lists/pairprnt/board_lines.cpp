/*
 * Turns board records into text lines for the pairing list and the result list. BoardLines::line
 * joins the two sides, each built by side(), and puts the scores or the result between them,
 * depending on the list it was made for. Blanks replace a missing title or score so that the
 * columns after it stay in place. boardsHoldRound stands apart from the text work and compares
 * boards with the game histories.
 */
#include "lists/pairprnt/board_lines.hpp"

#include <algorithm>

#include "store/text/numbers.hpp"
#include "store/text/text_names.hpp"

namespace swiss::lists {
namespace {

constexpr std::size_t numberWidth = 3;
constexpr std::size_t nameWidth = 20;
constexpr std::string_view noScore = "      ";
constexpr std::string_view forfeitMark = "FF";

std::string wholePart(long whole) {
    if (whole < 1) {
        return " 0";
    }
    return (whole < 10 ? " " : "") + std::to_string(whole);
}

}  // namespace

// 7 half points give whole 3, and 2 * 3 < 7 adds ".5", so the text is "( 3.5)". Two blanks replace
// the fraction of an even score and keep the width.
std::string scoreInBrackets(long halfPoints) {
    const long whole = halfPoints / 2;
    return "(" + wholePart(whole) + (2 * whole < halfPoints ? ".5" : "  ") + ")";
}

std::string resultText(const BoardRecord& board, const ScreenTexts& texts) {
    std::string text;
    switch (board.resultCode()) {
        case '?':
            text = " " + texts[text::PendingResultText];
            break;
        case 'F':
            text = " 0-0 ";
            break;
        case '1':
            text = " 1/2 ";
            break;
        case '0':
            text = " 0-1 ";
            break;
        // '0' and '1' above read as White's half points; any code not named there ends here as a
        // win for White.
        default:
            text = " 1-0 ";
    }
    // The mark also follows a game both players lost without play, " 0-0 F".
    return board.forfeitMark() == forfeitMark ? text + "F" : text;
}

BoardLines::BoardLines(BoardList list, const ScreenTexts& texts, BoardPlayers players)
    : list_(list),
      texts_(texts),
      players_(std::move(players)),
      abbreviations_(TitleAbbreviations::load(texts)),
      byeName_(leftAligned(texts[text::ByeBoardName], nameWidth)) {}

std::string BoardLines::side(int player) const {
    const std::string number = rightAligned(player, numberWidth);
    // Must come before the lookups below, since 0 is the bye and not a player's record number. The
    // three blanks take the place of the title.
    if (player == 0) {
        return number + " " + byeName_ + "   ";
    }
    return number + " " + leftAligned(players_.names.record(player), nameWidth) +
           abbreviations_.of(players_.titleCodes.integer(player));
}

std::string BoardLines::score(int player) const {
    const auto& scores = players_.pairingScores;
    if (player < 1) {
        return std::string(noScore);
    }
    const auto index = static_cast<std::size_t>(player - 1);
    // A player beyond the end of the score column counts as 0 and prints "( 0  )", not the blanks
    // of the bye.
    return scoreInBrackets(index < scores.size() ? scores[index] : 0);
}

std::string BoardLines::line(int number, const BoardRecord& board) const {
    const std::string start = rightAligned(number, numberWidth) + "  " + side(board.white) + " ";
    if (list_ == BoardList::Pairings) {
        return start + score(board.white) + "  -  " + side(board.black) + " " + score(board.black);
    }
    return start + resultText(board, texts_) + "      " + side(board.black);
}

bool boardsHoldRound(const std::vector<BoardRecord>& boards, const std::vector<GameHistory>& histories, int round) {
    const auto players = static_cast<int>(histories.size());
    const auto opponentOf = [&](int player) {
        return histories[static_cast<std::size_t>(player - 1)].entry(round).opponentNumber();
    };
    const auto isGame = [&](const BoardRecord& b) {
        return b.white >= 1 && b.black >= 1 && b.white <= players && b.black <= players;
    };
    // Call this only after isGame has accepted the board: opponentOf indexes the histories by
    // number - 1 without a check. Both players must name each other.
    const auto isGameOfRound = [&](const BoardRecord& b) {
        return opponentOf(b.white) == b.black && opponentOf(b.black) == b.white;
    };
    bool anyGame = false;
    for (const BoardRecord& board : boards) {
        if (!isGame(board)) {
            continue;
        }
        if (isGameOfRound(board)) {
            return true;
        }
        anyGame = true;
    }
    // Boards without any game between two players, such as a lone bye or an empty list, prove
    // nothing and count as belonging to the round.
    return !anyGame;
}

}  // namespace swiss::lists
