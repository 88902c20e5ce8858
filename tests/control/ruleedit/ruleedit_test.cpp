#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/ruleedit/ruleedit.hpp"
#include "store/records/control_record.hpp"
#include "support/desk_fixture.hpp"

namespace swiss {
namespace {

using testing::hasLine;

// A fresh slot with some fields of its control record set, and RULEEDIT run on it.
class RuleEditRun {
public:
    explicit RuleEditRun(void (*prepare)(ControlRecord&) = nullptr) {
        ControlRecord record = desk.control();
        if (prepare != nullptr) {
            prepare(record);
        }
        desk.setControl(record);
    }
    // True when RULEEDIT handed back to the main desk, as it must after the typed lines.
    bool run(std::vector<std::string> typed) {
        const Ending ending = desk.run(control::ruleEditProgram(), std::move(typed));
        return ending.successor == Program::MainDesk &&
               desk.launcher.started == std::vector<Program>{Program::MainDesk};
    }
    testing::DeskFixture desk;
};

TEST(RuleEdit, TheTieBreakChoiceStoresOnlyOrdersItsRulesAllow) {
    struct Case {
        std::vector<std::string> choice;  // the three lists and the answer to "store?"
        int stored;
    };
    const std::vector<Case> cases = {
        {{"7", "Y"}, 7},                                  // a system that ranks alone takes no further codes
        {{"1", "12", "13", "Y"}, 13121},                  // the second code takes the hundreds digit too
        {{"2", "3", "0", "y"}, 32},                       // no third tie-break
        {{"2", "2", "3", "0", "Y"}, 32},                  // the primary's number in the second list asks again
        {{"2", "2.5", "3", "0", "Y"}, 32},                // 2.5 rounds to the primary's 2
        {{"1", "12", "12", "1", "13", "Y"}, 13121},       // the third list leaves out both
        {{"9", "0", "", "8", "Y"}, 8},                    // a primary outside 1..8 asks again
        {{"1", "14", "0", "1.6", "13.5", "0", "Y"}, 21},  // 1.6 rounds to a free 2
        {{"3", "4", "5", "x", "N", ""}, 71},              // no: the stored order again, and Enter leaves it
    };
    for (const Case& c : cases) {
        RuleEditRun edit;
        std::vector<std::string> typed = {"7", "1"};
        typed.insert(typed.end(), c.choice.begin(), c.choice.end());
        typed.emplace_back("0");
        EXPECT_TRUE(edit.run(typed)) << c.stored;
        EXPECT_EQ(edit.desk.control().tieBreaks, c.stored);
    }
}

TEST(RuleEdit, TheOfferToChangeTheOrderTakesOnlyOne) {
    RuleEditRun edit;
    ASSERT_TRUE(edit.run({"7", "2", "1.5", "", "0"}));
    EXPECT_EQ(edit.desk.control().tieBreaks, 71);
    EXPECT_FALSE(hasLine(edit.desk.console.transcript(), "First tie-break"));
}

TEST(RuleEdit, TheProvisionalPointsAreOfferedOnlyBeforeARoundIsPosted) {
    RuleEditRun before;
    ASSERT_TRUE(before.run({"8", "3", "2", "", "Y", "0"}));
    EXPECT_EQ(before.desk.control().ruleDigits, 1020);
    EXPECT_TRUE(hasLine(before.desk.console.transcript(), "Invalid input - please try again."));

    RuleEditRun after([](ControlRecord& r) { r.postedRounds = 1; });
    ASSERT_TRUE(after.run({"8", "7.6", "0"}));
    EXPECT_EQ(after.desk.control().ruleDigits, 1000);
    const std::string transcript = after.desk.console.transcript();
    EXPECT_FALSE(hasLine(transcript, "Points for pending games             8"));
    EXPECT_FALSE(hasLine(transcript, "Provisional points for pending games"));
}

TEST(RuleEdit, ProvisionalPointsAreStoredOnlyWhenConfirmed) {
    RuleEditRun edit([](ControlRecord& r) { r.ruleDigits = 1212; });
    ASSERT_TRUE(edit.run({"8", "0", "0", "N", "", "1", "?", "Y", "0"}));
    EXPECT_EQ(edit.desk.control().ruleDigits, 1211);
    const std::string transcript = edit.desk.console.transcript();
    EXPECT_TRUE(hasLine(transcript, "New points for Black:  no point"));
    EXPECT_TRUE(hasLine(transcript, "New points for White:  half point"));
}

std::string withoutCarriageReturns(std::string text) {
    std::erase(text, '\r');
    return text;
}

// The spare digit is saved even when kept: a record whose lines end in LF alone comes back
// with CR LF and the same values.
TEST(RuleEdit, TheSpareDigitIsSavedEvenWhenKept) {
    struct Case {
        int stored;
        std::vector<std::string> typed;
        int expected;
    };
    const std::vector<Case> cases = {
        {1021, {""}, 1021}, {1021, {"2"}, 1221}, {1999, {""}, 1999}, {0, {"1"}, 1100}, {1122, {"x", "0"}, 1022},
    };
    for (const Case& c : cases) {
        RuleEditRun edit;
        ControlRecord record = edit.desk.control();
        record.ruleDigits = c.stored;
        edit.desk.putFile("STEUER.TN1", withoutCarriageReturns(formatControlRecord(record)));
        std::vector<std::string> typed = {"5"};
        typed.insert(typed.end(), c.typed.begin(), c.typed.end());
        typed.emplace_back("0");
        EXPECT_TRUE(edit.run(typed)) << c.stored;
        record.ruleDigits = c.expected;
        EXPECT_EQ(edit.desk.file("STEUER.TN1"), formatControlRecord(record)) << c.stored;
    }
}

TEST(RuleEdit, TheSearchIntervalStaysWithinItsField) {
    struct Case {
        std::vector<std::string> typed;
        int stored;
    };
    const std::vector<Case> cases = {
        {{"0", "32001", "32000.4", "99999999999", "32000"}, 32000},
        {{"0.4", "-5", "1.5"}, 2},
        {{""}, 100},
    };
    for (const Case& c : cases) {
        RuleEditRun edit;
        std::vector<std::string> typed = {"6"};
        typed.insert(typed.end(), c.typed.begin(), c.typed.end());
        typed.emplace_back("0");
        EXPECT_TRUE(edit.run(typed)) << c.stored;
        EXPECT_EQ(edit.desk.control().promptInterval, c.stored);
    }
}

}  // namespace
}  // namespace swiss
