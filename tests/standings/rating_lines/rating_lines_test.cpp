/*
 * Checks the figures behind a line of the rating report and the text made from them. An opponent's
 * rating is first limited against the player's own, then collected with the result, and the
 * collection yields average, points, games and whether the player is reported at all. The line
 * types only format such values.
 */
#include <gtest/gtest.h>

#include "standings/rating_lines/rated_games.hpp"
#include "standings/rating_lines/rating_lines.hpp"

namespace swiss::standings {
namespace {

// The limit works both ways around the player's own rating. Own rating 0 means unrated and must
// skip it, or 2400 would shrink to 350.
TEST(ThreeHundredFiftyPointRule, HoldsARatedPlayersOpponentsWithinReach) {
    struct Case {
        int own;
        int opponent;
        int counted;
    };
    const Case cases[] = {
        {2000, 2350, 2350},                                          // exactly 350 above counts as it is
        {2000, 2351, 2350},                                          // one more is held at 350
        {2000, 2400, 2350}, {2000, 1650, 1650}, {2000, 1600, 1650},  // below, likewise
        {0, 2400, 2400},                                             // an unrated player takes every rating as it is
    };
    for (const Case& c : cases) {
        EXPECT_EQ(countedRating(c.own, c.opponent), c.counted) << c.own << " against " << c.opponent;
    }
}

TEST(RatedGames, AverageTheCountedRatingsHalvesToEven) {
    // The second argument of add is the result in half points. Both ties are needed: 2100.5 goes
    // down and 2101.5 goes up, which neither plain rounding up nor cutting off would give.
    RatedGames even(2100);
    even.add(2100, 2);
    even.add(2101, 1);
    EXPECT_EQ(even.averageRating(), 2100);  // 2100.5
    RatedGames odd(2100);
    odd.add(2101, 0);
    odd.add(2102, 0);
    EXPECT_EQ(odd.averageRating(), 2102);  // 2101.5
    RatedGames held(1500);
    held.add(2400, 2);
    held.add(1500, 1);
    EXPECT_EQ(held.averageRating(), 1675);  // (1850 + 1500) / 2
    EXPECT_EQ(held.points(), 1.5F);
    EXPECT_EQ(held.games(), 2);
}

// The number of games decides, not the score: one loss is enough for the rated player, and two
// wins are not enough for the unrated one.
TEST(RatedGames, ARatedPlayerNeedsOneGameAndAnUnratedOneThree) {
    RatedGames rated(1800);
    EXPECT_FALSE(rated.reported());
    rated.add(1900, 0);
    EXPECT_TRUE(rated.reported());
    RatedGames unrated(0);
    unrated.add(1900, 2);
    unrated.add(1900, 2);
    EXPECT_FALSE(unrated.reported());
    unrated.add(1900, 2);
    EXPECT_TRUE(unrated.reported());
}

// A comma within a name would add a field and shift those after it; as a blank it also keeps the
// length, so the padded name stays in its columns.
TEST(RatingReportLines, FieldsAreJoinedByCommasAndACommaInsideOneIsABlank) {
    const RatingReportHeader header{"Berg, Ka", "Open, group A", "NOR", "01.12.26", 5};
    EXPECT_EQ(header.text(), "Berg  Ka,Open  group A,0,NOR,01.12.26, 0.0, 5,0000");
    RatingReportLine line;
    line.identifier = "10000370";
    line.name = "Berg, Anna";
    line.sex = 'f';
    line.federation = "NOR";
    line.birthDate = "22.03.10";
    line.points = 2.5F;
    line.games = 4;
    line.averageRating = 1987;
    EXPECT_EQ(line.text(), "10000370,Berg  Anna                      ,f,NOR,22.03.10, 2.5, 4,1987");
    line.points = 0.5F;
    line.games = 12;
    EXPECT_EQ(line.text(), "10000370,Berg  Anna                      ,f,NOR,22.03.10,  .5,12,1987");
}

}  // namespace
}  // namespace swiss::standings
