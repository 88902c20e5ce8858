#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "store/dialogue/desk.hpp"
#include "store/dialogue/programs.hpp"
#include "store/platform/run_time_error.hpp"
#include "store/records/rebuild_mark.hpp"

namespace swiss {

// How a program meets a run-time error.
enum class Trap {
    // The run time's own message and the program ends.
    None,
    // Printer not ready or faulty: the notice, Enter, and the program starts afresh; any other
    // error: its number, the closing text, and the program ends.
    Standard,
    // MAINDESK: a missing file gives the notice, Enter, and a fresh start with the slot that
    // was active; the quit key at that notice ends the run.
    MainDesk,
    // PENDING: the printer notice where the cursor stands, and the program goes on afresh.
    PrinterInPlace,
    // RESFIX: a printer error hands straight over to DERIVE, the corrections being saved.
    PrinterToDerive,
};

// A program's flow may keep state in what `run` captures: a trap that restarts the program
// calls the same `run` again, so PENDING's variables survive its printer restart.
struct ProgramEntry {
    Program program;
    Trap trap;
    std::function<Program(Desk& desk)> run;
    // The mark of the half-done step this program finishes, if any: when it stops on a run-
    // time error other than a failed write, the error is left in the mark (a full disk is
    // the disk's fault, not the slot's, and the next start tries again).
    const SlotMark* finishes = nullptr;
    // A commit that the start cannot finish (its journal does not read whole) stops a program
    // before it reads anything; this one goes on beside it: MAINDESK, which names it on the
    // slot's notice, and SETUP, which only creates what is missing.
    bool pastUnfinishedCommit = false;
};

// The error as the director is shown it: its number and its text, which names the file.
std::string errorLine(const RunTimeError& error);

struct Ending {
    Program successor = Program::None;  // what was started, or None
    int exitStatus = 0;
};

// Runs a program under its trap until it names its successor, which is then started through
// the desk's launcher. A missing successor is an error of the program that names it.
Ending runUnderTrap(const ProgramEntry& entry, Desk& desk);

// The process: the real terminal, the printer spool and the working directory.
int runProgram(const ProgramEntry& entry);

}  // namespace swiss
