/*
 * Shows the menu for players and clubs and carries out the chosen item until "0" is entered. The
 * roster is read once from the active slot into a Personal object, and every item works on that
 * same object, so that changes, texts and the pending note pass from one item to the next. The
 * items are rows of a table that both the display and the dispatch go through. On leaving, the
 * program names its successor, depending on whether players were saved.
 */
#include "installation/personal/personal.hpp"

#include <array>

#include "installation/personal/lists.hpp"
#include "installation/personal/player_form.hpp"
#include "installation/personal/session.hpp"
#include "store/text/answers.hpp"
#include "store/text/numbers.hpp"
#include "store/text/text_names.hpp"

namespace swiss::installation {
namespace {

constexpr int countsRow = 6;
constexpr int firstItemRow = 9;
constexpr int messageRow = 20;
constexpr int optionsRow = 21;
constexpr int promptRow = 23;
constexpr std::size_t itemLiteralWidth = 3;

// The bye colour settings 0, 1 and 2 with the key that chooses each and its name.
struct ByeColour {
    int setting;
    TextId key;
    TextId secondKey;
    TextId name;
};

// The order of the rows is the order in which the choices are offered; it does not follow the
// setting numbers.
constexpr std::array<ByeColour, 3> byeColours = {{
    {2, text::WhiteKey, text::WhiteKeySecond, text::ByeColourWhite},
    {0, text::BlackKey, text::BlackKeySecond, text::ByeColourBlack},
    {1, text::NoColourKey, text::NoColourKeySecond, text::ByeColourNone},
}};

const std::string& byeColourName(const Personal& personal, int setting) {
    for (const ByeColour& colour : byeColours) {
        if (colour.setting == setting) {
            return personal.text(colour.name);
        }
    }
    // The function returns a reference, so the fallback for an unknown setting must outlive the
    // call; a plain local string would be gone before the caller reads it.
    static const std::string unknown;
    return unknown;
}

// The first round that the planned rounds may still name: the one being played counts.
int fewestPlannedRounds(const ControlRecord& control) {
    // With three rounds posted, the lowest number allowed is 3 while the next round is unpaired,
    // and 4 in any other phase.
    return control.postedRounds + (control.effectivePhase() == Phase::Unpaired ? 0 : 1);
}

void askPlannedRounds(Personal& personal) {
    // A reference into the roster, so that the assignment below reaches the record that save()
    // works from.
    ControlRecord& control = personal.roster.control();
    const int fewest = fewestPlannedRounds(control);
    personal.desk.clearRow(promptRow);
    const std::string typed = personal.desk.ask(personal.withCount(text::PromptPlannedRounds, fewest) + " ");
    if (typed.empty()) {
        return;
    }
    const double value = numericValue(typed);
    // Only digits are accepted, which rules out signs and decimals such as "-3" or "7.5". The
    // value stays a double until the range is checked, so that a very long number is refused
    // before the conversion to int.
    const bool whole = typed.find_first_not_of("0123456789") == std::string::npos;
    if (!whole || value < fewest || value > maxRounds) {
        personal.note = personal.withCount(text::PlannedRoundsRange, fewest);
        return;
    }
    control.plannedRounds = static_cast<int>(value);
    personal.roster.save();
}

void askByeColour(Personal& personal) {
    std::string options;
    for (const ByeColour& colour : byeColours) {
        options += "<" + personal.text(colour.key) + "> =" + personal.text(colour.name) + "   ";
    }
    personal.showMessage(optionsRow, options);
    personal.desk.clearRow(promptRow);
    // Either key of a colour is accepted, exactly as the installed text spells it. Any other
    // answer, also an empty one, keeps the present setting and gives no message.
    const std::string typed = personal.desk.ask(personal.text(text::PromptByeColour) + " ");
    for (const ByeColour& colour : byeColours) {
        if (typed == personal.text(colour.key) || typed == personal.text(colour.secondKey)) {
            personal.roster.control().byeColour = colour.setting;
            personal.roster.save();
        }
    }
}

struct MenuItem {
    int item;
    TextId text;
    void (*act)(Personal&);
    bool emptyLineAfter;
};

// The item numbers have to be single digits, because the choice is read with firstDigit(), and 0
// is taken by the way back to the main menu. A new row appears in the menu and can be chosen
// without further code.
constexpr std::array<MenuItem, 6> menuItems = {{
    {1, text::ItemEnterNewPlayers, enterNewPlayers, false},
    {2, text::ItemListEditPlayers, listAndEditPlayers, true},
    {3, text::ItemEnterNewClubs, enterNewClubs, false},
    {4, text::ItemRenameClub, renameClubs, true},
    {5, text::ItemPlannedRounds, askPlannedRounds, false},
    {6, text::ItemByeColour, askByeColour, true},
}};

std::string itemLine(const Personal& personal, TextId text, int item) {
    return personal.text(text) + rightAligned(std::to_string(item), itemLiteralWidth);
}

void showMenu(Personal& personal) {
    const Roster& roster = personal.roster;
    personal.showHead(personal.text(text::HeadingPlayersAndClubs));
    personal.desk.moveTo(countsRow);
    personal.desk.showLine(personal.withCount(text::CountPlayers, roster.players()) + "    " +
                           personal.withCount(text::CountClubs, roster.clubs()));
    personal.desk.showLine(personal.withCount(text::CountPlannedRounds, roster.control().plannedRounds) + "    " +
                           personal.text(text::LabelByeColour) + byeColourName(personal, roster.control().byeColour));
    personal.desk.moveTo(firstItemRow);
    for (const MenuItem& item : menuItems) {
        personal.desk.showLine(itemLine(personal, item.text, item.item));
        if (item.emptyLineAfter) {
            personal.desk.showLine();
        }
    }
    personal.desk.showLine(itemLine(personal, text::ItemBackToMainMenu, 0));
    // Shows the message that the last item left in the note.
    personal.showNote(messageRow);
}

Program runPersonal(Desk& desk) {
    Slot slot = desk.activeSlot();
    // The last member, the note, starts empty, so the first menu appears without a message.
    Personal personal{desk, Roster::read(slot), readTitleLines(slot), {}};
    for (;;) {
        showMenu(personal);
        personal.desk.moveTo(promptRow);
        const std::string answer = desk.ask(personal.text(text::PromptYourChoice));
        // Leaving takes exactly "0"; it is checked before the digit is read, since no row of the
        // table has that number.
        if (answer == "0") {
            break;
        }
        const int item = firstDigit(answer);
        // An answer that fits no row does nothing, and the menu is drawn again.
        for (const MenuItem& entry : menuItems) {
            if (entry.item == item) {
                entry.act(personal);
            }
        }
    }
    desk.clear();
    // Saved players send control to Program::Derive first; otherwise it goes straight back to the
    // main desk.
    return personal.roster.playersSaved() ? Program::Derive : Program::MainDesk;
}

}  // namespace

ProgramEntry personalProgram() {
    return {Program::Personal, Trap::None, runPersonal};
}

}  // namespace swiss::installation
