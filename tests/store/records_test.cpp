/*
 * Checks the layout of the tournament's files and how their readers treat damage. Records are
 * formatted to text or bytes, compared position by position and parsed back, so that a field
 * written to the wrong place shows even when writer and reader agree. Where a reader needs a slot,
 * a desk fixture supplies the files by name. Damaged, short and absent files must end in a
 * RunTimeError with the right code, and several tests also require the name of the file in it.
 * Tables of cases hold the limits, mostly as the last accepted value beside the first refused one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "store/dialogue/result_answers.hpp"
#include "store/platform/run_time_error.hpp"
#include "store/records/board_files.hpp"
#include "store/records/colour_table.hpp"
#include "store/records/control_record.hpp"
#include "store/records/player_files.hpp"
#include "store/records/print_parameters.hpp"
#include "store/records/result_keys.hpp"
#include "store/records/sequential.hpp"
#include "store/records/slot.hpp"
#include "store/records/standings_file.hpp"
#include "store/records/title_lines.hpp"
#include "store/text/numbers.hpp"
#include "support/desk_fixture.hpp"

namespace swiss {
namespace {

// Takes a plain function pointer, so only lambdas without captures can be passed. When nothing is
// thrown it returns IllegalFunctionCall, which therefore cannot serve as an expected error in
// these tests; exceptions of other types pass through.
ErrorCode errorOf(void (*read)()) {
    try {
        read();
    } catch (const RunTimeError& error) {
        return error.code();
    }
    return ErrorCode::IllegalFunctionCall;
}

TEST(ControlRecord, IsWrittenAsFortyOneNumberLinesAndReadBack) {
    ControlRecord record;
    record.phase = Phase::Paired;
    // The boards of round r stand at index r of the lines, after the phase at index 0, so round 3
    // is looked for in lines[3].
    record.setBoards(3, 12);
    record.clubCount = 4;
    record.postedRounds = 2;
    record.pairingSystem = PairingSystem::TopDown;
    record.tieBreaks = 13121;
    record.relaxation = 1;
    record.reserved40 = -7;
    const std::string text = formatControlRecord(record);
    const auto lines = textLines(text);
    ASSERT_EQ(lines.size(), 41U);
    EXPECT_EQ(lines[0], " 2 ");
    EXPECT_EQ(lines[3], " 12 ");
    EXPECT_EQ(lines[18], " 4 ");
    EXPECT_EQ(lines[30], " 13121 ");
    EXPECT_EQ(lines[40], "-7 ");
    // Comparing the text after a round trip covers all 41 values at once, including those not set
    // above.
    EXPECT_EQ(formatControlRecord(parseControlRecord(text, "STEUER.TN1")), text);
}

TEST(ControlRecord, AShortOrDamagedRecordIsAnErrorOfItsReader) {
    EXPECT_EQ(errorOf([] { (void)parseControlRecord(" 1 \r\n 0 \r\n", "STEUER.TN1"); }), ErrorCode::InputPastEnd);
    EXPECT_EQ(errorOf([] {
                  std::string text = formatControlRecord({});
                  // Only the first number is exchanged and its line end stays, so the record still
                  // has all its lines and the error can come from the value alone.
                  text.replace(0, 3, " x ");
                  (void)parseControlRecord(text, "STEUER.TN1");
              }),
              ErrorCode::DamagedValue);
    EXPECT_EQ(errorOf([] {
                  std::string text = formatControlRecord({});
                  // 40000 is a well-formed number but exceeds 32767, the largest that sixteen bits
                  // hold.
                  text.replace(0, 3, " 40000 ");
                  (void)parseControlRecord(text, "STEUER.TN1");
              }),
              ErrorCode::DamagedValue);
}

// A count outside what the tournament's tables can hold once sized a table of minus one
// players; it is damage of the record, reported with its file.
TEST(ControlRecord, ACountNoTableCanHaveIsADamagedValue) {
    struct Case {
        std::size_t line;
        long value;
        bool damaged;
    };
    // The line is an index from 0. Indexes 17 and 21 take up to 999 and index 23 up to 17, each
    // tested on both sides of its limit. Index 29 accepts -1, so the refusal of negative numbers
    // is not a rule for the whole record.
    const Case cases[] = {
        {1, -1, true},    {17, 1000, true},   {17, 999, false}, {18, -1, true},  {21, -1, true}, {21, 1000, true},
        {21, 999, false}, {22, -32768, true}, {23, 18, true},   {23, 17, false}, {24, -1, true}, {29, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "line " << c.line << " = " << c.value);
        // A record of zeros is accepted, so the one value set here decides the outcome.
        std::vector<long> values(ControlRecord::fieldCount, 0);
        values[c.line] = c.value;
        try {
            (void)parseControlRecord(numberLines(values), "STEUER.TN3");
            // Reached only when the parser returned; a case marked as damaged fails here if its
            // value was taken.
            EXPECT_FALSE(c.damaged);
        } catch (const RunTimeError& error) {
            EXPECT_TRUE(c.damaged);
            EXPECT_EQ(error.code(), ErrorCode::DamagedValue);
            EXPECT_EQ(error.file(), "STEUER.TN3");
        }
    }
}

// The round after the last is asked for when every round is posted.
TEST(ControlRecord, ARoundOutsideTheSeventeenHasNoBoards) {
    ControlRecord record;
    record.setBoards(maxRounds, 9);
    EXPECT_EQ(record.boardsOf(maxRounds), 9);
    EXPECT_EQ(record.boardsOf(maxRounds + 1), 0);
    EXPECT_EQ(record.boardsOf(0), 0);
    // Asking for a round outside the range gives 0, but storing one is an error, since there is no
    // line to put it in.
    EXPECT_EQ(errorOf([] { ControlRecord().setBoards(maxRounds + 1, 1); }), ErrorCode::SubscriptOutOfRange);
}

TEST(PlayerColumn, AValueBeyondSixteenBitsIsADamagedValueOfItsFile) {
    testing::DeskFixture desk;
    // The first value is good and the second would fit a 32-bit integer, so only a check against
    // sixteen bits refuses it.
    desk.putFile("BASIS28.TN1", " 1 \r\n 2147483647 \r\n");
    try {
        (void)readColumn(desk.slot(), Column::ColourDifference, 2);
        ADD_FAILURE() << "the value was taken";
    } catch (const RunTimeError& error) {
        EXPECT_EQ(error.code(), ErrorCode::DamagedValue);
        EXPECT_EQ(error.file(), "BASIS28.TN1");
    }
    // Both ends of the sixteen-bit range are themselves allowed.
    desk.putFile("BASIS28.TN1", "-32768 \r\n 32767 \r\n");
    EXPECT_EQ(readColumn(desk.slot(), Column::ColourDifference, 2), (std::vector<long>{-32768, 32767}));
}

TEST(ControlRecord, RuleDigitsAndTieBreakOrderDecodeAsStored) {
    const RuleDigits digits = RuleDigits::decode(1212);
    EXPECT_EQ(digits.spare, 2);
    EXPECT_EQ(digits.pendingWhite, 1);
    EXPECT_EQ(digits.pendingBlack, 2);
    EXPECT_EQ(digits.code(), 1212);
    // The code is third times 1000 plus second times 10 plus primary: 13000 + 120 + 1. The primary
    // has one digit and the second two, so a missing third leaves a short number such as 32 for 2
    // and 3.
    const TieBreakOrder order = TieBreakOrder::decode(13121);
    EXPECT_EQ(order.primary, 1);
    EXPECT_EQ(order.second, 12);
    EXPECT_EQ(order.third, 13);
    EXPECT_EQ((TieBreakOrder{2, 3, 0}.code()), 32);
}

TEST(ControlRecord, AnOrderTheRuleEditorNeverWroteIsComputedAsTheStandingsDoIt) {
    struct Case {
        int stored;
        TieBreakOrder computed;
    };
    // Read from the right: 5001 is primary 1, second 00 and third 5. 97 is primary 7 with a second
    // of 9, which is dropped. In 14501 the second and third are replaced by 1, while a stored 0 in
    // those places stays 0.
    const Case cases[] = {
        {0, {1, 0, 0}},       // never set: Buchholz alone
        {13081, {1, 8, 13}},  // as stored
        {5001, {1, 0, 5}},    // no second, but a third
        {97, {7, 0, 0}},      // a system that ranks alone drops what follows
        {9, {1, 0, 0}},       // a primary digit beyond 8
        {14501, {1, 1, 1}},   // second 50 and third 14 lie beyond the codes
    };
    for (const Case& c : cases) {
        const TieBreakOrder computed = TieBreakOrder::decode(c.stored).asComputed();
        EXPECT_EQ(computed.code(), c.computed.code()) << c.stored;
    }
}

TEST(SlotSelection, TheActiveSlotStandsInTheSecondPrintZone) {
    // The first item takes three columns and eleven blanks fill the zone, so the second item's
    // sign position is column 15, at index 14.
    const std::string line = formatSlotSelection({3, 3});
    EXPECT_EQ(line, " 3             3 \r\n");
    EXPECT_EQ(line.substr(14, 2), " 3");  // column 15 on
    // The reader does not depend on the columns: a comma separates the two numbers as well.
    const SlotSelection read = parseSlotSelection(" 5 , 2");
    EXPECT_EQ(read.slotsInUse, 5);
    EXPECT_EQ(read.activeSlot, 2);
    EXPECT_EQ(errorOf([] { (void)parseSlotSelection(" 5  9 "); }), ErrorCode::DamagedValue);
}

TEST(TitleLines, ATitleIsCentredInSeventyNineColumns) {
    struct Case {
        std::size_t length;
        std::size_t pad;
    };
    // The pad is half of what 79 columns leave, rounded down, and is put on both sides: (79 - 10)
    // / 2 gives 34, while a title of 78 gets none.
    for (const Case c : {Case{10, 34}, {79, 0}, {78, 0}, {77, 1}}) {
        TitleLines lines;
        lines.setCentred(1, std::string(c.length, 't'));
        // Titles are numbered from 1 but stored from index 0, and the slash in front is not
        // counted in the 79 columns.
        EXPECT_EQ(lines.stored[0],
                  "/" + std::string(c.pad, ' ') + std::string(c.length, 't') + std::string(c.pad, ' '));
    }
}

TEST(TitleLines, AreReadByWholeLinesSoACommaStaysInTheTitle) {
    const TitleLines lines = parseTitleLines("/  Open, 2026  \r\n/\r\n", "TEXTE.TN1");
    // The slash marks a stored line and is not shown; the blanks around the title are kept,
    // because they centre it.
    EXPECT_EQ(lines.shown(1), "  Open, 2026  ");
    EXPECT_EQ(lines.shown(2), "");
    EXPECT_EQ(formatTitleLines(lines), "/  Open, 2026  \r\n/\r\n");
    EXPECT_EQ(TitleLines::slotDefault("New", 2).stored[0], "/New  2");
}

// The one rule that the key editor and every reader of EINGABE apply: what a key may be.
TEST(ResultKeys, OneRuleSaysWhatMayBeAKey) {
    testing::DeskFixture desk;
    const ScreenTexts texts = ScreenTexts::load(desk.files());
    // One key per line, for White's win, the draw, Black's win and the pending game; blanks around
    // a key are dropped.
    const ResultKeys keys = parseResultKeys(" 1\r\n=\r\n0\r\n?\r\n", "EINGABE.TN1");
    EXPECT_EQ(keys[ResultKey::WhiteWins], "1");
    struct Case {
        const char* key;
        KeyRefusal refusal;
    };
    // Some keys break two rules, and the order of the checks shows in the answer: four control
    // characters are refused as such and not as too long. The letters FF are reserved at the start
    // in either case, but a single F is free. "1 d" reads as a board number and "1d" does not.
    for (const Case c : {Case{"FFx", KeyRefusal::Reserved},
                         {"fF", KeyRefusal::Reserved},
                         {"0-0", KeyRefusal::Reserved},
                         {" ", KeyRefusal::Blank},
                         {"0", KeyRefusal::Taken},   // Black's key already
                         {" = ", KeyRefusal::None},  // its own key again
                         {"F", KeyRefusal::None},
                         {"0-1", KeyRefusal::None},
                         {"1-0x", KeyRefusal::TooLong},
                         {"a,b", KeyRefusal::Quoting},
                         {"d\"", KeyRefusal::Quoting},
                         {"d\x7f", KeyRefusal::ControlCharacter},
                         {"\x01\x02\x03\x04", KeyRefusal::ControlCharacter},
                         {"q", KeyRefusal::Leaves},
                         {"ZZZ", KeyRefusal::CancelsPending},
                         {"2", KeyRefusal::ReadsAsBoard},
                         {"1 d", KeyRefusal::ReadsAsBoard},
                         {"1d", KeyRefusal::None}}) {
        // Every key is tried for the draw, which is why "=" is accepted as its own while "0" is
        // taken.
        EXPECT_EQ(keyRefusal(texts, keys, ResultKey::Draw, c.key), c.refusal) << c.key;
    }
}

TEST(PrintParameters, DefaultsAreOneCopyAndFiftyLinesExceptTheFirstParticipantLists) {
    const std::string file = formatPrintParameters(PrintParameters::defaults());
    const auto lines = textLines(file);
    ASSERT_EQ(lines.size(), 40U);
    // Eleven pairs of copies and lines; the seventh and eighth lists have 38 lines. The remaining
    // 18 of the 40 values are 0.
    const std::vector<std::string> expected = {" 1 ", " 50 ", " 1 ", " 50 ", " 1 ", " 50 ", " 1 ", " 50 ",
                                               " 1 ", " 50 ", " 1 ", " 50 ", " 1 ", " 38 ", " 1 ", " 38 ",
                                               " 1 ", " 50 ", " 1 ", " 50 ", " 1 ", " 50 "};
    for (std::size_t i = 0; i < 40; ++i) {
        EXPECT_EQ(lines[i], i < expected.size() ? expected[i] : " 0 ") << i;
    }
}

TEST(GameHistory, EntriesSpliceInWithoutTouchingMarkerOrStatus) {
    GameHistory history = GameHistory::fresh();
    EXPECT_EQ(history.entry(5).opponentNumber(), 0);
    history.setStatus('R');
    // The record is a marker, seventeen entries of six characters and the status: 1 + 102 + 1 =
    // 104. Entry 17 starts at index 97 and ends right before the status at 103, so an entry one
    // character too long would overwrite the R set before it.
    history.setEntry(17, RoundEntry::against('W', '+', 12));
    history.setEntry(1, {' ', '+', std::string(RoundEntry::byeOpponent)});
    EXPECT_EQ(history.record().size(), 104U);
    EXPECT_EQ(history.record().substr(97, 7), "W+ 12 R");
    EXPECT_EQ(history.record().substr(0, 7), "/ + FF ");
    // A bye gives opponent 0, just as an entry never filled does; the number alone does not tell
    // them apart.
    EXPECT_EQ(history.entry(1).opponentNumber(), 0);
    EXPECT_EQ(history.entry(17).opponentNumber(), 12);
}

TEST(RecordFile, IntegersAreLittleEndianAndGapsAreFilled) {
    RecordFile ratings(2, '\0');
    // Record 2 is written first, so the two bytes of record 1 must be filled in. 2330 is 0x091A
    // and is stored as 1A 09.
    ratings.setInteger(2, 2330);
    EXPECT_EQ(ratings.content(), std::string("\0\0\x1a\x09", 4));
    EXPECT_EQ(ratings.integer(2), 2330);
    ratings.setInteger(1, -1);
    EXPECT_EQ(ratings.integer(1), -1);
    // Reading past the end gives 0 and is no error.
    EXPECT_EQ(ratings.integer(9), 0);
}

TEST(BoardRecord, NumbersAreRightAlignedInThreeColumns) {
    const BoardRecord board{'N', 7, 123, "2FF "};
    // One character, two numbers of three columns and four more characters make 11. With no
    // separator between the numbers, 7 and 123 can be told apart only by their columns.
    EXPECT_EQ(board.text(), "N  7123" + std::string("2FF "));
    // Blank number columns read as 0.
    const BoardRecord read = BoardRecord::parse("/          ");
    EXPECT_EQ(read.white, 0);
    EXPECT_EQ(read.black, 0);
}

TEST(BoardRecord, ARoundIsReadAsFarAsTheControlRecordCountsItsBoards) {
    testing::DeskFixture desk;
    Slot slot = desk.slot();
    slot.replace(pairsFile.base, BoardRecord{'N', 1, 2, "    "}.text() + BoardRecord{'N', 3, 0, "    "}.text() +
                                     BoardRecord{'N', 5, 6, "    "}.text());
    ControlRecord control;
    // The file holds three boards but two are counted, so the third must not be returned.
    control.setBoards(maxRounds, 2);
    const auto boards = readBoards(slot, pairsFile, control, maxRounds);
    ASSERT_EQ(boards.size(), 2U);
    EXPECT_EQ(boards[1].white, 3);
    EXPECT_EQ(boards[1].black, 0);
    // Round 0 would be the phase and round 18 lies past the record: neither has boards.
    EXPECT_TRUE(readBoards(slot, pairsFile, control, 0).empty());
    EXPECT_TRUE(readBoards(slot, pairsFile, control, maxRounds + 1).empty());
}

// Boards past the end of the file would read as boards of no players, counted as played.
TEST(BoardRecord, ABoardFileWithFewerBoardsThanCountedIsAnErrorNamingIt) {
    testing::DeskFixture desk;
    Slot slot = desk.slot();
    ControlRecord control;
    control.setBoards(1, 4);
    const std::string fourBoards = BoardRecord{'N', 1, 2, "    "}.text() + BoardRecord{'N', 3, 4, "    "}.text() +
                                   BoardRecord{'N', 5, 6, "    "}.text() + BoardRecord{'N', 7, 0, "    "}.text();
    struct Case {
        std::optional<std::string> content;  // nullopt: no file
        ErrorCode error;
    };
    // Four boards of 11 characters make 44. Cutting at 22 leaves two whole boards, and cutting at
    // 43 leaves the last one a single character short, which must fail just the same.
    const std::vector<Case> cases = {
        {std::nullopt, ErrorCode::FileNotFound},
        {"", ErrorCode::InputPastEnd},
        {fourBoards.substr(0, 22), ErrorCode::InputPastEnd},
        {fourBoards.substr(0, 43), ErrorCode::InputPastEnd},
    };
    for (const Case& c : cases) {
        if (c.content) {
            slot.replace(scoresFile.base, *c.content);
        } else {
            // An absent file and an empty one are different errors, so the file has to be removed
            // and not merely emptied.
            desk.files().remove("SCORES.TN1");
        }
        try {
            (void)readBoards(slot, scoresFile, control, 1);
            ADD_FAILURE() << c.content.value_or("no file") << ": the boards were taken";
        } catch (const RunTimeError& error) {
            EXPECT_EQ(error.code(), c.error);
            EXPECT_EQ(error.file(), "SCORES.TN1");
        }
    }
    // Without boards the file is not needed, and a file may hold more than the round.
    desk.files().remove("SCORES.TN1");
    // A fresh control record counts no boards for the round, and the reader returns before it
    // misses the file.
    EXPECT_TRUE(readBoards(slot, scoresFile, ControlRecord{}, 1).empty());
    slot.replace(scoresFile.base, fourBoards + fourBoards);
    EXPECT_EQ(readBoards(slot, scoresFile, control, 1).size(), 4U);
}

TEST(ColourTable, HasOneHundredNinetySixLinesInItsFileOrder) {
    const std::string file = formatColourTable(ColourTable::standard());
    const auto lines = textLines(file);
    ASSERT_EQ(lines.size(), 196U);
    EXPECT_EQ(lines[0], " 13 ");
    EXPECT_EQ(lines[3], " 13 ");
    EXPECT_EQ(lines[4], " 1 ");
    EXPECT_EQ(lines[195], " 2 ");
    // These two entries differ only in the last argument, so a lookup that ignored or misplaced it
    // would fail one of them.
    EXPECT_EQ(ColourTable::standard().at(5, 1, 4), 0);
    EXPECT_EQ(ColourTable::standard().at(5, 1, 1), 10);
}

}  // namespace
}  // namespace swiss

namespace swiss {
namespace {

TEST(StandingsFile, RecordsAreFourteenLittleEndianBytes) {
    // The fields take 2, 8, 2 and 2 bytes. 513 is 0x0201 and shows the byte order as 01 02; 2.5 is
    // a double whose only nonzero bytes, 04 and 40, come last; -3 is stored in two's complement as
    // FD FF.
    const StandingsRecord record{513, 2.5, -3, 12};
    const std::string bytes = standingsRecordBytes(record);
    ASSERT_EQ(bytes.size(), StandingsRecord::length);
    // The length is given explicitly in these comparisons because some of the strings contain zero
    // bytes, at which a plain literal would end.
    EXPECT_EQ(bytes.substr(0, 2), std::string("\x01\x02", 2));
    EXPECT_EQ(bytes.substr(2, 8), std::string("\0\0\0\0\0\0\x04\x40", 8));
    EXPECT_EQ(bytes.substr(10, 4), std::string("\xfd\xff\x0c\0", 4));
    const StandingsRecord back = parseStandingsRecord(bytes);
    EXPECT_EQ(back.player, 513);
    EXPECT_EQ(back.first, 2.5);
    EXPECT_EQ(back.second, -3);
    EXPECT_EQ(back.third, 12);
}

}  // namespace
}  // namespace swiss
