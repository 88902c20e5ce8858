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

// Every question is asked again where it was asked: the refused answer goes, the rows it ran
// over are drawn again, the request stands on the row under the prompt or on the row the form
// gives it and goes once a line is taken; nothing scrolls.
TEST(DeskTest, ARefusedLineIsAskedForAgainInItsPlaceAndTheScreenAroundItStays) {
    enum class Way { Item, WholeLine, AsTyped, ItemTooLongForTheForm };
    struct Case {
        Way way;
        int row;
        std::string refused;
        bool formsRows;  // the form gives the message row 20 and draws its rows again
        std::string message;
    };
    const std::string comma = "?Type it again, without a comma";
    const std::string euro = "?Type it again: the character U+20AC cannot be stored";
    const std::string long100 = std::string(50, 'a') + "," + std::string(49, 'b');
    const std::vector<Case> cases = {
        {Way::Item, 4, "a,b", false, comma},
        {Way::WholeLine, 4, "Oslo \xe2\x82\xac", false, euro},
        {Way::AsTyped, 4, "\xd0\x96", false, "?Type it again: the character U+0416 cannot be stored"},
        {Way::AsTyped, 4, "A\xc0\x9b", false, "?Type it again: the bytes C0 9B form no character"},
        {Way::Item, 4, long100, true, comma},
        {Way::Item, 23, "a,b", false, comma},
        {Way::ItemTooLongForTheForm, 4, std::string(101, 'a'), true, "Too long"},
    };
    constexpr int formMessageRow = 20;
    for (const Case& c : cases) {
        for (const bool retyped : {false, true}) {
            DeskFixture fixture;
            fixture.console.type(c.refused);
            if (retyped) {
                fixture.console.type("ok");
            }
            Desk desk(fixture.console, fixture.printer, fixture.files(), fixture.launcher);
            const auto drawRow = [&desk, &c](int row) {
                desk.moveTo(row);
                desk.show(row == c.row + 1 ? "Next label" : (row == c.row + 2 ? "Below" : ""));
            };
            desk.clear();
            desk.show("Top");
            drawRow(c.row + 1);
            drawRow(c.row + 2);
            desk.moveTo(c.row, 5);
            const Retyping retyping = c.formsRows ? Retyping{formMessageRow, drawRow} : Retyping{};
            const int messageRow = c.formsRows ? formMessageRow : c.row + 1;
            try {
                std::string taken;
                switch (c.way) {
                    case Way::Item:
                        taken = desk.ask("Name: ", retyping);
                        break;
                    case Way::WholeLine:
                        taken = desk.askWholeLine("Name: ", retyping);
                        break;
                    case Way::AsTyped:
                        taken = desk.askLineAsTyped("Name: ");
                        break;
                    case Way::ItemTooLongForTheForm:
                        desk.refuseAnswer(desk.ask("Name: ", retyping).size() > 20 ? "Too long" : "", retyping);
                        taken = desk.ask("Name: ", retyping);
                        break;
                }
                EXPECT_EQ(taken, "ok");
            } catch (const EndOfInput&) {
                EXPECT_FALSE(retyped);
            }
            const std::string screen = fixture.console.screen();
            EXPECT_EQ(fixture.console.row(1), "Top") << c.refused << '\n' << screen;
            EXPECT_EQ(fixture.console.row(c.row), retyped ? "    Name: ok" : "    Name:") << c.refused << '\n'
                                                                                          << screen;
            EXPECT_EQ(fixture.console.row(messageRow), retyped ? "" : c.message) << c.refused << '\n' << screen;
            if (c.formsRows) {
                EXPECT_EQ(fixture.console.row(c.row + 1), "Next label") << c.refused << '\n' << screen;
                EXPECT_EQ(fixture.console.row(c.row + 2), "Below") << c.refused << '\n' << screen;
            }
        }
    }
}

// A cleared row is blank to its last column, so that nothing of what stood there is left.
TEST(DeskTest, AClearedRowIsBlankToColumnEighty) {
    DeskFixture fixture;
    Desk desk(fixture.console, fixture.printer, fixture.files(), fixture.launcher);
    desk.show(std::string(80, 'X'));
    desk.clearRow(1);
    EXPECT_EQ(fixture.console.row(1), "");
}

}  // namespace
}  // namespace swiss
