/*
 * Keeps the results of one round's boards and turns typed keys into stored result areas. Boards
 * count from 1, and a blank result code marks a board still waiting. readResult changes no board:
 * it hands back either an area, which setResult can store, or the reason for refusing. draft
 * collects the boards that have results, and takeUp puts them back into another sheet of the same
 * round.
 */
#include "installation/results/round_sheet.hpp"

#include <algorithm>

#include "store/dialogue/result_answers.hpp"
#include "store/platform/code_page.hpp"
#include "store/text/answers.hpp"

namespace swiss::installation {
namespace {

constexpr std::string_view forfeitMark = "FF";
constexpr std::string_view noMark = "  ";

bool startsWithForfeit(std::string_view typed) {
    return typed.size() >= 2 && sameLetters(typed.substr(0, 2), "ff");
}

// White's half points as the result code; '?' open, 'F' both lose; nothing for no key.
char codeOf(const ResultKeys& keys, std::string_view key) {
    const auto typed = resultOf(keys, key);
    if (!typed) {
        return '\0';
    }
    switch (*typed) {
        case TypedResult::WhiteWins:
            return '2';
        case TypedResult::Draw:
            return '1';
        case TypedResult::BlackWins:
            return '0';
        case TypedResult::StillOpen:
            return '?';
        case TypedResult::BothLose:
            break;
    }
    return 'F';
}

// The code, two characters for the forfeit mark or blanks, then a blank: a win for White without
// play gives "2FF ", one over the board "2   ".
std::string area(char code, bool withoutPlay) {
    return std::string(1, code) + std::string(withoutPlay ? forfeitMark : noMark) + " ";
}

}  // namespace

bool isBye(const BoardRecord& board) {
    return (board.white == 0) != (board.black == 0);
}

bool isEmptyBoard(const BoardRecord& board) {
    return board.white == 0 && board.black == 0;
}

// A game left open has the code '?', not a blank, so it counts here and does not hold complete()
// back.
bool RoundSheet::hasResult(int k) const {
    return isEmptyBoard(board(k)) || board(k).resultCode() != ' ';
}

bool RoundSheet::complete() const {
    for (int k = 1; k <= boardCount(); ++k) {
        if (!hasResult(k)) {
            return false;
        }
    }
    return true;
}

void RoundSheet::takeUp(const ResultDraft& draft) {
    if (draft.round != round_) {
        return;
    }
    for (auto& board : boards_) {
        // Colours must match too: the same pair with White and Black exchanged finds nothing,
        // since the code counts from White's side.
        const auto same = std::find_if(draft.boards.begin(), draft.boards.end(), [&](const BoardRecord& typed) {
            return typed.white == board.white && typed.black == board.black && typed.resultCode() != ' ';
        });
        if (same != draft.boards.end() && !isEmptyBoard(board)) {
            board.result = same->result;
        }
    }
}

void RoundSheet::presetByes() {
    for (auto& board : boards_) {
        if (isBye(board) && board.resultCode() == ' ') {
            // The code is White's score, so a bye won by the player on the Black side is '0'.
            board.result = area(board.white != 0 ? '2' : '0', false);
        }
    }
}

ResultDraft RoundSheet::draft() const {
    ResultDraft draft{round_, {}};
    std::copy_if(boards_.begin(), boards_.end(), std::back_inserter(draft.boards),
                 [](const BoardRecord& board) { return !isEmptyBoard(board) && board.resultCode() != ' '; });
    return draft;
}

int RoundSheet::nextBoard(int k) const {
    for (int step = 1; step <= boardCount(); ++step) {
        // Wraps past the last board: with 5 boards, k = 5 and step 1 this is 5 % 5 + 1 = 1. The
        // last step comes back to k itself.
        const int candidate = (k - 1 + step) % boardCount() + 1;
        if (!hasResult(candidate)) {
            return candidate;
        }
    }
    // Without boards the remainder would divide by zero, hence the fixed 1.
    return boardCount() == 0 ? 1 : k % boardCount() + 1;
}

ResultReading readResult(const ResultKeys& keys, std::string_view typed, const BoardRecord& board) {
    const bool withoutPlay = startsWithForfeit(typed);
    const std::string key = withoutPlay ? trimmedLine(typed.substr(2)) : std::string(typed);
    const char code = codeOf(keys, key);
    if (code == '\0') {
        return {{}, withoutPlay ? ResultRefusal::ForfeitNeedsWinner : ResultRefusal::NotAKey};
    }
    // Tested ahead of the forfeit rule, so "ff" with a draw key on a bye is refused as
    // ByeIsDecided.
    if (isBye(board) && (withoutPlay || code == '?' || code == 'F')) {
        return {{}, ResultRefusal::ByeIsDecided};
    }
    if (withoutPlay && code != '2' && code != '0') {
        return {{}, ResultRefusal::ForfeitNeedsWinner};
    }
    // Both players lose only a game that was not played, the way the pending games have it.
    return {area(code, withoutPlay || code == 'F'), ResultRefusal::None};
}

}  // namespace swiss::installation
