#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "store/dialogue/desk.hpp"
#include "support/desk_fixture.hpp"

namespace swiss {
namespace {

using testing::DeskFixture;
using testing::hasLine;

// A typed line that cannot be stored is asked for again with what is in the way named, so
// that a director knows what to retype; keys that send control sequences are dropped.
TEST(DeskTest, ALineThatCannotBeStoredIsAskedForAgainNamingWhatIsInTheWay) {
    struct Case {
        std::string typed;
        std::string refusal;  // empty: taken as typed, less its control sequences
        std::string taken;
    };
    const std::vector<Case> cases = {
        {"A\xc0\x9bX", "?Type it again: the bytes C0 9B form no character", "ok"},
        {"\xe0\x80\x9b[7m", "?Type it again: the bytes E0 80 9B form no character", "ok"},
        {"Ann\xff", "?Type it again: the bytes FF form no character", "ok"},
        {"Ж", "?Type it again: the character U+0416 cannot be stored", "ok"},
        {"A\xc2\x9b"
         "7m",
         "?Type it again: the character U+009B cannot be stored", "ok"},
        {"\xf0\x9f\x98\x80", "?Type it again: the character U+1F600 cannot be stored", "ok"},
        {"a,b", "?Type it again, without a comma", "ok"},
        {"\x1b[7mAnn\x1b[0m", "", "Ann"},
        {"Ann\x1b\xc3\xa9", "", "Ann"},  // a key held with Alt is no text
        {"\xc3\xa9t\xc3\xa9", "", "\x82t\x82"},
    };
    for (const Case& c : cases) {
        DeskFixture fixture;
        fixture.console.type(c.typed);
        fixture.console.type("ok");
        Desk desk(fixture.console, fixture.printer, fixture.files(), fixture.launcher);
        EXPECT_EQ(desk.ask("Name: "), c.taken) << c.typed;
        const std::string transcript = fixture.console.transcript();
        EXPECT_EQ(transcript.find("?Type it again") != std::string::npos, !c.refusal.empty()) << c.typed;
        if (!c.refusal.empty()) {
            EXPECT_TRUE(hasLine(transcript, c.refusal)) << c.typed << '\n' << transcript;
        }
    }
}

// A form reads a line once and asks again in its own place: the refusal stands on the row
// the form gives it, and the row under the prompt, where the form's next label is, is kept.
TEST(DeskTest, ALineReadOnceLeavesItsRefusalOnTheRowTheFormGivesIt) {
    struct Case {
        std::string typed;
        bool wholeLine;
        std::optional<std::string> taken;
        std::string refusal;
    };
    const std::vector<Case> cases = {
        {"a,b", false, std::nullopt, "?Type it again, without a comma"},
        {"a,b", true, "a,b", ""},
        {" Ann ", false, "Ann", ""},
        {"\xd0\x96", false, std::nullopt, "?Type it again: the character U+0416 cannot be stored"},
        {"\xd0\x96", true, std::nullopt, "?Type it again: the character U+0416 cannot be stored"},
        {"A\xc0\x9b", true, std::nullopt, "?Type it again: the bytes C0 9B form no character"},
    };
    constexpr int promptRow = 4;
    constexpr int messageRow = 17;
    for (const Case& c : cases) {
        DeskFixture fixture;
        fixture.console.type(c.typed);
        Desk desk(fixture.console, fixture.printer, fixture.files(), fixture.launcher);
        desk.moveTo(promptRow + 1);
        desk.show("Next label");
        desk.moveTo(messageRow);
        desk.show("An old message that is longer");
        desk.moveTo(promptRow);
        EXPECT_EQ(c.wholeLine ? desk.askWholeLineOnce("Name: ", messageRow) : desk.askOnce("Name: ", messageRow),
                  c.taken)
            << c.typed;
        EXPECT_EQ(fixture.console.row(promptRow + 1), "Next label") << c.typed;
        EXPECT_EQ(fixture.console.row(messageRow), c.taken ? "An old message that is longer" : c.refusal) << c.typed;
    }
}

}  // namespace
}  // namespace swiss
