// The files whose records the control record counts: the boards of a round, the players, the
// pending entries. Every program that reads one must take a file with fewer records than
// counted as damage, named on the error line, and change nothing; records read as filler
// would show boards without players, count them as played and store that.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "control/rostedit/rostedit.hpp"
#include "engines/seekpair/seekpair.hpp"
#include "installation/personal/personal.hpp"
#include "installation/results/results.hpp"
#include "lists/clubroll/clubroll.hpp"
#include "lists/crosstab/crosstab.hpp"
#include "lists/entrants/entrants.hpp"
#include "lists/pairprnt/pairprnt.hpp"
#include "lists/playcard/playcard.hpp"
#include "prepare/boardseq/boardseq.hpp"
#include "prepare/handpair/handpair.hpp"
#include "prepare/lineup/lineup.hpp"
#include "scoring/derive/derive.hpp"
#include "scoring/pending/pending.hpp"
#include "scoring/postrnd/postrnd.hpp"
#include "scoring/resfix/resfix.hpp"
#include "standings/standgen/standgen.hpp"
#include "store/records/board_files.hpp"
#include "support/desk_fixture.hpp"
#include "support/posted_tournament.hpp"

namespace swiss::testing {
namespace {

// The small tournament stands with round 4 paired on four boards, round 3's results in
// SCORES and one game of round 2 pending; each state below moves it on as far as a reader
// needs.
enum class State {
    Paired,         // as the fixture leaves it
    ResultsIn,      // round 4's results entered: SCORES holds its four boards
    Unpaired,       // round 4 not yet paired, to be paired by the colour-seeker engine
    PendingToEnter  // the pending games handed to their result entry
};

void bringTo(DeskFixture& desk, State state) {
    Slot slot = desk.slot();
    writeTournament(slot, smallPostedTournament());
    // The rebuild completes the columns that the fixture leaves out (the float history).
    (void)desk.run(scoring::deriveProgram(), {});
    ControlRecord control = desk.control();
    switch (state) {
        case State::Paired:
            break;
        case State::ResultsIn: {
            std::string scores;
            for (BoardRecord board : readBoards(slot, pairsFile, control, control.postedRounds + 1)) {
                board.result = board.black == 0 ? "2FF " : "1   ";
                scores += board.text();
            }
            desk.putFile("SCORES.TN1", scores);
            control.phase = Phase::ResultsEntered;
            break;
        }
        case State::Unpaired:
            control.phase = Phase::Unpaired;
            control.setBoards(control.postedRounds + 1, 0);
            control.pairingSystem = PairingSystem::ColourSeeker;
            control.handOver = HandOver::Main;
            desk.setControl(control);
            // The pairing order and the seekers come from the line-up, which then starts the engine.
            (void)desk.run(prepare::lineupProgram(), {});
            control = desk.control();
            break;
        case State::PendingToEnter:
            control.phase = Phase::Unpaired;
            control.outputDevice = OutputDevice::TextFile;
            break;
    }
    desk.setControl(control);
}

enum class Damage { Missing, Emptied, CutToHalf, LastRecordCut };

// The file's content after the damage; a missing file is removed instead. A file of lines
// loses its last line whole: a line cut inside is a number all the same.
std::string damaged(const std::string& content, Damage damage) {
    const bool ofLines = content.ends_with('\n');
    switch (damage) {
        case Damage::Emptied:
            return {};
        case Damage::CutToHalf:
            return content.substr(0, content.size() / 2);
        case Damage::LastRecordCut:
            return ofLines ? content.substr(0, content.rfind('\n', content.size() - 2) + 1)
                           : content.substr(0, content.size() - 3);
        case Damage::Missing:
            break;
    }
    return content;
}

// The control record as it stands apart from the hand-over code, which the standings and the
// pairing list clear as soon as they have read it.
ControlRecord withoutJob(const std::string& content) {
    ControlRecord control = parseControlRecord(content, "STEUER.TN1");
    control.handOver = HandOver::None;
    return control;
}

bool sameStore(const std::string& name, const std::string& before, const std::string& after) {
    if (name == "STEUER.TN1") {
        return formatControlRecord(withoutJob(before)) == formatControlRecord(withoutJob(after));
    }
    return before == after;
}

// The names of the files that differ between two moments of the folder.
std::string changedFiles(const std::map<std::string, std::string>& before,
                         const std::map<std::string, std::string>& after) {
    std::string names;
    for (const auto& [name, content] : after) {
        const auto old = before.find(name);
        if (old == before.end() || !sameStore(name, old->second, content)) {
            names += " " + name;
        }
    }
    for (const auto& [name, content] : before) {
        if (!after.contains(name)) {
            names += " " + name + " (gone)";
        }
    }
    return names;
}

// Whether a row of the screen begins with the error.
bool showsError(const DeskFixture& desk, const std::string& error) {
    for (int row = 1; row <= 24; ++row) {
        if (desk.console.row(row).rfind(error, 0) == 0) {
            return true;
        }
    }
    return false;
}

struct Reader {
    const char* name;
    ProgramEntry (*entry)();
    State state;
    HandOver job = HandOver::None;
    std::vector<std::string> typed = {"Q", "0", "", "zzz"};
    int tieBreaks = 0;  // 0: as the tournament has them
    // The reader names the damage and goes on: the editor that makes a pairing anew.
    bool goesOn = false;
};

struct Case {
    const char* file;
    Reader reader;
};

const Reader results{"RESULTS", installation::resultsProgram, State::Paired};
const Reader pairingList{"PAIRPRNT pairings", lists::pairPrntProgram, State::Paired, HandOver::Main};
const Reader resultList{"PAIRPRNT results", lists::pairPrntProgram, State::Paired, HandOver::Second};
const Reader crossTable{"CROSSTAB", lists::crossTabProgram, State::Paired};
const Reader clubList{"CLUBROLL", lists::clubRollProgram, State::Paired, HandOver::None, {"1", "30"}};
const Reader boardOrder{"BOARDSEQ", prepare::boardOrderProgram, State::Paired};
const Reader handPairing{"HANDPAIR", prepare::handPairProgram, State::Paired, HandOver::None, {"8", "0"}, 0, true};
const Reader posting{"POSTRND", scoring::postRndProgram, State::ResultsIn};
const Reader rebuild{"DERIVE", scoring::deriveProgram, State::Paired};
const Reader pendingEntry{"PENDING", scoring::pendingProgram, State::PendingToEnter};
const Reader standings{"STANDGEN", standings::standGenProgram, State::Paired, HandOver::Main};
const Reader ratingSums{"STANDGEN by rating sums",     standings::standGenProgram, State::Paired, HandOver::Main, {},
                        TieBreakOrder::ratingSumSystem};
const Reader playerEntry{"PERSONAL", installation::personalProgram, State::Paired, HandOver::None, {"1", "Late, Lea"}};
const Reader withdrawal{"ROSTEDIT", control::rostEditProgram, State::Paired, HandOver::None, {"3", "W"}};
const Reader participants{"ENTRANTS", lists::entrantsProgram, State::Paired, HandOver::None, {"4", "", "5"}};
const Reader playerCard{"PLAYCARD", lists::playCardProgram, State::Paired, HandOver::None, {"4", "0"}};
const Reader correction{"RESFIX", scoring::resFixProgram, State::Paired};
const Reader engine{"SEEKPAIR", engines::seekPairProgram, State::Unpaired};

const std::vector<Case> cases = {
    {"PAIRS.TN1", results},        {"PAIRS.TN1", pairingList},   {"PAIRS.TN1", crossTable},
    {"PAIRS.TN1", boardOrder},     {"PAIRS.TN1", handPairing},   {"SCORES.TN1", resultList},
    {"SCORES.TN1", posting},       {"SCORES.TN1", pendingEntry}, {"PLAYERS.TN1", rebuild},
    {"PLAYERS.TN1", standings},    {"PLAYERS.TN1", engine},      {"PLAYERS.TN1", posting},
    {"PLAYERS.TN1", pendingEntry}, {"NAMEN.TN1", results},       {"NAMEN.TN1", pairingList},
    {"FIDETIT.TN1", crossTable},   {"FIDELO.TN1", ratingSums},   {"HANGP.TN1", pendingEntry},
    {"BASIS26.TN1", rebuild},      {"VEREIN.TN1", clubList},     {"PLAYERS.TN1", playerEntry},
    {"NAMEN.TN1", playerEntry},    {"PLAYERS.TN1", withdrawal},  {"IDLAND.TN1", participants},
    {"FDCODE.TN1", playerCard},    {"NAMEN.TN1", correction},
};

TEST(CountedFiles, AFileWithFewerRecordsThanCountedEndsItsReaderNamingItAndChangesNothing) {
    for (const Case& c : cases) {
        for (const Damage damage : {Damage::Missing, Damage::Emptied, Damage::CutToHalf, Damage::LastRecordCut}) {
            DeskFixture desk;
            bringTo(desk, c.reader.state);
            ControlRecord control = desk.control();
            control.handOver = c.reader.job;
            if (c.reader.tieBreaks != 0) {
                control.tieBreaks = c.reader.tieBreaks;
            }
            desk.setControl(control);
            if (damage == Damage::Missing) {
                desk.files().remove(c.file);
            } else {
                desk.putFile(c.file, damaged(desk.file(c.file), damage));
            }
            const auto before = desk.allFiles();
            const std::string what = std::string(c.reader.name) + " with " + c.file + " damaged (" +
                                     std::to_string(static_cast<int>(damage)) + ")";
            const Ending ending = desk.run(c.reader.entry(), c.reader.typed);
            const std::string error = (damage == Damage::Missing ? " 53 " : " 62 ") + std::string(c.file);
            EXPECT_EQ(ending.exitStatus, c.reader.goesOn ? 0 : 1) << what;
            // An editor that goes on shows it on its message row, which the next answer clears.
            EXPECT_TRUE(c.reader.goesOn ? desk.console.transcript().find(error) != std::string::npos
                                        : showsError(desk, error))
                << what << "\n"
                << desk.console.screen();
            EXPECT_EQ(changedFiles(before, desk.allFiles()), "") << what;
        }
    }
}

// A pairing that was discarded is no longer a round's boards: the new pairing replaces it, so
// its damage must not stand in the way of the starting list.
TEST(CountedFiles, ADamagedPairingThatWasDiscardedLetsRoundOneBePairedAnew) {
    DeskFixture desk;
    PostedTournament tournament = smallPostedTournament();
    tournament.rounds.clear();
    tournament.nextRound = {{1, 2}, {3, 4}, {6, 7}, {8, 0}};
    Slot slot = desk.slot();
    writeTournament(slot, tournament);
    ControlRecord control = desk.control();
    control.phase = Phase::Unpaired;
    control.handOver = HandOver::Main;
    desk.setControl(control);
    desk.putFile("PAIRS.TN1", desk.file("PAIRS.TN1").substr(0, 22));
    const Ending ending = desk.run(prepare::lineupProgram(), {});
    EXPECT_EQ(ending.exitStatus, 0) << desk.console.screen();
    EXPECT_EQ(ending.successor, Program::FirstRnd);
}

}  // namespace
}  // namespace swiss::testing
