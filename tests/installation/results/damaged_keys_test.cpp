#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "control/slotwipe/slotwipe.hpp"
#include "control/titledit/titledit.hpp"
#include "installation/results/results.hpp"
#include "scoring/pending/pending.hpp"
#include "store/records/result_keys.hpp"
#include "support/desk_fixture.hpp"
#include "support/posted_tournament.hpp"

namespace swiss {
namespace {

using testing::DeskFixture;

const std::string keyFile = "EINGABE.TN1";
const std::string mendHint = "Store the result keys again: Administration 9, Title lines and result keys 6.";
const std::string shippedNotice = "The shipped keys 1, =, 0 and ? stand in their place until a key is stored.";
const std::string shipped = "1\r\n=\r\n0\r\n?\r\n";

// How the key file is spoilt, and what the director is told of it after the file's name.
struct Damage {
    std::string name;
    std::function<void(DeskFixture&)> spoil;
    std::string reason;
};

void removeKeys(DeskFixture& desk) {
    std::filesystem::remove(desk.root / keyFile);
}

void writeKeys(DeskFixture& desk, const std::string& content) {
    removeKeys(desk);
    desk.putFile(keyFile, content);
}

std::vector<Damage> damages() {
    return {
        {"missing", removeKeys, "file not found"},
        {"cut", [](DeskFixture& d) { writeKeys(d, "1\r\n=\r\n"); }, "holds fewer than 4 result keys"},
        {"emptied", [](DeskFixture& d) { writeKeys(d, ""); }, "holds fewer than 4 result keys"},
        {"other bytes",
         [](DeskFixture& d) {
             writeKeys(d, std::string("\x7f"
                                      "ELF\x02\x01\x01\0\0\0\n\n\n\n",
                                      14));
         },
         "the key for 1-0"},
        {"a folder",
         [](DeskFixture& d) {
             removeKeys(d);
             std::filesystem::create_directory(d.root / keyFile);
         },
         "cannot be read"},
        // A link to itself cannot be opened, whoever runs the test.
        {"unreadable",
         [](DeskFixture& d) {
             removeKeys(d);
             std::filesystem::create_symlink(keyFile, d.root / keyFile);
         },
         "cannot be read"},
        // Keys stored before the result screens kept these answers for themselves.
        {"a board number", [](DeskFixture& d) { writeKeys(d, "1\r\n2\r\n0\r\n?\r\n"); },
         "the key for 1/2, 2, reads as a board number"},
        {"the quit key", [](DeskFixture& d) { writeKeys(d, "1\r\n=\r\n0\r\nQ\r\n"); },
         "the key for pending, Q, leaves the results"},
        {"a comma", [](DeskFixture& d) { writeKeys(d, "a,b\r\n=\r\n0\r\n?\r\n"); },
         "the key for 1-0, a,b, holds a comma"},
        {"two alike", [](DeskFixture& d) { writeKeys(d, "1\r\n=\r\n=\r\n?\r\n"); }, "the key for 1/2, =, is another"},
    };
}

// Eight players, round 4 paired, a game of round 2 still pending; typed results and the
// pending games both wait for the keys.
void setUpTournament(DeskFixture& desk, OutputDevice device = OutputDevice::TextFile) {
    Slot slot = desk.slot();
    writeTournament(slot, testing::smallPostedTournament());
    ControlRecord control = desk.control();
    control.outputDevice = device;
    desk.setControl(control);
}

// Every name of the folder with what stands there: a file's content, or what else it is.
std::map<std::string, std::string> folderState(const std::filesystem::path& root) {
    std::map<std::string, std::string> state;
    for (const auto& entry : std::filesystem::directory_iterator(root)) {
        const std::string name = entry.path().filename().string();
        const auto type = entry.symlink_status().type();
        if (type == std::filesystem::file_type::regular) {
            std::ifstream in(entry.path(), std::ios::binary);
            state[name] = std::string(std::istreambuf_iterator<char>(in), {});
        } else {
            state[name] = "<not a file: " + std::to_string(static_cast<int>(type)) + ">";
        }
    }
    return state;
}

std::string whatDeskShows(const DeskFixture& desk) {
    return desk.console.transcript();
}

std::string failure(const std::string& name, const std::string& shown) {
    return name + "\n" + shown;
}

// The screens that type results refuse to start with keys they cannot trust, say which
// file and why, point to the one screen that mends it, and hand back to the main menu
// without touching a file.
TEST(DamagedResultKeys, TheResultScreensNameTheFileAndPointToTheKeyEditor) {
    const std::vector<std::pair<std::string, ProgramEntry>> screens = {
        {"results", installation::resultsProgram()},
        {"pending", scoring::pendingProgram()},
    };
    for (const Damage& damage : damages()) {
        for (const auto& [screen, program] : screens) {
            DeskFixture desk;
            setUpTournament(desk);
            damage.spoil(desk);
            desk.files().rescan();
            const auto before = folderState(desk.root);
            const Ending ending = desk.run(program, {""});
            const std::string shown = whatDeskShows(desk);
            const std::string name = damage.name + " on the " + screen + " screen";
            EXPECT_EQ(ending.successor, Program::MainDesk) << failure(name, shown);
            EXPECT_EQ(ending.exitStatus, 0) << name;
            EXPECT_NE(shown.find(keyFile + ": " + damage.reason), std::string::npos) << failure(name, shown);
            EXPECT_TRUE(testing::hasLine(shown, mendHint)) << failure(name, shown);
            EXPECT_EQ(folderState(desk.root), before) << name;
        }
    }
}

// The key editor opens with the shipped keys in place of the damaged ones and says once
// which file could not be read; nothing is written until a key is stored, and then all
// four are.
TEST(DamagedResultKeys, TheKeyEditorOpensWithTheShippedKeysAndStoresAllFour) {
    for (const Damage& damage : damages()) {
        if (damage.name == "a folder") {
            continue;  // no file can be stored in a folder's place: only its name helps there
        }
        DeskFixture desk;
        setUpTournament(desk);
        damage.spoil(desk);
        desk.files().rescan();
        const auto before = folderState(desk.root);
        Ending ending = desk.run(control::titlEditProgram(), {"", "9", "0"});
        std::string shown = whatDeskShows(desk);
        EXPECT_EQ(ending.successor, Program::MainDesk) << failure(damage.name, shown);
        EXPECT_EQ(folderState(desk.root), before) << damage.name;
        const auto told = shown.find(keyFile + ": " + damage.reason);
        EXPECT_NE(told, std::string::npos) << failure(damage.name, shown);
        EXPECT_EQ(shown.find(keyFile + ": ", told + 1), std::string::npos) << failure(damage.name, shown);
        EXPECT_TRUE(testing::hasLine(shown, shippedNotice)) << failure(damage.name, shown);

        ending = desk.run(control::titlEditProgram(), {"", "4", "d", "0"});
        shown = whatDeskShows(desk);
        EXPECT_EQ(ending.successor, Program::MainDesk) << failure(damage.name, shown);
        EXPECT_TRUE(testing::hasLine(shown, "Present key: =")) << failure(damage.name, shown);
        EXPECT_EQ(desk.file(keyFile), "1\r\nd\r\n0\r\n?\r\n") << damage.name;
    }
}

// A wipe goes ahead whatever the key file holds: the slot keeps the keys it had, or gets the
// shipped ones where they were missing or damaged. What cannot be opened at all is left as
// it stands, for the key editor (or the shell, for a folder) to mend.
TEST(DamagedResultKeys, AWipeNeverWaitsForTheKeyFile) {
    for (const Damage& damage : damages()) {
        DeskFixture desk;
        setUpTournament(desk);
        damage.spoil(desk);
        desk.files().rescan();
        const auto before = std::filesystem::symlink_status(desk.root / keyFile).type();
        const Ending ending = desk.run(control::slotWipeProgram(), {});
        const std::string shown = whatDeskShows(desk);
        EXPECT_EQ(ending.successor, Program::MainDesk) << failure(damage.name, shown);
        EXPECT_EQ(desk.control().playerCount, 0) << damage.name;
        if (damage.reason.starts_with("cannot be read")) {
            EXPECT_EQ(std::filesystem::symlink_status(desk.root / keyFile).type(), before) << damage.name;
            continue;
        }
        EXPECT_EQ(desk.file(keyFile), shipped) << damage.name;
    }
}

}  // namespace
}  // namespace swiss
