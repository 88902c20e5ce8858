#include "control/maindesk/maindesk.hpp"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "control/maindesk/menu_lines.hpp"
#include "control/maindesk/menus.hpp"
#include "control/maindesk/session.hpp"
#include "store/platform/run_time_error.hpp"
#include "store/text/answers.hpp"
#include "store/text/numbers.hpp"
#include "store/text/text_names.hpp"

namespace swiss::control {
namespace {

constexpr std::size_t mainLiteralWidth = 5;

bool pairable(const Standing& s) {
    return s.phase == Phase::Unpaired && s.planned > s.posted;
}
bool unpaired(const Standing& s) {
    return s.phase == Phase::Unpaired;
}
bool roundInPlay(const Standing& s) {
    return s.effectivePhase() != Phase::Unpaired;
}
bool pendingToEnter(const Standing& s) {
    return s.phase == Phase::Unpaired && s.pending > 0;
}

const std::vector<MenuLine>& mainLines() {
    using namespace offers;
    static const std::vector<MenuLine> lines = {
        {1, text::ItemPairNextRound, pairable, true},   {1, text::ItemDiscardPairing, phaseTwo, true},
        {2, text::ItemEnterResults, roundInPlay, true}, {3, text::ItemEnterPendingResults, pendingToEnter, false},
        {4, text::ItemPostRound, phaseThree, true},     {5, text::ItemPlayerStatus, unpaired, true},
        {6, text::ItemListsPrinter, always, false},     {7, text::ItemListsScreen, always, false},
        {8, text::ItemListsFiles, always, true},        {9, text::ItemAdministration, always, true},
    };
    return lines;
}

void showStatus(const Session& session) {
    Desk& desk = session.desk;
    const ScreenTexts& texts = session.texts();
    const Standing s = session.standing();
    desk.showLine(texts.withNumber(text::StatusRoundsPosted, s.posted));
    switch (s.phase) {
        case Phase::Paired:
            desk.showLine(texts.withNumber(text::StatusRoundPaired, s.posted + 1));
            break;
        case Phase::ResultsEntered:
            desk.showLine(texts.withNumber(text::StatusRoundPaired, s.posted + 1));
            desk.showLine(texts.withNumber(text::StatusResultsEntered, s.posted + 1));
            break;
        default:
            desk.showLine();
            if (s.players == 0) {
                desk.showLine(texts[text::StatusNoPlayers]);
            } else if (s.planned > s.posted) {
                desk.showLine(texts[text::StatusNextRoundNotPaired]);
            } else if (s.planned == s.posted) {
                desk.showLine(texts.withNumber(text::StatusAllRoundsPosted, s.planned));
            }
            break;
    }
    desk.showLine();
}

void showMainScreen(const Session& session) {
    Desk& desk = session.desk;
    desk.clear();
    desk.showLine(session.text(text::MainBannerTop));
    desk.showLine();
    desk.showLine(session.text(text::MainBannerBottom));
    desk.showLine();
    desk.showLine(session.titles.shown(1));
    desk.showLine(session.titles.shown(2));
    showStatus(session);
    const Standing standing = session.standing();
    if (standing.players == 0) {
        showAdministrationItems(session);
        return;
    }
    showLines(session, mainLines(), mainLiteralWidth);
}

Choice pairNextRound(Session& session) {
    if (!roundFits(session)) {
        showNoRoundFits(session);
        return {};
    }
    return startPairing(session, HandOver::Main).value_or(Choice{});
}

// Carries out a main item; nullopt asks again.
std::optional<Choice> dispatchMainItem(Session& session, int item) {
    const Standing s = session.standing();
    const Phase phase = s.effectivePhase();
    switch (item) {
        case 1:
            if (phase == Phase::Unpaired) {
                return pairNextRound(session);
            }
            if (phase == Phase::Paired) {
                return Choice{Choice::Kind::DiscardPairing};
            }
            return std::nullopt;
        case 2:
            if (phase == Phase::Unpaired) {
                return std::nullopt;
            }
            session.control.handOver = HandOver::None;
            session.save();
            return Choice::start(Program::Results);
        case 3:
            if (phase != Phase::Unpaired || s.posted <= 0) {
                return std::nullopt;
            }
            session.control.outputDevice = OutputDevice::TextFile;
            session.save();
            return Choice::start(Program::Pending);
        case 4:
            return phase == Phase::ResultsEntered ? std::optional(Choice::start(Program::PostRnd)) : std::nullopt;
        case 5:
            return phase == Phase::Unpaired ? std::optional(Choice::start(Program::RostEdit)) : std::nullopt;
        case 6:
            return runListMenu(session, OutputDevice::Printer);
        case 7:
            return runListMenu(session, OutputDevice::Screen);
        case 8:
            return runListMenu(session, OutputDevice::TextFile);
        default:
            return Choice{Choice::Kind::Administration};
    }
}

// One answer at the main screen; nullopt asks again.
std::optional<Choice> mainChoice(Session& session, std::string_view answer) {
    if (session.mayBeSlotSwitch(answer)) {
        return switchSlot(session, answer);
    }
    if (answer == "0") {
        return Choice{};
    }
    if (session.typed(answer, keys::quit)) {
        return Choice{Choice::Kind::Quit};
    }
    const int item = firstDigit(answer);
    const Standing s = session.standing();
    if (item < 1 || (s.planned == s.posted && (item == 1 || item == 2))) {
        return Choice{};
    }
    return dispatchMainItem(session, item);
}

// The main screen until an answer decides something; the administration menu it leads
// to is run from here.
Choice runMainScreen(Session& session) {
    showMainScreen(session);
    const bool noPlayers = session.standing().players == 0;
    for (;;) {
        const std::string answer = session.askOnBottomRows(true);
        auto choice = noPlayers ? administrationChoice(session, answer) : mainChoice(session, answer);
        if (!choice) {
            continue;
        }
        return choice->kind == Choice::Kind::Administration ? runAdministration(session) : *choice;
    }
}

// Takes the slot's control record and title lines, reads the texts again, and clears what
// the last task was handed.
void openSlot(Session& session, const SlotContents& contents) {
    session.control = contents.control;
    session.desk.reloadTexts();
    (void)session.desk.texts();
    session.titles = contents.titles;
    session.control.outputDevice = OutputDevice::Printer;
    session.control.handOver = HandOver::None;
    session.save();
}

// A notice of what keeps a slot from being opened, shown by `show`, and its answers: CT and
// a slot number go to another slot, the quit key ends, and Enter gives what `onEnter` makes
// of it (nullopt shows the notice again). So one damaged file does not hold the other slots.
Choice askAtNotice(Session& session, const std::function<void()>& show,
                   const std::function<std::optional<Choice>()>& onEnter) {
    for (;;) {
        show();
        for (;;) {
            const std::string answer = session.askOnBottomRows(true);
            if (session.mayBeSlotSwitch(answer)) {
                if (const Choice choice = switchSlot(session, answer); choice.kind == Choice::Kind::SwitchSlot) {
                    return choice;
                }
                break;  // a refused slot had a screen of its own
            }
            if (session.typed(answer, keys::quit)) {
                return Choice{Choice::Kind::Quit};
            }
            if (answer.empty()) {
                if (auto choice = onEnter()) {
                    return *choice;
                }
                break;
            }
        }
    }
}

// Enter at a slot's notice, once the file is mended: the slot is read again, and a step left
// half done is handed to its program even if that stopped before; with the file still
// damaged, or no step left, the slot is read once more from the start and shows its notice
// or its main menu.
Choice tryAgain(Session& session) {
    const SlotReading reading = readSlotAsItIsNow(session.slot(), MissingFile::Damage);
    if (reading.contents && reading.contents->step) {
        return Choice::start(reading.contents->step->finisher);
    }
    return Choice{};
}

// The slot cannot be opened as it stands (a file is damaged, or the program that finishes
// its half-done step stopped on one): the director is told which file, and may mend it and
// press Enter to try again, go to another slot or quit.
Choice askPastShutSlot(Session& session, const std::string& damage) {
    return askAtNotice(
        session,
        [&] {
            showShutSlot(session, session.selection.activeSlot, damage);
            session.desk.showLine(session.text(text::ShutSlotHint));
        },
        [&] { return std::optional(tryAgain(session)); });
}

// A step left half done is finished before the slot is opened; one whose program stopped is
// started again only when the director asks for it at the notice.
Choice finishStep(Session& session, const HalfDoneStep& step) {
    return step.stop ? askPastShutSlot(session, *step.stop) : Choice::start(step.finisher);
}

// The active slot until a choice leaves it: a program to start, another slot, the end, or
// the main screen, which reads the slot again.
Choice runSlot(Session& session) {
    const SlotReading reading = readSlotAsItIsNow(session.slot(), MissingFile::Damage);
    if (!reading.contents) {
        return askPastShutSlot(session, reading.damage);
    }
    if (reading.contents->step) {
        return finishStep(session, *reading.contents->step);
    }
    openSlot(session, *reading.contents);
    Choice choice;
    do {
        choice = runMainScreen(session);
        if (choice.kind == Choice::Kind::DiscardPairing) {
            session.control.phase = Phase::Unpaired;
            session.save();
        }
    } while (choice.kind == Choice::Kind::MainScreen || choice.kind == Choice::Kind::DiscardPairing);
    return choice;
}

// A slot selection that cannot be read (missing, damaged, a folder in its place) would end
// every start before a slot is shown. Slot 1 is offered instead, at a notice that names the
// file, with every slot to choose from; the file is written whole only when a slot is opened,
// so that the programs started from there find the slot the main menu shows.
Choice askPastUnreadSelection(Session& session, const std::string& damage) {
    session.selection = {slotCount, 1};
    return askAtNotice(
        session,
        [&] {
            session.desk.clear();
            session.desk.showLine(session.text(text::SelectionCannotBeRead));
            session.desk.showLine(damage);
            session.desk.showLine();
            session.desk.showLine(session.text(text::SelectionHint));
            session.desk.showLine(session.text(text::SelectionWrittenAgain));
        },
        [&]() -> std::optional<Choice> {
            const Choice choice = switchTo(session, 1);
            return choice.kind == Choice::Kind::SwitchSlot ? std::optional(choice) : std::nullopt;
        });
}

Program runMainDesk(Desk& desk) {
    Session session{desk, {}, {}, {}};
    std::optional<Choice> first;
    try {
        session.selection = desk.slotSelection();
    } catch (const RunTimeError& error) {
        first = askPastUnreadSelection(session, errorLine(error));
    }
    for (;;) {
        const Choice choice = first ? *std::exchange(first, std::nullopt) : runSlot(session);
        switch (choice.kind) {
            case Choice::Kind::Start:
                return choice.program;
            case Choice::Kind::Quit:
                desk.clear();
                return Program::None;
            case Choice::Kind::SwitchSlot:
                session.selection.activeSlot = choice.slot;
                desk.files().replace(slotSelectionFile, formatSlotSelection(session.selection));
                break;
            default:
                break;  // Enter at a shut slot's notice: the slot is read again
        }
    }
}

}  // namespace

ProgramEntry mainDeskProgram() {
    return {.program = Program::MainDesk, .trap = Trap::MainDesk, .run = runMainDesk, .pastUnfinishedCommit = true};
}

}  // namespace swiss::control
