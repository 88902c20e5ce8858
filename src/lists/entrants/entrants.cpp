#include "lists/entrants/entrants.hpp"

#include <optional>
#include <string>
#include <vector>

#include "lists/entrants/participant_kinds.hpp"
#include "lists/entrants/participant_lines.hpp"
#include "lists/entrants/participants.hpp"
#include "store/dialogue/list_frame.hpp"
#include "store/dialogue/print_dialogue.hpp"
#include "store/records/control_record.hpp"
#include "store/records/title_lines.hpp"
#include "store/text/answers.hpp"
#include "store/text/text_names.hpp"

namespace swiss::lists {
namespace {

constexpr std::string_view listFileStem = "PLAYTXT";
constexpr int copiesLimit = 3;
// The dialogue stands under the menu.
constexpr int dialogueRow = 14;
constexpr int screenWindow = 15;
constexpr int emptyLinesAfterTitles = 2;

// One run's view of the slot. The device may turn to the printer when the screen list
// asks for print; the control record on disk keeps what MAINDESK handed over.
struct Run {
    Desk& desk;
    Slot slot;
    ControlRecord control;
    ListTitles titles;
    OutputDevice device;

    [[nodiscard]] const ScreenTexts& texts() const { return desk.texts(); }
};

// A device code that names no device is the printer's, as MAINDESK's own default.
OutputDevice deviceOf(const ControlRecord& control) {
    const OutputDevice device = control.outputDevice;
    return device == OutputDevice::Screen || device == OutputDevice::TextFile ? device : OutputDevice::Printer;
}

TextId deviceLine(OutputDevice device) {
    switch (device) {
        case OutputDevice::Screen:
            return text::DeviceLineScreen;
        case OutputDevice::TextFile:
            return text::DeviceLineFile;
        default:
            return text::DeviceLinePrinter;
    }
}

std::string showMenu(Run& run) {
    Desk& desk = run.desk;
    desk.clear();
    desk.showLine(run.titles[0]);
    desk.showLine(run.titles[1]);
    desk.showLine();
    desk.showLine(run.texts()[deviceLine(run.device)]);
    desk.showLine();
    for (const ParticipantKind& kind : participantKinds) {
        if (offered(kind, run.device, run.control.effectivePhase())) {
            desk.showLine(run.texts()[kind.menuText] + "  " + std::to_string(kind.item));
        }
    }
    desk.showLine();
    desk.show(run.texts()[text::PromptYourChoice] + run.texts()[text::HintZeroBack]);
    return desk.ask("  ");
}

// The list the director chooses; nullopt when he leaves.
std::optional<ParticipantKind> chooseList(Run& run) {
    for (;;) {
        const std::string answer = showMenu(run);
        if (answer == "0") {
            return std::nullopt;
        }
        const auto item = roundedChoice(answer, 1, static_cast<int>(participantKinds.size()));
        if (!item) {
            continue;
        }
        const ParticipantKind& kind = participantKinds[static_cast<std::size_t>(*item - 1)];
        if (offered(kind, run.device, run.control.effectivePhase())) {
            return kind;
        }
    }
}

// Everything one list needs, read when it is chosen.
struct ChosenList {
    ParticipantKind kind;
    Participants players;
    std::vector<int> order;
    ParticipantLines lines;

    ChosenList(const Run& run, const ParticipantKind& chosen)
        : kind(chosen),
          players(Participants::read(run.slot, run.control, chosen.columns)),
          order(players.inOrder(chosen.order)),
          lines(run.texts(), players, chosen.columns, run.control.postedRounds + 1) {}
    ChosenList(const ChosenList&) = delete;
    ChosenList& operator=(const ChosenList&) = delete;
    ~ChosenList() = default;

    [[nodiscard]] int count() const { return static_cast<int>(order.size()); }
    [[nodiscard]] int player(int entry) const { return order[static_cast<std::size_t>(entry - 1)]; }
};

// The lists by name leave an empty line, which takes no slot, where the initial changes;
// each page starts again from "A". A pairing list's player without a board keeps his slot
// empty without a line.
void print(Run& run, const ChosenList& list, const PrintChoice& choice) {
    const bool letterBreaks = list.kind.order == Order::ByName;
    char initial = 'A';
    PageFrame frame;
    frame.titles = run.titles;
    frame.emptyLinesAfterTitles = emptyLinesAfterTitles;
    frame.header = [&](LinePrinter& printer, int page) {
        for (const std::string& line : list.lines.paperHeader(page)) {
            printer.line(line);
        }
        initial = 'A';
        printer.endLine();
    };
    frame.entryCount = list.count();
    frame.entry = [&](LinePrinter& printer, int entry) {
        const int player = list.player(entry);
        if (list.kind.columns == Columns::Pairing && list.players.seat(player).board == 0) {
            return;
        }
        const char first = list.players.name(player).front();
        if (letterBreaks && first != initial) {
            initial = first;
            printer.endLine();
        }
        printer.line(list.lines.row(player));
    };
    frame.end = {2, FooterCondensed::BeforeEmptyLines, false, false};
    frame.footer = ListFooter::standard(run.texts());
    frame.startWidth = wideLineWidth;
    frame.print(run.desk.printer(), choice);
}

// One header and every player after it: no pages and no initial breaks in the file.
void writeFile(Run& run, const ChosenList& list) {
    std::vector<std::string> lines = {run.titles[0], run.titles[1]};
    for (std::string& line : list.lines.fileHeader()) {
        lines.push_back(std::move(line));
    }
    for (const int player : list.order) {
        lines.push_back(list.lines.row(player));
    }
    writeListFile(run.desk, run.slot, listFileStem, lines);
}

PagerExit show(Run& run, const ChosenList& list) {
    ScreenPager pager;
    pager.titles = run.titles;
    pager.heading = list.lines.screenHeading();
    pager.entryCount = list.count();
    pager.window = screenWindow;
    pager.rows = [&list](int entry) { return std::vector<std::string>{list.lines.screenRow(list.player(entry))}; };
    return pager.run(run.desk);
}

// Whether the run ends with this list: a list on paper or in the file does, the screen
// list and a printing left at the copies question go back to the menu.
bool output(Run& run, const ChosenList& list) {
    switch (run.device) {
        case OutputDevice::Screen:
            if (show(run, list) == PagerExit::Print) {
                run.device = OutputDevice::Printer;
            }
            return false;
        case OutputDevice::TextFile:
            writeFile(run, list);
            return true;
        default:
            break;
    }
    const auto choice = askPrintParameters(run.desk, run.slot, {list.kind.pair, copiesLimit, dialogueRow});
    if (!choice) {
        return false;
    }
    print(run, list, *choice);
    return true;
}

Program printEntrants(Desk& desk) {
    Slot slot = desk.activeSlot();
    const ControlRecord control = readControlRecord(slot);
    Run run{desk, slot, control, listTitles(readTitleLines(slot)), deviceOf(control)};
    while (const auto kind = chooseList(run)) {
        const ChosenList list(run, *kind);
        if (output(run, list)) {
            break;
        }
    }
    return Program::MainDesk;
}

}  // namespace

ProgramEntry entrantsProgram() {
    return {Program::Entrants, Trap::Standard, printEntrants};
}

}  // namespace swiss::lists
