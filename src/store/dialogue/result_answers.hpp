#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "store/dialogue/desk.hpp"
#include "store/platform/run_time_error.hpp"
#include "store/records/result_keys.hpp"
#include "store/records/slot.hpp"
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

// The result an answer gives a game: one of the four keys, or the fixed "0-0".
enum class TypedResult { WhiteWins, Draw, BlackWins, StillOpen, BothLose };

inline constexpr std::string_view bothLoseInput = "0-0";

struct ScreenAnswer {
    ScreenCommand command = ScreenCommand::None;
    std::string_view board;   // the board number as typed
    std::string_view result;  // what follows the blank after the board number
    // The result the whole answer is, when it is no command.
    std::optional<TypedResult> typed;
};

// What an answer means on either result screen. A number alone is a board, unless it is a
// key: of all numbers only 0 and 1 may be, the digits a win is written with. With 1 a key,
// board 1 is typed 01. The pending games take no command but zzz, so there a board or the
// quit key is simply no result.
ScreenAnswer readScreenAnswer(const ScreenTexts& texts, const ResultKeys& keys, std::string_view answer);

// The keys are compared in their order, then "0-0".
std::optional<TypedResult> resultOf(const ResultKeys& keys, std::string_view answer);

// What the key editor and the messages call the result of a key: "1-0", "1/2", "0-1", or the
// pending word of the texts.
std::string resultLabel(const ScreenTexts& texts, ResultKey which);

// Why a key cannot serve, if it cannot.
enum class KeyRefusal {
    None,
    TooLong,
    Blank,
    Reserved,  // begins with the forfeit mark "ff" in any case, or is "0-0"
    Taken,     // another of the four keys: that result would be saved instead
    ControlCharacter,
    Quoting,         // a comma or a double quote, which a typed item gives a meaning of its own
    Leaves,          // the quit key
    CancelsPending,  // zzz or ZZZ
    ReadsAsBoard,
};

// Whether `typed` may be key `which` beside the others: the one rule for a key typed in the
// key editor and for every key read from the file. A key is judged as it is kept, without
// the blanks around it, since that is the key every reader meets.
KeyRefusal keyRefusal(const ScreenTexts& texts, const ResultKeys& keys, ResultKey which, std::string_view typed);

// The slot's keys when every one of them serves; otherwise the run-time error that names the
// file and what is wrong with it (53 missing, 62 short, 75 unreadable, 13 a key that cannot
// serve).
ResultKeys readServingKeys(const ScreenTexts& texts, const Slot& slot);

// The keys as a screen that must go on without them finds them: the shipped keys stand in
// for keys that cannot serve, with the error that says why.
struct KeysRead {
    ResultKeys keys;
    std::optional<RunTimeError> fault;
};
KeysRead readKeysOrShipped(const ScreenTexts& texts, const Slot& slot);

// The keys a result screen types with. Where they cannot serve, the screen is cleared and
// shows why, and where the keys are mended, until Enter; then nullopt, and nothing is
// written.
std::optional<ResultKeys> keysToTypeWith(Desk& desk, const Slot& slot);

}  // namespace swiss
