#include "control/rostedit/rostedit.hpp"

#include <array>
#include <string>

#include "control/rostedit/roster_files.hpp"
#include "store/dialogue/keys.hpp"
#include "store/text/answers.hpp"
#include "store/text/numbers.hpp"
#include "store/text/text_names.hpp"

namespace swiss::control {
namespace {

// The status question stands low on the screen, clear of the player's lines above it; a
// refused answer is told on the row below it, and the removal is confirmed under that.
constexpr int statusPromptRow = 20;
constexpr int confirmationRow = statusPromptRow + 2;
// The rows that the main screen takes with its answer.
constexpr int mainScreenRows = 8;
// The player's lines: an empty line, the name, an empty line, the status and the keys.
constexpr int playerRows = 5;

enum class Action { None, Withdraw, TakePart, Remove };

struct KeyAction {
    Key key;
    Action action;
};

constexpr std::array<KeyAction, 3> statusKeys = {{
    {keys::withdraw, Action::Withdraw},
    {keys::takePart, Action::TakePart},
    {keys::remove, Action::Remove},
}};

Action actionOf(Desk& desk, std::string_view answer) {
    for (const KeyAction& entry : statusKeys) {
        if (isKey(desk.texts(), answer, entry.key)) {
            return entry.action;
        }
    }
    return Action::None;
}

// The withdraw key is also the letter stored at the end of a withdrawn player's history.
char withdrawnLetter(Desk& desk) {
    const std::string& key = desk.text(text::WithdrawKey);
    return key.empty() ? ' ' : key.front();
}

// Shown below whatever stands on the screen: a number asked for again keeps the refused one
// in sight.
void showMainScreen(Desk& desk, const TitleLines& titles, int players) {
    desk.showLine(titles.shown(1));
    desk.showLine(titles.shown(2));
    desk.showLine(desk.text(text::HeadingPlayerStatus));
    desk.showLine();
    desk.showLine();
    desk.showLine(desk.texts().withNumber(text::PlayerNumberRange, players));
    desk.showLine();
}

std::string playerPrompt(Desk& desk) {
    return desk.text(text::LegendLeave) + " = <0>   ";
}

// The player chosen, as typed, and the rows that the screen has filled since it was cleared.
struct ChosenPlayer {
    int player;
    std::string answer;
    int rowsFilled;
};

// The player to edit, 1..players; 0 to leave. A number out of range, however long, is asked
// for again; a fraction is rounded.
ChosenPlayer askPlayer(Desk& desk, const TitleLines& titles, int players) {
    int rows = 0;
    for (;;) {
        showMainScreen(desk, titles, players);
        rows += mainScreenRows;
        const std::string answer = desk.ask(playerPrompt(desk));
        if (const auto player = valueInRange(answer, 0, players)) {
            return {*player, answer, rows};
        }
    }
}

// The player's lines go below the answer while they end above the status question; after
// refused numbers they would not, and the chosen number is shown on a fresh main screen.
void makeRoomForPlayer(Desk& desk, const TitleLines& titles, int players, const ChosenPlayer& choice) {
    if (choice.rowsFilled + playerRows < statusPromptRow) {
        return;
    }
    desk.clear();
    showMainScreen(desk, titles, players);
    desk.showLine(playerPrompt(desk) + choice.answer);
}

void showPlayer(Desk& desk, std::string_view name, bool withdrawn) {
    const auto legend = [&desk](TextId key, TextId meaning) { return desk.text(key) + " = " + desk.text(meaning); };
    desk.showLine();
    desk.showLine(desk.text(text::LabelPlayerName) + " :  " + std::string(name));
    desk.showLine();
    desk.showLine(desk.text(text::LabelPresentStatus) + "    " +
                  desk.text(withdrawn ? text::WithdrawKey : text::TakePartKey));
    desk.showLine("( " + legend(text::WithdrawKey, text::LegendWithdraw) + "      " +
                  legend(text::TakePartKey, text::LegendTakePart) + "      " +
                  legend(text::RemoveKey, text::LegendRemove) + " )");
}

// Asked on its row; the message of a refused line stands on the row below until a line is
// taken, so nothing scrolls the player's lines away.
std::string askOnRow(Desk& desk, int row, const std::string& prompt) {
    desk.clearRow(row);
    return desk.ask(prompt);
}

Action askAction(Desk& desk) {
    const std::string prompt = desk.text(text::AskNewStatus) + "  " + desk.text(text::WithdrawKey) + " / " +
                               desk.text(text::TakePartKey) + " / " + desk.text(text::RemoveKey) + " ? ";
    for (;;) {
        const Action action = actionOf(desk, askOnRow(desk, statusPromptRow, prompt));
        if (action != Action::None) {
            return action;
        }
    }
}

void waitForEnter(Desk& desk) {
    desk.show(desk.text(text::PressEnter) + " ");
    desk.waitForEnter();
}

void waitAfterRefusal(Desk& desk) {
    desk.showLine(desk.text(text::CannotRemovePlayed));
    waitForEnter(desk);
}

bool confirmRemoval(Desk& desk) {
    const std::string answer = askOnRow(
        desk, confirmationRow,
        desk.text(text::AskReallyRemove) + "  " + desk.text(text::YesKey) + " / " + desk.text(text::NoKey) + "  ");
    return isKey(desk.texts(), answer, keys::yes);
}

// Everything is read before the question, so that a file that cannot serve ends the editor
// before the director commits himself; nothing is written unless he confirms and the player
// has played nobody.
void removePlayer(Desk& desk, Slot& slot, int player) {
    const RosterFiles files = readRosterFiles(slot);
    if (!confirmRemoval(desk)) {
        waitForEnter(desk);
    } else if (hasMetAnyone(files.status, player)) {
        waitAfterRefusal(desk);
    } else {
        commitRoster(slot, withoutPlayer(files, player));
    }
}

void editPlayer(Desk& desk, Slot& slot, int player) {
    StatusFiles status = readStatusFiles(slot);
    const std::string name = readPlayerRecords(slot, namesFile, status.control.playerCount).record(player);
    showPlayer(desk, name, status.flags[static_cast<std::size_t>(player - 1)] == withdrawnFlag);
    switch (askAction(desk)) {
        case Action::Remove:
            removePlayer(desk, slot, player);
            break;
        case Action::Withdraw:
            setStatus(status, player, true, withdrawnLetter(desk));
            commitStatus(slot, status);
            break;
        case Action::TakePart:
            setStatus(status, player, false, ' ');
            commitStatus(slot, status);
            break;
        case Action::None:
            break;
    }
}

Program editRoster(Desk& desk) {
    desk.clear();
    Slot slot = desk.activeSlot();
    const TitleLines titles = readTitleLines(slot);
    for (;;) {
        const int players = readControlRecord(slot).playerCount;
        const ChosenPlayer choice = askPlayer(desk, titles, players);
        if (choice.player < 1) {
            desk.showLine(desk.text(text::BackToMainMenu));
            return Program::MainDesk;
        }
        makeRoomForPlayer(desk, titles, players, choice);
        editPlayer(desk, slot, choice.player);
        desk.clear();
    }
}

}  // namespace

ProgramEntry rostEditProgram() {
    return {Program::RostEdit, Trap::None, editRoster};
}

}  // namespace swiss::control
