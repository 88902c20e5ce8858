#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/titledit/titledit.hpp"
#include "store/records/result_keys.hpp"
#include "store/records/title_lines.hpp"
#include "store/text/answers.hpp"
#include "support/desk_fixture.hpp"

namespace swiss {
namespace {

using testing::hasLine;

class TitlEditTest : public ::testing::Test {
protected:
    // Runs TITLEDIT with the typed lines; it must end by handing back to the main desk.
    void run(std::vector<std::string> typed) {
        const Ending ending = desk.run(control::titlEditProgram(), std::move(typed));
        EXPECT_EQ(ending.successor, Program::MainDesk);
        EXPECT_EQ(desk.launcher.started, std::vector<Program>{Program::MainDesk});
    }
    [[nodiscard]] TitleLines titles() { return readTitleLines(desk.slot()); }
    [[nodiscard]] ResultKeys keys() { return readResultKeys(desk.slot()); }

    testing::DeskFixture desk;
};

TEST_F(TitlEditTest, ATitleLineIsStoredCentredAndAnEmptyAnswerKeepsIt) {
    const std::string before = desk.file("TEXTE.TN1");
    run({"1.6", "Swiss Open, 2025", "\"Swiss Open, 2025\"", "1", "", "0"});
    TitleLines expected = parseTitleLines(before, "TEXTE.TN1");
    expected.setCentred(2, "Swiss Open, 2025");
    EXPECT_EQ(desk.file("TEXTE.TN1"), formatTitleLines(expected));
    EXPECT_TRUE(hasLine(desk.console.transcript(), "?Type it again, without a comma"));
}

TEST_F(TitlEditTest, ATitleBeyondSeventyNineCharactersIsAskedForAgain) {
    run({"2", std::string(80, 'x'), std::string(79, 'y'), "0"});
    // The refusal heads a cleared screen, and the request follows on the next line.
    EXPECT_NE(desk.console.transcript().find(
                  "----\nThe title has  80 characters, which is too long (at most 79).\nPresent title line:\n"),
              std::string::npos)
        << desk.console.transcript();
    EXPECT_EQ(titles().shown(2), std::string(79, 'y'));
}

TEST_F(TitlEditTest, EachItemChangesItsOwnResultKey) {
    run({"3", "W", "4", "D", "5", "B", "6", "P", "0"});
    EXPECT_EQ(keys().keys, (std::array<std::string, 4>{"W", "D", "B", "P"}));
}

// A refused key shows why and asks again (a key too long with an empty line between, the
// others without); an empty answer then leaves the keys as they were. The result screens
// read their own commands before any key, so a key that is one of them is refused too.
TEST_F(TitlEditTest, AKeyThatCannotServeIsRefusedWithItsReason) {
    const std::string reserved = "This key is reserved or already in use.";
    const std::string tooLong = "A key may have at most 3 characters.";
    // A typed answer gives these a meaning of its own on the pending games' screen.
    const std::string quoting = "A key may not hold a comma or a double quote.";
    const auto leaves = [](const std::string& key) {
        return "The key " + key + " leaves the result entry for the main menu.";
    };
    const auto cancels = [](const std::string& key) {
        return "The key " + key + " cancels all results typed for pending games.";
    };
    const auto board = [](const std::string& key) {
        return "The key " + key + " reads as a board number when results are typed.";
    };
    struct Case {
        std::string typed;
        std::string refusal;  // empty: taken
        std::string stored;   // the key afterwards
        ResultKey which = ResultKey::Draw;
    };
    // Blanks around a key are not read back, so a key is judged and kept without them.
    const std::vector<Case> cases = {
        {"FFx", reserved, "="},
        {"fF", reserved, "="},
        {"0-0", reserved, "="},
        {"1", reserved, "="},  // the White key
        {"zzz", cancels("zzz"), "="},
        {"ZZZ", cancels("ZZZ"), "="},
        {"\" \"", reserved, "="},
        {"1-0x", tooLong, "="},
        {"F", "", "F"},
        {"0-1", "", "0-1"},
        {"zZz", "", "zZz"},
        {"\" ff\"", reserved, "="},
        {"\"1 \"", reserved, "="},
        {"\" 0-0 \"", reserved, "="},
        {"\" d \"", "", "d"},
        {"\" 1-0\"", "", "1-0"},
        {"Q", leaves("Q"), "="},
        {"q", leaves("q"), "="},
        {"Qq", "", "Qq"},
        {"1 d", board("1 d"), "="},
        {"\"4 \"", board("4"), "="},
        {"4", board("4"), "1", ResultKey::WhiteWins},
        {"01", board("01"), "="},
        {"12", board("12"), "="},
        {"1d", "", "1d"},
        // The digits a win is written with may be keys; 1 is the White key from the start.
        {"1", "", "1", ResultKey::WhiteWins},
        {"0", "", "0", ResultKey::BlackWins},
        {"00", board("00"), "0", ResultKey::BlackWins},
        {"\"a,b\"", quoting, "="},
        {"a\"b", quoting, "="},
    };
    for (const Case& c : cases) {
        testing::DeskFixture fresh;
        const std::string item = std::to_string(static_cast<int>(c.which) + 3);
        const Ending ending = fresh.run(control::titlEditProgram(), {item, c.typed, "", "0"});
        EXPECT_EQ(ending.successor, Program::MainDesk) << c.typed;
        const ResultKeys stored = readResultKeys(fresh.slot());
        EXPECT_EQ(stored[c.which], c.stored) << c.typed;
        const std::string transcript = fresh.console.transcript();
        EXPECT_EQ(hasLine(transcript, reserved), c.refusal == reserved) << c.typed;
        EXPECT_EQ(hasLine(transcript, tooLong), c.refusal == tooLong) << c.typed;
        EXPECT_EQ(hasLine(transcript, quoting), c.refusal == quoting) << c.typed;
        EXPECT_EQ(transcript.find("\nThe key ") != std::string::npos, c.refusal.starts_with("The key ")) << c.typed;
        if (!c.refusal.empty()) {
            const std::string gap = c.refusal == tooLong ? "\n\n" : "\n";
            EXPECT_NE(transcript.find(c.refusal + gap + "Key for the result:"), std::string::npos) << c.typed;
        }
    }
}

// Title lines and keys typed with bytes that no keyboard sends are asked for again: a
// control byte in TEXTE would reach the head of every list, on the screen and the printer.
TEST_F(TitlEditTest, BytesThatFormNoStorableCharacterAreAskedForAgain) {
    for (const std::string& hostile : testing::hostileLines()) {
        testing::DeskFixture fresh;
        const std::vector<std::string> typed = {"1",     hostile, "Spring Open", "2",     hostile, "Group A", "3",
                                                hostile, "W",     "4",           hostile, "D",     "5",       hostile,
                                                "B",     "6",     hostile,       "P",     "0"};
        const Ending ending = fresh.run(control::titlEditProgram(), typed);
        EXPECT_EQ(ending.successor, Program::MainDesk) << hostile;
        const TitleLines stored = readTitleLines(fresh.slot());
        EXPECT_EQ(trimmedLine(stored.shown(1)), "Spring Open") << hostile;
        EXPECT_EQ(trimmedLine(stored.shown(2)), "Group A") << hostile;
        EXPECT_EQ(readResultKeys(fresh.slot()).keys, (std::array<std::string, 4>{"W", "D", "B", "P"})) << hostile;
        EXPECT_FALSE(testing::holdsControlByte(fresh.file("TEXTE.TN1"), "\r\n")) << hostile;
        EXPECT_FALSE(testing::holdsControlByte(fresh.file("EINGABE.TN1"), "\r\n")) << hostile;
    }
}

TEST_F(TitlEditTest, AnswersBeyondTheMenuDrawItAgain) {
    run({"9", "0.4", "x", "8.6", "-1", "0"});
    EXPECT_FALSE(hasLine(desk.console.transcript(), "Tie-break order"));
    EXPECT_TRUE(hasLine(desk.console.screen(), "Show the tie-break order              8"));
}

// What the settings display shows of a record, including one that holds codes no list
// names: those are shown without a name, never with a neighbour's.
TEST_F(TitlEditTest, TheSettingsDisplayNamesEachStoredCode) {
    struct Case {
        int settings, pairing, bye, rules;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {3,
         4,
         2,
         1210,
         {"Selected:  Standard settings", "Pairing system:  Top-down pairing system",
          "Colour counted for a bye:   White", "Spare points: one point", "Present points for White: half point",
          "Present points for Black: no point"}},
        {3, 0, 0, 1000, {"Pairing system:  none chosen yet", "Colour counted for a bye:   Black"}},
        {0,
         3,
         7,
         0,
         {"Selected:", "Pairing system:", "Colour counted for a bye:", "Spare points:",
          "Present points for White: no point"}},
        {9, -1, -1, 1999, {"Selected:", "Pairing system:", "Spare points:", "Present points for White:"}},
    };
    for (const Case& c : cases) {
        testing::DeskFixture fresh;
        ControlRecord record = fresh.control();
        record.settingsCode = c.settings;
        record.pairingSystem = static_cast<PairingSystem>(c.pairing);
        record.byeColour = c.bye;
        record.ruleDigits = c.rules;
        fresh.setControl(record);
        (void)fresh.run(control::titlEditProgram(), {"7", "", "0"});
        const std::string transcript = fresh.console.transcript();
        for (const std::string& line : c.lines) {
            EXPECT_TRUE(hasLine(transcript, line)) << c.rules << ": " << line;
        }
        EXPECT_EQ(fresh.control().ruleDigits, c.rules);
    }
}

TEST_F(TitlEditTest, TheTieBreakDisplayShowsTheOrderAsTheStandingsComputeIt) {
    struct Case {
        int code;
        std::vector<std::string> lines;
        bool endsAfterFirst;
    };
    const std::vector<Case> cases = {
        {13121,
         {"Selected:  First tie-break: Buchholz", "Selected:  Second tie-break: Opponents' cut Buchholz sum (adjusted)",
          "Selected:  Third tie-break: Number of wins"},
         false},
        {8, {"Selected:  First tie-break: Performance rating"}, true},
        {0,
         {"Selected:  First tie-break: Buchholz", "Selected:  Second tie-break: None",
          "Selected:  Third tie-break: None"},
         false},
    };
    for (const Case& c : cases) {
        testing::DeskFixture fresh;
        ControlRecord record = fresh.control();
        record.tieBreaks = c.code;
        fresh.setControl(record);
        (void)fresh.run(control::titlEditProgram(), {"8", "", "0"});
        const std::string transcript = fresh.console.transcript();
        for (const std::string& line : c.lines) {
            EXPECT_TRUE(hasLine(transcript, line)) << c.code << ": " << line;
        }
        EXPECT_EQ(transcript.find("Second tie-break") == std::string::npos, c.endsAfterFirst) << c.code;
    }
}

}  // namespace
}  // namespace swiss
