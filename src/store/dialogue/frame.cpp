#include "store/dialogue/frame.hpp"

#include <iostream>

#include "store/platform/launch.hpp"
#include "store/platform/run_time_error.hpp"
#include "store/text/installed_texts.hpp"
#include "store/text/numbers.hpp"
#include "store/text/text_names.hpp"

namespace swiss {

std::string errorLine(const RunTimeError& error) {
    return numberItem(static_cast<long>(error.number())) + error.what();
}

namespace {

bool isPrinterError(const RunTimeError& error) {
    return error.code() == ErrorCode::PrinterNotReady || error.code() == ErrorCode::PrinterFault;
}

// The closing screen of an error that the program cannot get past.
Ending endWithError(Desk& desk, const RunTimeError& error, bool withClosingText) {
    desk.clear();
    desk.showLine(errorLine(error));
    if (withClosingText) {
        desk.showLine(desk.textOrNothing(text::ProgramEnds));
    }
    return {Program::None, 1};
}

// Leaves what stopped the program in the mark of the step it was to finish, and says whether
// it did. Should the note itself fail, the step is only started again, as it was before.
bool noteStoppedStep(const ProgramEntry& entry, Desk& desk, const RunTimeError& error) {
    if (entry.finishes == nullptr || error.code() == ErrorCode::WriteFailed) {
        return false;
    }
    try {
        Slot slot = desk.activeSlot();
        if (!entry.finishes->standsIn(slot)) {
            return false;
        }
        entry.finishes->noteStop(slot, errorLine(error));
        return true;
    } catch (const RunTimeError&) {
        return false;
    }
}

// A stopped step is the main menu's to show, on its slot's notice, where the file can be
// mended and tried again, another slot chosen or the program left: the program shows what
// stopped it and hands over, rather than end at the shell.
Ending handOverStoppedStep(Desk& desk, const RunTimeError& error) {
    desk.showLine();
    desk.showLine(errorLine(error));
    try {
        desk.launcher().start(Program::MainDesk);
    } catch (const RunTimeError&) {
        return {Program::None, 1};
    }
    return {Program::MainDesk, 0};
}

void recoverFolder(const ProgramEntry& entry, Desk& desk) {
    try {
        desk.files().recover();
    } catch (const RunTimeError&) {
        if (!entry.pastUnfinishedCommit) {
            throw;
        }
    }
}

enum class Next { Restart, End };

Next afterPrinterNotice(Desk& desk, bool clearFirst) {
    if (clearFirst) {
        desk.clear();
    }
    desk.showLine(desk.textOrNothing(text::PrinterNotReady));
    desk.showLine(desk.textOrNothing(text::PressEnter));
    desk.waitForEnter();
    return Next::Restart;
}

Next afterMissingFile(Desk& desk, const RunTimeError& error) {
    desk.clear();
    desk.showLine(desk.textOrNothing(text::FileMissing) + " " + error.file());
    const std::string answer = desk.ask(desk.textOrNothing(text::PressEnter));
    desk.reloadTexts();
    const std::string quit = desk.textOrNothing(text::QuitKey);
    const std::string quitSecond = desk.textOrNothing(text::QuitKeySecond);
    const bool quits = !answer.empty() && (answer == quit || answer == quitSecond);
    return quits ? Next::End : Next::Restart;
}

}  // namespace

Ending runUnderTrap(const ProgramEntry& entry, Desk& desk) {
    for (;;) {
        try {
            recoverFolder(entry, desk);
            desk.reloadTexts();
            const Program successor = entry.run(desk);
            if (successor != Program::None) {
                desk.launcher().start(successor);
            }
            return {successor, 0};
        } catch (const EndOfInput&) {
            return {Program::None, 0};
        } catch (const RunTimeError& error) {
            if (noteStoppedStep(entry, desk, error)) {
                return handOverStoppedStep(desk, error);
            }
            try {
                switch (entry.trap) {
                    case Trap::None:
                        desk.showLine();
                        desk.showLine(errorLine(error));
                        return {Program::None, 1};
                    case Trap::MainDesk:
                        if (error.code() != ErrorCode::FileNotFound) {
                            return endWithError(desk, error, true);
                        }
                        if (afterMissingFile(desk, error) == Next::End) {
                            return {Program::None, 0};
                        }
                        break;
                    case Trap::PrinterToDerive:
                        if (!isPrinterError(error)) {
                            return endWithError(desk, error, true);
                        }
                        desk.launcher().start(Program::Derive);
                        return {Program::Derive, 0};
                    case Trap::Standard:
                    case Trap::PrinterInPlace:
                        if (!isPrinterError(error)) {
                            return endWithError(desk, error, true);
                        }
                        afterPrinterNotice(desk, entry.trap == Trap::Standard);
                        break;
                }
            } catch (const EndOfInput&) {
                return {Program::None, 0};
            }
        }
    }
}

namespace {

class ProcessLauncher final : public Launcher {
public:
    explicit ProcessLauncher(TerminalConsole& console) : console_(console) {}
    void start(Program program) override {
        console_.flush();
        startProgram(programName(program));
    }

private:
    TerminalConsole& console_;
};

// Another chain of programs works in the folder: this one says so and ends before it reads,
// recovers or writes anything. The folder's own wording is taken where it can be read, and
// the build's where not (the other program may be a SETUP that has not yet written them).
int refuseSecondChain(Desk& desk) {
    std::string notice = desk.textOrNothing(text::FolderInUse);
    if (notice.empty()) {
        notice = ScreenTexts::fromContents(
            [](TextFile file) { return std::string(installedTextFile(file)); })[text::FolderInUse];
    }
    desk.showLine(notice);
    return 1;
}

}  // namespace

int runProgram(const ProgramEntry& entry) {
    TerminalConsole console;
    Directory files(".");
    SpoolPrinter printer(".");
    ProcessLauncher launcher(console);
    Desk desk(console, printer, files, launcher);
    try {
        if (!holdFolder(".")) {
            return refuseSecondChain(desk);
        }
        return runUnderTrap(entry, desk).exitStatus;
    } catch (const std::exception& error) {
        console.flush();
        std::cerr << programName(entry.program) << ": " << error.what() << '\n';
        return 1;
    }
}

}  // namespace swiss
