#pragma once

#include <string_view>

#include "store/records/result_keys.hpp"
#include "store/text/screen_texts.hpp"

namespace swiss {

// What the result screens take an answer for before they look for a result key: their own
// commands. A key that is one of them could never be typed, so none may be stored.
enum class ScreenCommand {
    None,
    Leave,           // the quit key in either form: back to the main menu
    LeaveUnsaved,    // zzz or ZZZ: the pending games left without saving (the round's too)
    Board,           // a board number alone: that board is the next to get a result
    BoardAndResult,  // a board number, a blank and the result for that board
};

struct ScreenAnswer {
    ScreenCommand command = ScreenCommand::None;
    std::string_view board;   // the board number as typed
    std::string_view result;  // what follows the blank after the board number
};

// A number alone is a board, unless it is a key: of all numbers only 0 and 1 may be, the
// digits a win is written with. With 1 a key, board 1 is typed 01.
ScreenAnswer readScreenAnswer(const ScreenTexts& texts, const ResultKeys& keys, std::string_view answer);

// The command a typed key would still be read as once stored as key `which`, if any.
ScreenCommand commandOfKey(const ScreenTexts& texts, ResultKeys keys, ResultKey which, std::string_view typed);

}  // namespace swiss
