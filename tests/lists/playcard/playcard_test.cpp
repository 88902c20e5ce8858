/*
 * Runs the player card program on tournaments written to a fixture's slot and compares the
 * resulting screens with exact text. The tournament has to be in the slot before the run, because
 * the run itself is given nothing but the typed answers. The screens are then cut out of the
 * console transcript, at the moments when the question for the next player stood unanswered. Tests
 * that go through a table of cases take a fresh fixture for each, so no transcript mixes the
 * screens of two cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lists/playcard/playcard.hpp"
#include "store/records/control_record.hpp"
#include "support/desk_fixture.hpp"
#include "support/posted_tournament.hpp"

namespace swiss {
namespace {

using testing::DeskFixture;
using testing::PostedTournament;

class PlayCardTest : public ::testing::Test {
protected:
    void enter(const PostedTournament& tournament) {
        Slot slot = desk.slot();
        testing::writeTournament(slot, tournament);
    }

    Ending run(std::vector<std::string> typed) { return desk.run(lists::playCardProgram(), std::move(typed)); }

    // The screens at the moments the director was asked for the next player, before he
    // answered (an answer on the bottom row scrolls the screen).
    [[nodiscard]] std::vector<std::string> screensAsked() const { return asked(desk.console); }

    // Takes the console as an argument so that tests with a fixture of their own per case can use
    // it too. It cuts the transcript at each "----" line and keeps the pieces that end with the
    // open question. A piece where something follows the question is passed over.
    static std::vector<std::string> asked(const ScreenConsole& console) {
        // The added separator closes the last piece, which the loop would otherwise never reach.
        // If it only adds an empty piece, that one cannot end with the question and drops out.
        const std::string transcript = console.transcript() + "----\n";
        const std::string question = "Next player number:   (0 = main menu)\n";
        std::vector<std::string> screens;
        for (std::size_t start = 0, end = 0; (end = transcript.find("----\n", start)) != std::string::npos;
             start = end + 5) {
            const std::string screen = transcript.substr(start, end - start);
            if (screen.size() >= question.size() && screen.ends_with(question)) {
                screens.push_back(screen);
            }
        }
        return screens;
    }

    DeskFixture desk;
};

std::string rows(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) {
        all += line + "\n";
    }
    return all;
}

// Titles are centred on 80 columns: 17 characters leave 63, and half of that, rounded down, is 31
// spaces. Res. counts half points, so 1, 2, 2 add up to totals of 0.5, 1.5 and 2.5. The average
// comes from the ELO-FIDE column, not from Rating: (2250 + 1700 + 2380) / 3 = 2110.0. The bye is
// no game there, but the paired next opponent is one.
TEST_F(PlayCardTest, TheCardPinsItsLayout) {
    // Fritz Hahn: no federation, a club that is not entered, unrated, a title code beyond the
    // table; a draw, a game won without play, a bye, and the paired next round.
    enter(testing::smallPostedTournament());
    EXPECT_EQ(run({"7", "0"}).successor, Program::MainDesk);
    // Eleven card lines and eleven empty ones put the question on row 23, its usual place.
    const std::string expected = rows({std::string(31, ' ') + "Club Championship", std::string(34, ' ') + "Spring Open",
                                       "Number:  7  Name: Fritz Hahn           Fed:     Club:",
                                       "Nat.ID:104717 Code-FIDE:              Rating 1650        ELO-FIDE    0", "",
                                       "Round Col. Opp. Opponent             Fed. Nat.ID Rating  ELO-FIDE Res.  Total",
                                       "  1     B     3 Carl Dahl            GER  104713   2240   2250  FM  1     0.5",
                                       "  2           8 Hans Iden            GER  104718   1720   1700      2     1.5",
                                       "  3     B       (no opponent)                                       2     2.5",
                                       "  4     B     2 J\x94rg M\x81ller          AUT  204712   2360   2380  IM  ?",
                                       "Opponents' average rating (ELO = 0 ->2000): 2110.0 games: 3"}) +
                                 std::string(11, '\n') + "Next player number:   (0 = main menu)\n";
    EXPECT_EQ(screensAsked().at(0), expected);
}

TEST_F(PlayCardTest, APendingGameAndTheNextRoundOpponentShowTheirMarks) {
    enter(testing::smallPostedTournament());
    run({"4", "0"});
    const std::string card = screensAsked().at(0);
    EXPECT_NE(card.find("Number:  4  Name: Dora Eck             Fed:GER  Club:SV Rochade\n"
                        "Nat.ID:104714 Code-FIDE: 4600078      Rating 2120        ELO-FIDE 2100 WFM\n"),
              std::string::npos)
        << card;
    // The pending game shows (?) in place of a result, while the total beside it still stands at
    // 1.0.
    EXPECT_NE(card.find("  2    W      3 Carl Dahl            GER  104713   2240   2250  FM (?)    1.0\n"),
              std::string::npos);
    EXPECT_NE(card.find("  4    W      1 Anna Berg            GER  104711   2430   2450  GM  ?\n"), std::string::npos);
    // Three posted rounds and the paired one make four games, so the pending game counts towards
    // the average as well.
    EXPECT_NE(card.find("Opponents' average rating (ELO = 0 ->2000): 2050.0 games: 4"), std::string::npos);
}

TEST_F(PlayCardTest, WithoutAPairedRoundOnlyThePostedRoundsAreListed) {
    PostedTournament t = testing::smallPostedTournament();
    t.nextRound.clear();
    enter(t);
    run({"1", "0"});
    const std::string card = screensAsked().at(0);
    EXPECT_NE(card.find("  3    W      3 Carl Dahl"), std::string::npos);
    // The leading newline ties the search to the start of a line, where the round number stands; a
    // 4 elsewhere on the card must not match.
    EXPECT_EQ(card.find("\n  4 "), std::string::npos);
    EXPECT_NE(card.find("games: 3\n"), std::string::npos);
}

// With 14 posted rounds the card has six lines of heading, 15 rounds and the average, 22 in all,
// so the question stays on row 23. One more round moves it to row 24. At 17 round lines the empty
// line above the table is given up, which keeps the question on row 24.
TEST_F(PlayCardTest, TheQuestionStandsBelowALongCard) {
    struct Case {
        int posted;
        int questionRow;
        bool emptyLineKept;
    };
    // 15 rounds and the next: 16 lines; 16 and the next, or all 17: the card needs row 23.
    for (const Case c : {Case{14, 23, true}, {15, 24, true}, {16, 24, false}, {17, 24, false}}) {
        DeskFixture fresh;
        Slot slot = fresh.slot();
        testing::writeTournament(slot, testing::longPostedTournament(c.posted));
        EXPECT_EQ(fresh.run(lists::playCardProgram(), {"1", "0"}).successor, Program::MainDesk);
        const std::string screen = asked(fresh.console).at(0);
        std::vector<std::string> shown;
        for (std::size_t start = 0, end = 0; (end = screen.find('\n', start)) != std::string::npos; start = end + 1) {
            shown.push_back(screen.substr(start, end - start));
        }
        ASSERT_EQ(shown.size(), static_cast<std::size_t>(c.questionRow)) << c.posted;
        EXPECT_EQ(shown[0], std::string(31, ' ') + "Open Championship") << c.posted;
        EXPECT_EQ(shown[4].empty(), c.emptyLineKept) << c.posted;
        // Rows count from 1 and the vector from 0, so the line just above the question has the
        // index questionRow - 2.
        EXPECT_EQ(shown[static_cast<std::size_t>(c.questionRow) - 2].substr(0, 25), "Opponents' average rating")
            << c.posted;
    }
}

// With 16 posted rounds the question is on row 24, where an answer scrolls the screen, so the card
// has to be drawn anew after a refusal. The three screens belong to the answers 1, 99 and 0.4.
// Once a card is up, 0.4 is refused and does not lead out.
TEST_F(PlayCardTest, ARefusedNumberOnTheBottomRowShowsTheCardAgainWhole) {
    enter(testing::longPostedTournament(16));
    run({"1", "99", "0.4", "0"});
    const auto screens = screensAsked();
    ASSERT_EQ(screens.size(), 3U);
    for (const std::string& screen : screens) {
        EXPECT_EQ(screen, screens.front()) << "the card stands as it was first shown";
    }
    EXPECT_TRUE(screens.front().starts_with(std::string(31, ' ') + "Open Championship\n"));
}

// Eight players: a number is judged as typed, and rounded only once it names a player.
TEST_F(PlayCardTest, AnswersAreJudgedBeforeTheyAreRounded) {
    struct Case {
        std::vector<std::string> typed;
        std::string lastCard;  // the number line of the last card shown, empty for none
    };
    const std::vector<Case> cases = {
        {{"0"}, ""},
        {{""}, ""},
        {{"0.4"}, ""},  // rounds to 0, the way out
        {{"-0.4", "0"}, ""},
        {{"8.4", "0"}, ""},
        {{"0.6", "0"}, "Number:  1 "},
        {{"-1", "8.6", "7.6", "0"}, "Number:  8 "},
        {{"2", "0.6", "0"}, "Number:  2 "},
        {{"2", "-0.4", "0"}, "Number:  2 "},
        {{"2", "8.4", "0"}, "Number:  2 "},
        {{"2", "x", "7.5", "0"}, "Number:  8 "},
        {{"2", "", "0"}, "Number:  2 "},  // only the first question takes Enter as the way out
    };
    for (const Case& c : cases) {
        DeskFixture fresh;
        Slot slot = fresh.slot();
        testing::writeTournament(slot, testing::smallPostedTournament());
        const Ending ending = fresh.run(lists::playCardProgram(), c.typed);
        EXPECT_EQ(ending.successor, Program::MainDesk) << c.typed.front() << " " << c.typed.back();
        // No line left over proves where the program stopped: a lone "0.4" ends it at once, while
        // "-0.4" is refused and needs the "0" after it.
        EXPECT_EQ(fresh.console.linesLeft(), 0U) << c.typed.front() << " " << c.typed.back();
        const std::string transcript = fresh.console.transcript();
        // The capital N keeps the search away from the question, which has "number:" in small
        // letters. Eleven characters reach just past a one-digit player number.
        const auto shown = transcript.rfind("Number: ");
        EXPECT_EQ(shown == std::string::npos ? "" : transcript.substr(shown, 11), c.lastCard)
            << c.typed.front() << " " << c.typed.back();
    }
}

}  // namespace
}  // namespace swiss
