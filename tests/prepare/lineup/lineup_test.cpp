/*
 * Checks how a round is prepared, first as a bare decision and then through the files it leaves
 * behind. The route test calls routeFor on control records built in memory. The other tests use
 * two fixtures, one before round 1 and one after round 2, whose SetUp fills a slot with player
 * files and a control record. A test then changes what it needs, runs lineupProgram on the desk
 * and reads the slot again, so changes must be stored before the run. The expected values depend
 * on the exact numbers in SetUp, and a change there moves them.
 */
#include "prepare/lineup/lineup.hpp"

#include <gtest/gtest.h>

#include "prepare/lineup/route.hpp"
#include "store/records/board_files.hpp"
#include "store/records/player_files.hpp"
#include "store/records/result_draft.hpp"
#include "store/text/numbers.hpp"
#include "support/desk_fixture.hpp"

namespace swiss::prepare {
namespace {

using testing::DeskFixture;

// The system comes as a plain number and is cast, so the table below can also hold numbers such as
// 3 and 6, for which nothing is prepared after round 3. Fields not set here keep the defaults of
// ControlRecord.
ControlRecord handedOver(int posted, HandOver handOver, int system, Phase phase = Phase::Unpaired) {
    ControlRecord control;
    control.postedRounds = posted;
    control.handOver = handOver;
    control.pairingSystem = static_cast<PairingSystem>(system);
    control.phase = phase;
    return control;
}

TEST(LineupRouteTest, PreparesAndHandsOverByRoundHandOverAndSystem) {
    struct Case {
        ControlRecord control;
        Preparation preparation;
        Program next;
    };
    // Before round 1 is paired, the starting list is prepared for each system listed, and the
    // hand-over and system choose only the next program. After posted rounds the system matters
    // for the preparation too: 5 gives seeker lists, while 0, 1 and 4 give the pairing order.
    // HandOver::Second prepares nothing there, even with system 5.
    const std::vector<Case> cases = {
        {handedOver(0, HandOver::Main, 5), Preparation::StartingList, Program::FirstRnd},
        {handedOver(0, HandOver::Main, 2), Preparation::StartingList, Program::FirstRnd},
        {handedOver(0, HandOver::Second, 1), Preparation::StartingList, Program::HandPair},
        {handedOver(0, HandOver::Third, 5), Preparation::StartingList, Program::SeekView},
        {handedOver(0, HandOver::Third, 4), Preparation::StartingList, Program::OrderPrt},
        // Round 1 is already paired: the editor works on the stored boards, so no renumbering.
        {handedOver(0, HandOver::Second, 1, Phase::Paired), Preparation::Nothing, Program::HandPair},
        {handedOver(0, HandOver::Second, 1, Phase::ResultsEntered), Preparation::Nothing, Program::HandPair},
        {handedOver(3, HandOver::Second, 5), Preparation::Nothing, Program::HandPair},
        {handedOver(3, HandOver::Main, 5), Preparation::SeekerLists, Program::SeekPair},
        {handedOver(3, HandOver::Third, 5), Preparation::SeekerLists, Program::SeekView},
        {handedOver(3, HandOver::Main, 1), Preparation::PairingOrder, Program::MedPair},
        {handedOver(3, HandOver::Main, 4), Preparation::PairingOrder, Program::TopPair},
        {handedOver(3, HandOver::Third, 4), Preparation::PairingOrder, Program::OrderPrt},
        {handedOver(3, HandOver::Main, 0), Preparation::PairingOrder, Program::MainDesk},
        {handedOver(3, HandOver::Third, 0), Preparation::PairingOrder, Program::OrderPrt},
        {handedOver(3, HandOver::Main, 3), Preparation::Nothing, Program::MainDesk},
        {handedOver(3, HandOver::Third, 6), Preparation::Nothing, Program::MainDesk},
    };
    for (const Case& c : cases) {
        const Route route = routeFor(c.control);
        // Names the failing row as posted rounds, hand-over and system, all as numbers, because
        // the compared values alone would not tell which row was wrong.
        const std::string label = std::to_string(c.control.postedRounds) + "/" +
                                  std::to_string(static_cast<int>(c.control.handOver)) + "/" +
                                  std::to_string(static_cast<int>(c.control.pairingSystem));
        EXPECT_EQ(route.preparation, c.preparation) << label;
        EXPECT_EQ(route.next, c.next) << label;
    }
}

// The position in the list gives the player number, starting at 1. Status 0 takes part and 1 does
// not; a club code may be negative, and the sign must survive renumbering.
struct Entrant {
    std::string name;
    long rating;
    int title;
    long club;
    long status;
};

// A slot of five entered players; Cleo does not take part.
class StartingListTest : public ::testing::Test {
protected:
    // Cleo has the highest rating but status 1, so a starting list that overlooked the status
    // would put her first. Abel and Bruno share rating and title, which leaves the name to decide
    // between them.
    void SetUp() override {
        const std::vector<Entrant> entrants = {{"Bruno", 1700, 1, 3, 0},
                                               {"Cleo", 2100, 1, 0, 1},
                                               {"Abel", 1700, 1, -2, 0},
                                               {"Dana", 1950, 4, 1, 0},
                                               {"Emil", 1200, 1, 0, 0}};
        RecordFile names(namesFile.length, namesFile.filler);
        RecordFile titles(titlesFile.length, titlesFile.filler);
        RecordFile ratings(ratingsFile.length, ratingsFile.filler);
        RecordFile federations(federationsFile.length, federationsFile.filler);
        std::vector<long> national;
        std::vector<long> clubs;
        std::vector<long> status;
        for (std::size_t i = 0; i < entrants.size(); ++i) {
            const Entrant& e = entrants[i];
            const int p = static_cast<int>(i) + 1;
            names.set(p, e.name);
            titles.setInteger(p, static_cast<std::int16_t>(e.title));
            // Kept 5 above the national rating, so that a test can tell this file from the
            // NationalRating column: Dana has 1955 here and 1950 there.
            ratings.setInteger(p, static_cast<std::int16_t>(e.rating + 5));
            federations.set(p, e.name.substr(0, 3));
            national.push_back(e.rating);
            clubs.push_back(e.club);
            status.push_back(e.status);
        }
        // This record of the ratings file belongs to no player. It must keep its 5 when the player
        // records around it are renumbered.
        ratings.setInteger(lowCounterRecord, 5);
        Slot slot = desk.slot();
        writeRecordFile(slot, namesFile, names);
        writeRecordFile(slot, titlesFile, titles);
        writeRecordFile(slot, ratingsFile, ratings);
        writeRecordFile(slot, federationsFile, federations);
        // Identifiers and birth dates as the player entry leaves them for players without any.
        for (const RecordLayout& layout : {nationalIdsFile, internationalIdsFile, birthDatesFile}) {
            slot.replace(layout.base, std::string(entrants.size() * layout.length, emptyFieldFiller));
        }
        slot.replace(columnBase(Column::NationalRating), columnText(national));
        slot.replace(columnBase(Column::ClubCode), columnText(clubs));
        slot.replace(columnBase(Column::Status), columnText(status));
        ControlRecord control = desk.control();
        control.playerCount = 5;
        // Four of the five, since Cleo has status 1. The count has to agree with the Status column
        // written above.
        control.activePlayers = 4;
        control.handOver = HandOver::Main;
        control.pairingSystem = PairingSystem::Median;
        desk.setControl(control);
    }

    // Both helpers read the slot afresh at each call, so they show what the program stored. A name
    // comes back as the whole record, which is why the tests compare only its first letters.
    [[nodiscard]] std::vector<long> column(Column c, int count) { return readColumn(desk.slot(), c, count); }
    [[nodiscard]] std::string name(int p) { return readRecordFile(desk.slot(), namesFile).record(p); }

    DeskFixture desk;
};

TEST_F(StartingListTest, RenumbersEveryPlayerFileIntoTheStartingList) {
    const Ending ending = desk.run(lineupProgram(), {});
    EXPECT_EQ(ending.successor, Program::FirstRnd);
    // The round shown is the one being prepared: no posted rounds give round 1.
    EXPECT_EQ(desk.console.row(1), "Preparing round  1");

    // Dana, then Abel before Bruno on equal rating, then Emil; Cleo is dropped.
    EXPECT_EQ(column(Column::NationalRating, 4), (std::vector<long>{1950, 1700, 1700, 1200}));
    // Club codes travel with their players: Dana 1, Abel -2, Bruno 3, Emil 0.
    EXPECT_EQ(column(Column::ClubCode, 4), (std::vector<long>{1, -2, 3, 0}));
    EXPECT_EQ(name(1).substr(0, 4), "Dana");
    EXPECT_EQ(name(2).substr(0, 4), "Abel");
    const RecordFile ratings = readRecordFile(desk.slot(), ratingsFile);
    EXPECT_EQ(ratings.integer(1), 1955);
    EXPECT_EQ(ratings.integer(4), 1205);
    // Emil was number 5 and is now 4, so his 1205 stands in both records. Readers must go by
    // playerCount and not by the length of the file.
    EXPECT_EQ(ratings.integer(5), 1205) << "records past the new count keep what they held";
    EXPECT_EQ(ratings.integer(lowCounterRecord), 5);
    EXPECT_EQ(readRecordFile(desk.slot(), federationsFile).record(3), "Bru");

    const ControlRecord control = desk.control();
    EXPECT_EQ(control.playerCount, 4);
    EXPECT_EQ(control.activePlayers, 4);
    EXPECT_EQ(control.handOver, HandOver::None);
    // The new numbers already follow the ranking, so the pairing order is simply 1 to 4.
    EXPECT_EQ(column(Column::PairingOrder, 4), (std::vector<long>{1, 2, 3, 4}));
    // One zero for each of the four remaining players, with no line left for the old fifth number.
    EXPECT_EQ(desk.file("BASIS25.TN1"), " 0 \r\n 0 \r\n 0 \r\n 0 \r\n");
    EXPECT_EQ(desk.file("BASIS23.TN1"), " 0 \r\n 0 \r\n 0 \r\n 0 \r\n");
    const RecordFile histories = readRecordFile(desk.slot(), historiesFile);
    EXPECT_EQ(histories.count(), 4);
    EXPECT_EQ(histories.record(4), GameHistory::fresh().record());
}

// Results typed for a discarded pairing of round 1 follow their players into the new
// numbers (Bruno 1 becomes 3, Abel 3 becomes 2, Dana 4 becomes 1, Emil 5 becomes 4); the
// bye of Cleo, who no longer takes part, leaves with her.
TEST_F(StartingListTest, TypedResultsFollowTheirPlayersIntoTheStartingList) {
    // Bruno plays Dana, Abel plays Emil, and Cleo has the bye, written with 0 as the second
    // number.
    desk.putFile("RESDRAFT.TN1",
                 formatResultDraft({1, {{'N', 1, 4, "2   "}, {'N', 3, 5, "0FF "}, {'N', 2, 0, "2   "}}}));
    (void)desk.run(lineupProgram(), {});
    // The entries keep their order and their sides: 1 against 4 becomes 3 against 1 and stays
    // ahead of 3 against 5, now 2 against 4. They are not sorted by the new numbers.
    EXPECT_EQ(desk.file("RESDRAFT.TN1"), formatResultDraft({1, {{'N', 3, 1, "2   "}, {'N', 2, 4, "0FF "}}}));
}

// The manual pairing loads a discarded pairing of round 1 again, and the results typed for
// it are taken up board by board for the same two players: so its boards follow their
// players as the typed results do. An empty board and the records beyond the board count
// stay as they were.
TEST_F(StartingListTest, ADiscardedPairingFollowsItsPlayersIntoTheStartingList) {
    const std::string emptyBoard = "/" + std::string(10, ' ');
    const auto board = [](int white, int black) { return BoardRecord{'N', white, black, "    "}.text(); };
    RecordFile pairs(pairsFile.length, pairsFile.filler);
    for (const auto& [k, record] : {std::pair{1, board(1, 4)}, std::pair{2, board(3, 2)}, std::pair{3, emptyBoard},
                                    std::pair{4, board(5, 0)}, std::pair{5, board(1, 3)}}) {
        pairs.set(k, record);
    }
    Slot slot = desk.slot();
    writeRecordFile(slot, pairsFile, pairs);
    ControlRecord control = desk.control();
    // Four boards count although five records are written, which makes record 5 the one beyond the
    // count.
    control.setBoards(1, 4);
    desk.setControl(control);
    (void)desk.run(lineupProgram(), {});
    const RecordFile after = readRecordFile(desk.slot(), pairsFile);
    EXPECT_EQ(after.record(1), board(3, 1));
    // Abel's opponent was Cleo, who is dropped, so her side becomes 0 while the board itself stays
    // in its place. In the typed results, by contrast, her entry disappears altogether.
    EXPECT_EQ(after.record(2), board(2, 0));
    EXPECT_EQ(after.record(3), emptyBoard);
    EXPECT_EQ(after.record(4), board(4, 0));
    // Renumbering would have made this 3 against 2; the unchanged 1 against 3 shows that the
    // record was not touched.
    EXPECT_EQ(after.record(5), board(1, 3));
}

TEST_F(StartingListTest, NoDraftIsMadeWhereNoneWasTyped) {
    (void)desk.run(lineupProgram(), {});
    // The draft file must not come into being as a side effect of renumbering, not even as an
    // empty one.
    EXPECT_FALSE(desk.slot().has(resultDraftBase));
}

TEST_F(StartingListTest, EveryPlayerWithdrawnLeavesAnEmptyTournament) {
    // Overwrites the statuses from SetUp with five ones, so no player is left for the list. The
    // run must still go on to the usual next program.
    desk.slot().replace(columnBase(Column::Status), columnText(std::vector<long>(5, 1)));
    const Ending ending = desk.run(lineupProgram(), {});
    EXPECT_EQ(ending.successor, Program::FirstRnd);
    EXPECT_EQ(desk.control().playerCount, 0);
    EXPECT_EQ(desk.control().activePlayers, 0);
    for (const char* file : {"BASIS0.TN1", "BASIS18.TN1", "BASIS22.TN1", "BASIS23.TN1", "BASIS26.TN1"}) {
        // An empty text means that the file exists with nothing in it; an absent file would read
        // as "<missing>".
        EXPECT_EQ(desk.file(file), "") << file;
    }
}

TEST_F(StartingListTest, AShortColumnStopsItBeforeAnythingIsWritten) {
    // Two values for five players. The program has to notice this while reading, because a stop
    // halfway through writing would leave some files with new numbers and others with old ones.
    desk.slot().replace(columnBase(Column::Status), " 0 \r\n 0 \r\n");
    // Taken after the column is shortened and before the run, so that the comparison covers the
    // whole content of both files.
    const std::string names = desk.file("NAMEN.TN1");
    const std::string control = desk.file("STEUER.TN1");
    const Ending ending = desk.run(lineupProgram(), {});
    EXPECT_EQ(ending.exitStatus, 1);
    EXPECT_EQ(desk.file("NAMEN.TN1"), names);
    EXPECT_EQ(desk.file("STEUER.TN1"), control);
    EXPECT_EQ(desk.file("PLAYERS.TN1"), "<missing>");
}

TEST_F(StartingListTest, ManualPairingOfAPairedFirstRoundRenumbersNothing) {
    ControlRecord control = desk.control();
    // With HandOver::Second alone, round 1 would still get a starting list. The Paired phase is
    // what turns the preparation off, since stored boards already refer to the present numbers.
    control.phase = Phase::Paired;
    control.handOver = HandOver::Second;
    desk.setControl(control);
    const std::string names = desk.file("NAMEN.TN1");
    const Ending ending = desk.run(lineupProgram(), {});
    EXPECT_EQ(ending.successor, Program::HandPair);
    EXPECT_EQ(desk.file("NAMEN.TN1"), names);
    // The hand-over stays as it was, whereas making the starting list sets it to None.
    EXPECT_EQ(desk.control().handOver, HandOver::Second);
    EXPECT_EQ(desk.file("PLAYERS.TN1"), "<missing>");
}

// A tournament after round 2: scores and colours as the rebuild left them.
class LaterRoundTest : public ::testing::Test {
protected:
    // Player 4 does not take part and has the highest rating with the lowest score, so the tests
    // show where status and score outweigh the rating. Players 1 and 3 tie on score and are told
    // apart by rating or by opponents' rating, depending on the system.
    void SetUp() override {
        Slot slot = desk.slot();
        const auto put = [&](Column c, const std::vector<long>& values) {
            slot.replace(columnBase(c), columnText(values));
        };
        put(Column::PairingScore, {2, 4, 2, 0});
        put(Column::NationalRating, {1800, 1500, 1900, 2000});
        put(Column::OpponentsRating, {1600, 1700, 1500, 1800});
        put(Column::ColourDifference, {0, 0, -1, 1});
        put(Column::ColourRun, {-1, 1, -1, 1});
        put(Column::Status, {0, 0, 0, 1});
        // Four blank names of full length: the file needs a record for each player, but the names
        // can never decide an order here.
        slot.replace(namesFile.base, std::string(4 * namesFile.length, ' '));
        // Two bytes for each of the four players. The explicit length 8 is needed because the
        // literal contains zero bytes, and without it the string would end after the first byte.
        slot.replace(titlesFile.base, std::string("\1\0\1\0\1\0\1\0", 8));
        ControlRecord control = desk.control();
        control.playerCount = 4;
        control.activePlayers = 3;
        control.postedRounds = 2;
        control.handOver = HandOver::Main;
        desk.setControl(control);
    }
    // Reads, changes and stores the control record again, so the other fields from SetUp remain.
    // It must be called before the run.
    void useSystem(PairingSystem system) {
        ControlRecord control = desk.control();
        control.pairingSystem = system;
        desk.setControl(control);
    }
    DeskFixture desk;
};

TEST_F(LaterRoundTest, PairingOrderRanksEveryPlayerAndKeepsTheHandOver) {
    useSystem(PairingSystem::TopDown);
    const Ending ending = desk.run(lineupProgram(), {});
    EXPECT_EQ(ending.successor, Program::TopPair);
    EXPECT_EQ(desk.console.row(1), "Preparing round  3");
    // The column lists player numbers by rank, not a rank for each player. Player 2 leads with
    // score 4, then 3 comes before 1 on rating 1900 against 1800, and 4 is last with score 0.
    // Player 4 is ranked although he does not take part.
    EXPECT_EQ(readColumn(desk.slot(), Column::PairingOrder, 4), (std::vector<long>{2, 3, 1, 4}));
    EXPECT_EQ(desk.control().handOver, HandOver::Main);
}

TEST_F(LaterRoundTest, SeekerListsHoldTheirCountAndClearTheHandOver) {
    useSystem(PairingSystem::ColourSeeker);
    const Ending ending = desk.run(lineupProgram(), {});
    EXPECT_EQ(ending.successor, Program::SeekPair);
    // The first line is the count, then come the players due White. Players 3 and 1 both have
    // score 2, and 3 goes first with the lower opponents' rating, 1500 against 1600.
    EXPECT_EQ(desk.file("BASIS32.TN1"), " 2 \r\n 3 \r\n 1 \r\n");
    // Only player 2 is due Black: player 4 has the colour values for it but does not take part.
    EXPECT_EQ(desk.file("BASIS33.TN1"), " 1 \r\n 2 \r\n");
    EXPECT_EQ(desk.control().handOver, HandOver::None);
}

TEST_F(LaterRoundTest, AnEmptySeekerListIsItsCountAlone) {
    // With runs of 1 and differences of 0 nobody has a colour value below zero, so the White list
    // has no entries. It must still be written with its count, 0.
    desk.slot().replace(columnBase(Column::ColourRun), columnText(std::vector<long>{1, 1, 1, 1}));
    desk.slot().replace(columnBase(Column::ColourDifference), columnText(std::vector<long>{0, 0, 0, 0}));
    useSystem(PairingSystem::ColourSeeker);
    desk.run(lineupProgram(), {});
    EXPECT_EQ(desk.file("BASIS32.TN1"), " 0 \r\n");
}

}  // namespace
}  // namespace swiss::prepare
