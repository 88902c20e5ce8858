#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "control/maindesk/maindesk.hpp"
#include "prepare/boardseq/boardseq.hpp"
#include "scoring/derive/derive.hpp"
#include "support/desk_fixture.hpp"
#include "support/posted_tournament.hpp"
#include "support/test_tournament.hpp"

namespace swiss {
namespace {

using testing::DeskFixture;

ControlRecord tournament(Phase phase, int posted, int planned = 7, int players = 12) {
    ControlRecord control;
    control.phase = phase;
    control.postedRounds = posted;
    control.plannedRounds = planned;
    control.playerCount = players;
    control.activePlayers = players;
    control.handOver = HandOver::Third;  // left over from the last task
    control.outputDevice = OutputDevice::Screen;
    return control;
}

class MainDeskTest : public ::testing::Test {
protected:
    // Runs MAINDESK on the given record with the typed lines; the quit key ends what is left.
    Ending run(const ControlRecord& control, std::vector<std::string> typed) {
        desk.setControl(control);
        typed.emplace_back("Q");
        return desk.run(control::mainDeskProgram(), std::move(typed));
    }
    [[nodiscard]] std::string screen() const { return desk.console.transcript(); }

    DeskFixture desk;
};

TEST_F(MainDeskTest, ClearsTheHandOverOnEveryRead) {
    run(tournament(Phase::Unpaired, 1), {});
    const ControlRecord stored = desk.control();
    EXPECT_EQ(stored.handOver, HandOver::None);
    EXPECT_EQ(stored.outputDevice, OutputDevice::Printer);
    EXPECT_EQ(stored.settingsCode, 3);
}

TEST_F(MainDeskTest, ASlotWithoutPlayersShowsTheAdministrationItemsAtOnce) {
    run(tournament(Phase::Unpaired, 0, 7, 0), {"0"});
    const std::string shown = screen();
    EXPECT_NE(shown.find("No players have been entered yet."), std::string::npos);
    EXPECT_NE(shown.find("Enter the players                    1"), std::string::npos);
    EXPECT_NE(shown.find("Tournament rules                     7"), std::string::npos);
    EXPECT_EQ(shown.find("Pair the next round"), std::string::npos);
}

TEST_F(MainDeskTest, OffersTheItemsThatFitThePhase) {
    struct Case {
        Phase phase;
        int posted;
        std::vector<std::string> shown;
        std::vector<std::string> hidden;
    };
    const std::vector<Case> cases = {
        {Phase::Unpaired, 2, {"Pair the next round", "Withdraw"}, {"Post the round", "Discard"}},
        {Phase::Paired, 2, {"Discard the pairing", "Enter results", "Round  3 is paired."}, {"Withdraw"}},
        {Phase::ResultsEntered,
         2,
         {"Post the round", "Enter results", "All results of round  3 are entered."},
         {"Discard"}},
        {Phase::Unpaired, 7, {"All  7 planned rounds have been posted."}, {"Pair the next round"}},
    };
    for (const Case& c : cases) {
        DeskFixture fresh;
        fresh.setControl(tournament(c.phase, c.posted));
        fresh.run(control::mainDeskProgram(), {"Q"});
        const std::string shown = fresh.console.transcript();
        for (const auto& text : c.shown) {
            EXPECT_NE(shown.find(text), std::string::npos) << text << "\n" << shown;
        }
        for (const auto& text : c.hidden) {
            EXPECT_EQ(shown.find(text), std::string::npos) << text << "\n" << shown;
        }
    }
}

TEST_F(MainDeskTest, MainItemsStartTheirProgramWithTheFieldsItNeeds) {
    struct Case {
        Phase phase;
        int posted;
        int pending;
        std::vector<std::string> typed;
        Program started;
        HandOver handOver;
        OutputDevice device;
    };
    const std::vector<Case> cases = {
        {Phase::Paired, 1, 0, {"2"}, Program::Results, HandOver::None, OutputDevice::Printer},
        {Phase::ResultsEntered, 1, 0, {"2x"}, Program::Results, HandOver::None, OutputDevice::Printer},
        {Phase::ResultsEntered, 1, 0, {"4"}, Program::PostRnd, HandOver::None, OutputDevice::Printer},
        {Phase::Unpaired, 1, 2, {"3"}, Program::Pending, HandOver::None, OutputDevice::TextFile},
        {Phase::Unpaired, 1, 0, {"5x"}, Program::RostEdit, HandOver::None, OutputDevice::Printer},
        {Phase::Unpaired, 1, 0, {"6", "5"}, Program::StandGen, HandOver::Main, OutputDevice::Printer},
        {Phase::Unpaired, 1, 0, {"7", "4"}, Program::StandGen, HandOver::Main, OutputDevice::Screen},
        {Phase::Unpaired, 1, 0, {"6", "10"}, Program::StandGen, HandOver::Third, OutputDevice::Printer},
        {Phase::Paired, 1, 0, {"7", "10"}, Program::PairPrnt, HandOver::Main, OutputDevice::Screen},
        {Phase::Unpaired, 1, 0, {"8", "8"}, Program::StandGen, HandOver::Second, OutputDevice::TextFile},
        {Phase::Unpaired, 1, 0, {"8", "2"}, Program::PairPrnt, HandOver::Second, OutputDevice::TextFile},
        {Phase::Unpaired, 1, 0, {"6", "3"}, Program::CrossTab, HandOver::None, OutputDevice::Printer},
        {Phase::Unpaired, 0, 0, {"6", "6"}, Program::Entrants, HandOver::None, OutputDevice::Printer},
        {Phase::Unpaired, 1, 0, {"9", "3"}, Program::ResFix, HandOver::None, OutputDevice::Printer},
        {Phase::ResultsEntered, 0, 0, {"9", "2"}, Program::Results, HandOver::Main, OutputDevice::Printer},
        {Phase::Unpaired, 1, 0, {"9", "5"}, Program::StandGen, HandOver::ClubStandings, OutputDevice::Printer},
        {Phase::Unpaired, 1, 0, {"9", "4"}, Program::Lineup, HandOver::Second, OutputDevice::Printer},
        {Phase::Unpaired, 1, 0, {"9", "8", "Y"}, Program::Reset, HandOver::None, OutputDevice::Printer},
        {Phase::Unpaired, 1, 0, {"9", "9", "y"}, Program::SlotWipe, HandOver::None, OutputDevice::Printer},
    };
    for (const Case& c : cases) {
        DeskFixture fresh;
        ControlRecord control = tournament(c.phase, c.posted);
        control.pendingEntries = c.pending;
        fresh.setControl(control);
        const Ending ending = fresh.run(control::mainDeskProgram(), c.typed);
        EXPECT_EQ(ending.successor, c.started) << c.typed.front() << " " << c.typed.back();
        const ControlRecord stored = fresh.control();
        EXPECT_EQ(stored.handOver, c.handOver) << c.typed.front() << " " << c.typed.back();
        EXPECT_EQ(stored.outputDevice, c.device) << c.typed.front() << " " << c.typed.back();
    }
}

TEST_F(MainDeskTest, ItemsThatDoNotFitThePhaseStartNothing) {
    struct Case {
        Phase phase;
        int posted;
        int planned;
        std::vector<std::string> typed;
    };
    const std::vector<Case> cases = {
        {Phase::Unpaired, 0, 7, {"2", "4", "3"}},            // ask again
        {Phase::Unpaired, 7, 7, {"1"}},                      // all rounds played
        {Phase::Unpaired, 0, 7, {"6", "1", "2", "0"}},       // printer menu before round 1
        {Phase::Unpaired, 0, 7, {"7", "1", "0"}},            // screen menu
        {Phase::Paired, 0, 7, {"9", "7", "0"}},              // rules only in phase 1 before round 1
        {Phase::Unpaired, 0, 7, {"9", "8", "0"}},            // nothing to reset
        {Phase::Unpaired, 1, 7, {"9", "8", "N", "0"}},       // reset not confirmed
        {Phase::Unpaired, 1, 1, {"9", "4", "0"}},            // no round left to pair by hand
        {Phase::Unpaired, 17, 18, {"9", "4", "", "0"}},      // no room for an 18th round
        {Phase::Unpaired, 1, 7, {"8", "7", "9", "4", "0"}},  // file menu lacks these
    };
    for (const Case& c : cases) {
        DeskFixture fresh;
        fresh.setControl(tournament(c.phase, c.posted, c.planned));
        auto typed = c.typed;
        typed.emplace_back("Q");
        const Ending ending = fresh.run(control::mainDeskProgram(), typed);
        EXPECT_EQ(ending.successor, Program::None) << c.typed.front() << " " << c.typed[1];
        EXPECT_EQ(fresh.console.linesLeft(), 0U);
    }
}

// The last word before a reset or a wipe: the title lines, one empty line, the warning and
// the question.
TEST_F(MainDeskTest, AResetOrAWipeIsConfirmedOnAScreenOfItsOwn) {
    for (const auto& [item, warning] : {std::pair{"8", "All pairings and results of this tournament will be lost!"},
                                        std::pair{"9", "Every file of this tournament slot will be deleted!"}}) {
        DeskFixture fresh;
        fresh.putFile("TEXTE.TN1", "/Spring Open\r\n/Town hall\r\n");
        fresh.setControl(tournament(Phase::Unpaired, 1));
        (void)fresh.run(control::mainDeskProgram(), {"9", item, "N", "Q"});
        const std::string confirmation =
            "----\nSpring Open\nTown hall\n\n" + std::string(warning) + "\n<Y> = yes, go ahead\n----\n";
        EXPECT_NE(fresh.console.transcript().find(confirmation), std::string::npos) << fresh.console.transcript();
    }
}

TEST_F(MainDeskTest, DiscardingThePairingReturnsToPhaseOne) {
    run(tournament(Phase::Paired, 1), {"1"});
    EXPECT_EQ(desk.control().phase, Phase::Unpaired);
    EXPECT_NE(screen().find("Pair the next round"), std::string::npos);
}

TEST_F(MainDeskTest, PairingAsksSystemClubRuleAndColourRule) {
    struct Case {
        int posted;
        std::vector<std::string> typed;
        PairingSystem system;
        int clubRuleBoard;
        int relaxation;
    };
    const std::vector<Case> cases = {
        {1, {"1", "3", "12", "Y"}, PairingSystem::ColourSeeker, 12, 1},
        {1, {"1", "2", "", "x", "n"}, PairingSystem::TopDown, 256, 0},
        {1, {"1", "7", "1", "2.5", "N"}, PairingSystem::Median, 2, 0},
        {1, {"1", "1", "40000", "0", "Y"}, PairingSystem::Median, 256, 1},
        {0, {"1", "1", "-3", "B", "w"}, PairingSystem::Median, 256, 0},
        {0, {"1", "3", "32767", "W"}, PairingSystem::ColourSeeker, 32767, 1},
        // Above 0 but rounding to no board: asked again.
        {1, {"1", "1", "0.3", "0.5", "4", "Y"}, PairingSystem::Median, 4, 1},
    };
    for (const Case& c : cases) {
        DeskFixture fresh;
        fresh.setControl(tournament(Phase::Unpaired, c.posted));
        const Ending ending = fresh.run(control::mainDeskProgram(), c.typed);
        EXPECT_EQ(ending.successor, Program::Lineup) << c.typed[1] << c.typed[2];
        const ControlRecord stored = fresh.control();
        EXPECT_EQ(stored.handOver, HandOver::Main);
        EXPECT_EQ(stored.pairingSystem, c.system);
        EXPECT_EQ(stored.clubRuleBoard, c.clubRuleBoard) << c.typed[2];
        EXPECT_EQ(stored.relaxation, c.relaxation) << c.typed[2];
    }
}

// A text that goes on over a second line reads as one: the continuation of an item that
// carries its number twice, and a sentence that an empty line cuts in two.
TEST_F(MainDeskTest, TextsOverTwoLinesReadAsOne) {
    struct Case {
        Phase phase;
        std::vector<std::string> typed;
        std::string lines;
    };
    const std::vector<Case> cases = {
        {Phase::Paired, {"6"}, "Alphabetical pairing list and other   6\nParticipant lists                     6\n"},
        {Phase::Unpaired, {"9"}, "Edit players and clubs               1\n  and add late entries               1\n"},
        {Phase::Unpaired,
         {"1", "1"},
         "The club rule keeps players of one club from meeting.\n\n"
         "It holds from a chosen board to the last (Enter = 256: off).\n"},
    };
    for (const Case& c : cases) {
        DeskFixture fresh;
        fresh.setControl(tournament(c.phase, 2));
        fresh.run(control::mainDeskProgram(), c.typed);
        EXPECT_NE(fresh.console.transcript().find(c.lines), std::string::npos) << c.lines;
    }
}

TEST_F(MainDeskTest, LeavingThePairingSystemChoiceStartsNothing) {
    for (const char* answer : {"0", "", "x"}) {
        DeskFixture fresh;
        fresh.setControl(tournament(Phase::Unpaired, 1));
        const Ending ending = fresh.run(control::mainDeskProgram(), {"1", answer, "Q"});
        EXPECT_EQ(ending.successor, Program::None) << answer;
        EXPECT_EQ(fresh.control().pairingSystem, PairingSystem::None) << answer;
    }
}

class SlotSwitchTest : public MainDeskTest {
protected:
    void SetUp() override { desk.putFile("SLOTSEL.TNX", formatSlotSelection({3, 1})); }
    int activeSlot() { return readSlotSelection(desk.files()).activeSlot; }
};

TEST_F(SlotSwitchTest, CtAndASlotNumberSwitch) {
    struct Case {
        std::string typed;
        int active;
    };
    for (const Case& c : {Case{"CT3", 3}, {"ct2", 2}, {"cT2", 2}, {"CT4", 1}, {"CT0", 1}, {"XY3", 1}}) {
        desk.putFile("SLOTSEL.TNX", formatSlotSelection({3, 1}));
        run(tournament(Phase::Unpaired, 1), {c.typed});
        EXPECT_EQ(activeSlot(), c.active) << c.typed;
    }
}

TEST_F(SlotSwitchTest, WithOneSlotInUseCtIsAnItem) {
    desk.putFile("SLOTSEL.TNX", formatSlotSelection({1, 1}));
    run(tournament(Phase::Unpaired, 1), {"CT2"});
    EXPECT_EQ(activeSlot(), 1);
}

TEST_F(SlotSwitchTest, ASlotLackingItsFilesIsRefusedAndTheOldSlotStays) {
    for (const std::string base : {"STEUER.TN3", "TEXTE.TN3"}) {
        desk.setControl(tournament(Phase::Unpaired, 0), 3);
        desk.files().remove(base);
        const Ending ending = run(tournament(Phase::Unpaired, 1), {"CT3", ""});
        EXPECT_EQ(ending.successor, Program::None);
        EXPECT_EQ(activeSlot(), 1);
        EXPECT_NE(screen().find("A file or program that is needed is missing. " + base), std::string::npos);
        EXPECT_EQ(desk.console.linesLeft(), 0U);
    }
}

// The fixture's keyboard, at which the folder changes behind MAINDESK's back (a second
// terminal, a file manager) just before the first line is typed.
class ChangingConsole final : public Console {
public:
    ChangingConsole(Console& keyboard, std::function<void()> change)
        : keyboard_(keyboard), change_(std::move(change)) {}
    void write(std::string_view text) override { keyboard_.write(text); }
    void clear() override { keyboard_.clear(); }
    void moveTo(int row, int column) override { keyboard_.moveTo(row, column); }
    std::optional<std::string> readLine() override {
        if (change_) {
            std::exchange(change_, nullptr)();
        }
        return keyboard_.readLine();
    }

private:
    Console& keyboard_;
    std::function<void()> change_;
};

TEST_F(SlotSwitchTest, TheSwitchLooksAtTheFolderAsItIsNow) {
    struct Case {
        bool removedSince;
        int active;
    };
    const auto control = desk.root / "STEUER.TN3";
    for (const Case& c : {Case{true, 1}, {false, 3}}) {
        desk.putFile("SLOTSEL.TNX", formatSlotSelection({3, 1}));
        desk.setControl(tournament(Phase::Unpaired, 1));
        desk.setControl(tournament(Phase::Unpaired, 0), 3);
        const std::string kept = desk.file("STEUER.TN3");
        if (!c.removedSince) {
            std::filesystem::remove(control);  // and back before the switch
        }
        ChangingConsole keyboard(desk.console, [&] {
            if (c.removedSince) {
                std::filesystem::remove(control);
            } else {
                std::ofstream(control, std::ios::binary) << kept;
            }
        });
        for (const std::string line : {"CT3", "", "Q"}) {
            desk.console.type(line);
        }
        const std::size_t seenBefore = screen().size();
        Desk changing(keyboard, desk.printer, desk.files(), desk.launcher);
        (void)runUnderTrap(control::mainDeskProgram(), changing);
        const std::string seen = screen().substr(seenBefore);
        EXPECT_EQ(activeSlot(), c.active) << c.removedSince;
        EXPECT_EQ(seen.find("is missing. STEUER.TN3") != std::string::npos, c.removedSince) << seen;
        std::ofstream(control, std::ios::binary) << kept;
    }
}

// A step left half done whose program stops on a damaged file must not hold every slot:
// MAINDESK names the file and its slot, CT goes to another slot and the quit key ends, where
// it used to start the failing program at every start. Enter reads the slot again: with the
// file still damaged the notice comes back, and only once it is mended is the program
// started, so that it does not end at the shell on the same file.
TEST(HalfDoneStepTest, AStepThatStopsOnADamagedFileLocksOutNoOtherSlot) {
    struct Case {
        std::string mark;
        ProgramEntry (*finisher)();
        Program program;
        std::string damaged;
    };
    struct Answer {
        std::vector<std::string> typed;
        bool mendedAtFirstLine;
        Program started;
        int active;
        bool quitsAtNotice;
    };
    for (const Case& c : {Case{"REBUILD.TN1", scoring::deriveProgram, Program::Derive, "BASIS26.TN1"},
                          {"REORDER.TN1", prepare::boardOrderProgram, Program::BoardSeq, "BASIS18.TN1"}}) {
        for (const Answer& a : {Answer{{"", "Q"}, false, Program::None, 1, true},
                                {{""}, true, c.program, 1, false},
                                {{"CT2", "Q"}, false, Program::None, 2, false},
                                {{"Q"}, false, Program::None, 1, true}}) {
            DeskFixture desk;
            desk.putFile("SLOTSEL.TNX", formatSlotSelection({3, 1}));
            Slot slot = desk.slot();
            testing::writeTournament(slot, testing::smallPostedTournament());
            const std::string sound = desk.file(c.damaged);
            desk.putFile(c.mark, "");
            desk.putFile(c.damaged, " x \r\n");
            // The program that stops shows why and hands over to the main menu's notice.
            ASSERT_EQ(desk.run(c.finisher(), {}).successor, Program::MainDesk) << c.damaged;
            EXPECT_NE(desk.console.screen().find(c.damaged), std::string::npos) << desk.console.screen();
            ChangingConsole keyboard(desk.console, [&] {
                if (a.mendedAtFirstLine) {
                    std::ofstream(desk.root / c.damaged, std::ios::binary) << sound;
                }
            });
            for (const std::string& line : a.typed) {
                desk.console.type(line);
            }
            const std::size_t seenBefore = desk.console.transcript().size();
            Desk changing(keyboard, desk.printer, desk.files(), desk.launcher);
            const Ending ending = runUnderTrap(control::mainDeskProgram(), changing);
            const std::string seen = desk.console.transcript().substr(seenBefore);
            const std::string where = c.mark + " " + a.typed.front() + (a.mendedAtFirstLine ? " mended" : "");
            EXPECT_EQ(ending.successor, a.started) << where;
            EXPECT_EQ(readSlotSelection(desk.files()).activeSlot, a.active) << where;
            EXPECT_EQ(desk.console.linesLeft(), 0U) << where;
            EXPECT_NE(seen.find(c.damaged), std::string::npos) << seen;
            const auto notice = seen.rfind("Slot  1 cannot be opened");
            ASSERT_NE(notice, std::string::npos) << where << "\n" << seen;
            if (a.quitsAtNotice) {
                EXPECT_NE(seen.find("<Q> = quit   Q\n", notice), std::string::npos) << where << "\n" << seen;
            }
        }
    }
}

// A slot switched to whose half-done step would stop on a file is damaged like any other:
// the switch is refused with the file named and the active slot kept, rather than recorded
// and the step's program started, only to end at the shell and leave every later start in
// that slot.
TEST_F(SlotSwitchTest, ASlotWhoseHalfDoneStepCannotBeFinishedIsRefused) {
    struct Case {
        std::string mark;
        std::string damaged;
        std::size_t keptBytes;
        std::string error;
    };
    for (const Case& c : {Case{"REBUILD.TN2", "PLAYERS.TN2", 300, " 62 PLAYERS.TN2"},
                          {"REBUILD.TN2", "BASIS26.TN2", 0, "BASIS26.TN2"},
                          {"REORDER.TN2", "BASIS18.TN2", 5, "BASIS18.TN2"},
                          {"REORDER.TN2", "PAIRS.TN2", 11, " 62 PAIRS.TN2"}}) {
        DeskFixture fresh;
        fresh.putFile("SLOTSEL.TNX", formatSlotSelection({3, 1}));
        fresh.setControl(tournament(Phase::Unpaired, 1));
        Slot target = fresh.slot(2);
        testing::writeTournament(target, testing::smallPostedTournament());
        fresh.putFile(c.mark, "");
        fresh.putFile(c.damaged, fresh.file(c.damaged).substr(0, c.keptBytes));
        const auto before = fresh.allFiles();
        const Ending ending = fresh.run(control::mainDeskProgram(), {"CT2", "", "Q"});
        const std::string seen = fresh.console.transcript();
        EXPECT_EQ(ending.successor, Program::None) << c.damaged;
        EXPECT_EQ(readSlotSelection(fresh.files()).activeSlot, 1) << c.damaged;
        EXPECT_NE(seen.find("Slot  2 cannot be opened"), std::string::npos) << seen;
        EXPECT_NE(seen.find(c.error), std::string::npos) << seen;
        auto after = fresh.allFiles();
        for (const auto& [name, content] : before) {
            if (name.ends_with(".TN2")) {
                EXPECT_EQ(after[name], content) << c.damaged << " " << name;
            }
        }
    }
}

// A slot selection that cannot be read must not end every start: the notice names the file,
// Enter opens slot 1, CT another slot and the quit key ends. Only opening a slot writes the
// file, whole (all five slots in use, as SETUP writes it); a folder in its place, which the
// suite does not remove, is named when it is to be written.
TEST(SlotSelectionTest, ASelectionThatCannotBeReadOpensSlotOneAtItsNotice) {
    struct Damage {
        std::string kind;
        std::function<void(DeskFixture&)> apply;
        std::string error;
    };
    const auto put = [](const std::string& content) {
        return [content](DeskFixture& d) { d.putFile("SLOTSEL.TNX", content); };
    };
    const std::vector<Damage> damages = {
        {"missing", [](DeskFixture& d) { d.files().remove("SLOTSEL.TNX"); }, " 53 SLOTSEL.TNX"},
        {"other bytes", put("xx\r\n"), " 13 SLOTSEL.TNX: names no valid slot"},
        {"emptied", put(""), " 13 SLOTSEL.TNX"},
        {"cut", put(" 3 "), " 13 SLOTSEL.TNX"},
        {"a folder",
         [](DeskFixture& d) {
             d.files().remove("SLOTSEL.TNX");
             std::filesystem::create_directory(d.root / "SLOTSEL.TNX");
         },
         " 75 SLOTSEL.TNX: cannot be read"},
    };
    struct Road {
        std::vector<std::string> typed;
        int opened;  // 0: none, the run quits at the notice
    };
    for (const Damage& damage : damages) {
        for (const Road& road : {Road{{"", "Q"}, 1}, {{"ct3", "Q"}, 3}, {{"Q"}, 0}}) {
            DeskFixture desk;
            desk.setControl(tournament(Phase::Unpaired, 1, 7, 12), 3);
            damage.apply(desk);
            desk.files().rescan();
            const auto before = desk.allFiles();
            const Ending ending = desk.run(control::mainDeskProgram(), road.typed);
            const std::string seen = desk.console.transcript();
            const std::string where = damage.kind + " " + road.typed.front();
            ASSERT_NE(seen.find(damage.error), std::string::npos) << where << "\n" << seen;
            EXPECT_NE(seen.find("The slot to open cannot be read"), std::string::npos) << where;
            const bool writable = damage.kind != "a folder";
            EXPECT_EQ(desk.console.linesLeft(), writable || road.opened == 0 ? 0U : 1U) << where;
            if (road.opened == 0) {
                EXPECT_EQ(ending.exitStatus, 0) << where;
                EXPECT_TRUE(desk.allFiles() == before) << where;
            } else if (!writable) {
                EXPECT_NE(ending.exitStatus, 0) << where;
                EXPECT_NE(seen.find(" 61 SLOTSEL.TNX"), std::string::npos) << where << "\n" << seen;
            } else {
                EXPECT_EQ(ending.exitStatus, 0) << where;
                const SlotSelection written = readSlotSelection(desk.files());
                EXPECT_EQ(written.slotsInUse, slotCount) << where;
                EXPECT_EQ(written.activeSlot, road.opened) << where;
                EXPECT_NE(seen.find(road.opened == 1 ? "No players have been entered yet." : "Pair the next round"),
                          std::string::npos)
                    << where << "\n"
                    << seen;
            }
        }
    }
}

// What the main menu reads of a slot, damaged: the control record cut short, title lines
// without their second line, and the mark of a step left half done that cannot be read.
struct SlotDamage {
    std::string file;
    std::function<void(DeskFixture&)> apply;
    std::string error;  // the error line that must name the file
};

std::vector<SlotDamage> slotDamages() {
    return {
        {"STEUER.TN2", [](DeskFixture& d) { d.putFile("STEUER.TN2", d.file("STEUER.TN2").substr(0, 100)); },
         " 62 STEUER.TN2: holds fewer than 41 values"},
        {"TEXTE.TN2", [](DeskFixture& d) { d.putFile("TEXTE.TN2", "/Spring Open\r\n"); },
         " 62 TEXTE.TN2: holds fewer than 2 title lines"},
        {"REBUILD.TN2", [](DeskFixture& d) { std::filesystem::create_directory(d.root / "REBUILD.TN2"); },
         " 75 REBUILD.TN2: cannot be read"},
    };
}

// A slot that cannot be read must not shut the director out of the others: CT to it is
// refused with the file named and the active slot kept, and a start with it active shows
// the file and its slot, where Enter reads the slot again (and opens it once the file is
// mended), CT goes to another slot and the quit key ends. No road may touch what the
// damaged slot holds.
TEST(DamagedSlotTest, ADamagedSlotIsRefusedAndHoldsNoOtherSlot) {
    struct Road {
        int activeAtStart;
        std::vector<std::string> typed;
        std::size_t notices;
        bool mendedAtFirstLine;
        int activeAtEnd;
    };
    const std::vector<Road> roads = {
        {1, {"CT2", "", "Q"}, 1, false, 1}, {2, {"", "CT1", "Q"}, 2, false, 1}, {2, {"", "Q"}, 1, true, 2}};
    for (const SlotDamage& damage : slotDamages()) {
        for (const Road& road : roads) {
            DeskFixture desk;
            desk.putFile("SLOTSEL.TNX", formatSlotSelection({3, road.activeAtStart}));
            desk.setControl(tournament(Phase::Unpaired, 1));
            desk.setControl(tournament(Phase::Unpaired, 1), 2);
            const std::optional<std::string> sound = desk.files().read(damage.file);
            damage.apply(desk);
            const auto before = desk.allFiles();
            ChangingConsole keyboard(desk.console, [&] {
                if (road.mendedAtFirstLine) {
                    std::filesystem::remove_all(desk.root / damage.file);
                    if (sound) {
                        std::ofstream(desk.root / damage.file, std::ios::binary) << *sound;
                    }
                }
            });
            for (const std::string& line : road.typed) {
                desk.console.type(line);
            }
            Desk changing(keyboard, desk.printer, desk.files(), desk.launcher);
            const Ending ending = runUnderTrap(control::mainDeskProgram(), changing);
            const std::string seen = desk.console.transcript();
            const std::string where = damage.file + " from slot " + std::to_string(road.activeAtStart) +
                                      (road.mendedAtFirstLine ? ", mended" : "");
            EXPECT_EQ(ending.exitStatus, 0) << where << "\n" << seen;
            EXPECT_EQ(desk.console.linesLeft(), 0U) << where;
            EXPECT_EQ(readSlotSelection(desk.files()).activeSlot, road.activeAtEnd) << where;
            EXPECT_EQ(testing::occurrences(seen, "Slot  2 cannot be opened"), road.notices) << where;
            const auto named = seen.rfind(damage.error);
            ASSERT_NE(named, std::string::npos) << where << "\n" << seen;
            EXPECT_NE(seen.find("Pair the next round", named), std::string::npos) << where;
            if (road.mendedAtFirstLine) {
                continue;
            }
            auto after = desk.allFiles();
            for (const auto& [name, content] : before) {
                if (name.ends_with(".TN2")) {
                    EXPECT_EQ(after[name], content) << where << " " << name;
                }
            }
        }
    }
}

// A journal that does not read whole holds every slot, since a commit in any of them would
// write over it: the slot's notice names it, CT to another slot is refused with it named, the
// quit key ends, and nothing it names is touched. Once it is mended, Enter finishes its
// commit and opens the slot.
TEST(DamagedJournalTest, AJournalThatDoesNotReadWholeIsNamedAndLeftAsItIs) {
    for (const bool mended : {false, true}) {
        DeskFixture desk;
        desk.putFile("SLOTSEL.TNX", formatSlotSelection({3, 1}));
        desk.setControl(tournament(Phase::Unpaired, 1));
        desk.setControl(tournament(Phase::Unpaired, 1), 2);
        const std::string paired = formatControlRecord(tournament(Phase::Paired, 1));
        const std::string whole = "put STEUER.TN1 " + stagedMark(paired) + "\n";
        std::ofstream(desk.root / "STEUER.TN1~", std::ios::binary) << paired;
        std::ofstream(desk.root / "COMMIT.TNX", std::ios::binary) << whole.substr(0, whole.size() - 4);
        const auto before = testing::filesIn(desk.root);
        ChangingConsole keyboard(desk.console, [&] {
            if (mended) {
                std::ofstream(desk.root / "COMMIT.TNX", std::ios::binary) << whole;
            }
        });
        for (const std::string& line :
             mended ? std::vector<std::string>{"", "Q"} : std::vector<std::string>{"CT2", "", "", "Q"}) {
            desk.console.type(line);
        }
        Desk changing(keyboard, desk.printer, desk.files(), desk.launcher);
        const Ending ending = runUnderTrap(control::mainDeskProgram(), changing);
        const std::string seen = desk.console.transcript();
        EXPECT_EQ(ending.exitStatus, 0) << mended;
        EXPECT_EQ(desk.console.linesLeft(), 0U) << mended;
        EXPECT_NE(seen.find("Slot  1 cannot be opened"), std::string::npos) << seen;
        EXPECT_NE(seen.find(" 13 COMMIT.TNX: line 1 is cut short"), std::string::npos) << seen;
        if (mended) {
            EXPECT_NE(seen.find("Round  2 is paired."), std::string::npos) << seen;
            EXPECT_FALSE(std::filesystem::exists(desk.root / "COMMIT.TNX"));
            EXPECT_FALSE(std::filesystem::exists(desk.root / "STEUER.TN1~"));
            continue;
        }
        EXPECT_NE(seen.find("Slot  2 cannot be opened"), std::string::npos) << seen;
        EXPECT_EQ(readSlotSelection(desk.files()).activeSlot, 1);
        EXPECT_TRUE(testing::filesIn(desk.root) == before);
    }
}

// A control record removed by hand from the active slot: the missing-file trap alone would
// start again in that slot at every Enter, so the slot's notice offers the others.
TEST_F(MainDeskTest, AMissingActiveSlotShowsItsNoticeWhereAnotherSlotCanBeChosen) {
    desk.putFile("SLOTSEL.TNX", formatSlotSelection({3, 1}));
    desk.setControl(tournament(Phase::Unpaired, 1), 2);
    desk.files().remove("STEUER.TN1");
    const Ending ending = desk.run(control::mainDeskProgram(), {"", "CT2", "Q", "never read"});
    const std::string seen = desk.console.transcript();
    EXPECT_EQ(ending.successor, Program::None);
    EXPECT_EQ(desk.console.linesLeft(), 1U);
    EXPECT_EQ(testing::occurrences(seen, "Slot  1 cannot be opened"), 2U) << seen;
    EXPECT_NE(seen.find(" 53 STEUER.TN1"), std::string::npos) << seen;
    EXPECT_EQ(readSlotSelection(desk.files()).activeSlot, 2);
}

TEST_F(MainDeskTest, AMissingProgramGivesTheNoticeAndTheMenuAgain) {
    desk.launcher.missing.insert(Program::RostEdit);
    run(tournament(Phase::Unpaired, 1), {"5", ""});
    EXPECT_NE(screen().find("A file or program that is needed is missing. ROSTEDIT"), std::string::npos);
    EXPECT_NE(screen().find("Pair the next round"), std::string::npos);
}

TEST_F(MainDeskTest, AHalfDoneStepIsFinishedFirst) {
    for (const auto& [mark, finisher] :
         {std::pair{"REBUILD.TN1", Program::Derive},       // histories without their values
          std::pair{"REORDER.TN1", Program::BoardSeq}}) {  // a pairing out of board order
        DeskFixture fresh;
        Slot slot = fresh.slot();
        testing::writeTournament(slot, testing::smallPostedTournament());
        fresh.putFile(mark, "");
        EXPECT_EQ(fresh.run(control::mainDeskProgram(), {"Q"}).successor, finisher) << mark;
    }
}

TEST_F(MainDeskTest, EndOfInputEndsWithoutALoop) {
    desk.setControl(tournament(Phase::Unpaired, 1));
    const Ending ending = desk.run(control::mainDeskProgram(), {"9"});
    EXPECT_EQ(ending.successor, Program::None);
    EXPECT_EQ(ending.exitStatus, 0);
}

}  // namespace
}  // namespace swiss
