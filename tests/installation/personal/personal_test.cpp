/*
 * Feeds the player and club entry program a whole session of typed lines and checks what it leaves
 * in a tournament slot. The lines answer the questions strictly in turn, so one too many or too
 * few shifts those after it into the wrong fields. Results are read back from the stored files and
 * the control record rather than from the program's own objects, while the screen transcript
 * serves for messages. The program started afterwards tells whether the session saved anything:
 * Derive after a save, MainDesk when nothing changed. Tests that need an earlier state write its
 * files and counts first and run the program last.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "installation/personal/personal.hpp"
#include "installation/personal/roster.hpp"
#include "store/records/player_files.hpp"
#include "store/records/rebuild_mark.hpp"
#include "store/text/screen_texts.hpp"
#include "store/text/text_names.hpp"
#include "support/desk_fixture.hpp"

namespace swiss {
namespace {

using testing::DeskFixture;

// The questions of one form in their order: name, title, woman, FIDE rating, national rating,
// club, federation, FIDE identifier, national identifier, birth date. The tests index and pad
// forms by this order.
constexpr std::size_t formFields = 10;

// The typed lines of menu item 1 with one form per player (the fields after those given
// are left to Enter, unless a field was asked twice), the empty name that ends the entry
// and the 0 that leaves.
std::vector<std::string> newPlayers(const std::vector<std::vector<std::string>>& players) {
    std::vector<std::string> typed{"1"};
    for (auto fields : players) {
        // Padding counts lines, not questions. Anna Berg's 6 lines grow to 10, but a form with an
        // extra answer, such as the Y to a new club, must write out its later Enters itself, since
        // 11 lines are left as they are.
        fields.resize(std::max(fields.size(), formFields));
        typed.insert(typed.end(), fields.begin(), fields.end());
    }
    // The empty string stands where the next player's name is asked and so ends the entry; the 0
    // then answers the menu.
    typed.insert(typed.end(), {"", "0"});
    return typed;
}

// Reads the file anew at each call, so a result fetched before a run does not show what the run
// stored. A test that alters the records has to put the content back with putFile.
RecordFile records(DeskFixture& desk, const RecordLayout& layout) {
    return readRecordFile(desk.slot(), layout);
}

// Text of a BASIS column, one value per player with player 1 first. In BASIS0 the value is the
// club's number, so 1, 1, 0, 0 puts players 1 and 2 in club 1 and leaves 3 and 4 without one.
std::string lines(std::initializer_list<long> values) {
    return columnText(std::vector<long>(values));
}

// The two bytes of a stored integer as a string, so that number fields can stand beside text
// fields in one table of expected records.
std::string integerRecord(int value) {
    RecordFile file(2, '\0');
    file.setInteger(1, static_cast<std::int16_t>(value));
    return file.content();
}

// A slot with `count` players as PERSONAL leaves them, made without typing.
void enterPlayers(DeskFixture& desk, int count) {
    auto roster = installation::Roster::read(desk.slot());
    for (int p = 1; p <= count; ++p) {
        installation::PlayerEntry entry;
        entry.name = "Player " + std::to_string(p);
        // Ratings of 1000 plus the number make each record recognisable: player 20 has 1020,
        // player 512 has 1512.
        entry.fideRating = 1000 + p;
        roster.setPlayer(p, entry);
    }
    roster.save();
    desk.files().remove("REBUILD.TN1");  // as the rebuild of the derived values leaves it
}

// GoogleTest builds a new fixture for each test, so no slot is shared between tests. Within one
// test the slot lasts over several runs, which is how a later session meets what an earlier one
// saved.
class PersonalTest : public ::testing::Test {
protected:
    Ending run(std::vector<std::string> typed) { return desk.run(installation::personalProgram(), std::move(typed)); }
    [[nodiscard]] bool shown(const std::string& text) const {
        return desk.console.transcript().find(text) != std::string::npos;
    }
    DeskFixture desk;
};

// Four forms cover a full entry, a partly filled one, a woman without a title and a bare name.
// Miller's Y confirms the new club; Anna's "sk foo" finds the same club despite its small letters
// and is asked nothing more.
TEST_F(PersonalTest, NewPlayersOnAFreshSlotGetEveryFileInItsFormat) {
    run(newPlayers({
        {"Miller, John", "gm", "", "2450", "2400", "SK Foo", "Y", "ger", "12345678", "A1234", "1.2.1985"},
        {"Anna Berg", "WIM", "", "", "1980", "sk foo"},
        {"Eva Lind", "", "y", "", "", "", "", "", "", "290284"},
        {"Olaf Bo"},
    }));

    const RecordFile names = records(desk, namesFile);
    EXPECT_EQ(names.content(), "Miller, John        Anna Berg           Eva Lind            Olaf Bo             ");
    const RecordFile titles = records(desk, titlesFile);
    ASSERT_EQ(titles.count(), 4);
    EXPECT_EQ(titles.integer(1), 7);   // a man with the GM title
    EXPECT_EQ(titles.integer(2), -4);  // a women's title makes her a woman
    EXPECT_EQ(titles.integer(3), 0);   // a woman without a title
    // Zero is a value of its own here: an untitled man is stored as 1 and an untitled woman as 0,
    // while women's titles are negative.
    EXPECT_EQ(titles.integer(4), 1);

    const RecordFile ratings = records(desk, ratingsFile);
    // Records 1 to 512 belong to players and are filled with an empty value where nobody stands.
    // Record 513 holds the number of players, here 4.
    ASSERT_EQ(ratings.count(), 513);
    EXPECT_EQ(ratings.integer(1), 2450);
    EXPECT_EQ(ratings.integer(2), 0);
    EXPECT_EQ(ratings.integer(512), 0);
    EXPECT_EQ(ratings.integer(513), 4);
    const RecordFile federations = records(desk, federationsFile);
    ASSERT_EQ(federations.count(), 513);
    EXPECT_EQ(federations.record(1), "GER");
    EXPECT_EQ(federations.record(2), "///");
    EXPECT_EQ(federations.record(512), "///");
    EXPECT_EQ(federations.record(513), "  4");

    const RecordFile fideIds = records(desk, internationalIdsFile);
    // The identifier and birth date files have 1024 places before their counter in record 1025.
    // FIDE identifiers stand to the right of their 11 characters, national ones to the left of
    // their 6, and slashes mean no value.
    ASSERT_EQ(fideIds.count(), 1025);
    EXPECT_EQ(fideIds.record(1), "   12345678");
    EXPECT_EQ(fideIds.record(2), "///////////");
    EXPECT_EQ(fideIds.record(1024), "///////////");
    EXPECT_EQ(fideIds.record(1025), "          4");
    const RecordFile nationalIds = records(desk, nationalIdsFile);
    ASSERT_EQ(nationalIds.count(), 1025);
    EXPECT_EQ(nationalIds.record(1), "A1234 ");
    EXPECT_EQ(nationalIds.record(4), "//////");
    EXPECT_EQ(nationalIds.record(1025), "     4");
    const RecordFile birthDates = records(desk, birthDatesFile);
    // Dates are kept as day, month and two-digit year: 1.2.1985 becomes 010285, and 290284 typed
    // without dots is taken as it is.
    EXPECT_EQ(birthDates.record(1), "010285");
    EXPECT_EQ(birthDates.record(2), "//////");
    EXPECT_EQ(birthDates.record(3), "290284");
    EXPECT_EQ(birthDates.record(1025), "     4");

    EXPECT_EQ(desk.file("BASIS0.TN1"), lines({1, 1, 0, 0}));
    EXPECT_EQ(desk.file("BASIS25.TN1"), lines({0, 0, 0, 0}));
    // The national ratings go into this column, apart from the FIDE ratings checked above; players
    // without one get 0 so that the rows still match the player numbers.
    EXPECT_EQ(desk.file("BASIS26.TN1"), lines({2400, 1980, 0, 0}));
    EXPECT_EQ(desk.file("VEREIN.TN1"), "SK Foo              ");
    std::string histories;
    for (int p = 1; p <= 4; ++p) {
        histories += GameHistory::fresh().record();
    }
    EXPECT_EQ(desk.file("PLAYERS.TN1"), histories);

    const ControlRecord control = desk.control();
    EXPECT_EQ(control.playerCount, 4);
    EXPECT_EQ(control.activePlayers, 4);
    EXPECT_EQ(control.clubCount, 1);
    EXPECT_EQ(control.plannedRounds, 7);  // as the slot had it
    // The mark left in the slot and the start of Derive go together after new players: the derived
    // values have to be made again from the changed records.
    EXPECT_TRUE(rebuildMark.standsIn(desk.slot()));
    EXPECT_EQ(desk.launcher.started, std::vector<Program>{Program::Derive});
}

TEST_F(PersonalTest, EachPlayerIsSavedWhenHisFormIsDoneSoAnEndLosesOnlyTheOneBeingTyped) {
    // Ann's name and nine Enters complete her form. The input then stops after Bob's second
    // answer, so he is not counted, and no following program is started.
    run({"1", "Ann", "", "", "", "", "", "", "", "", "", "Bob", "IM"});
    EXPECT_EQ(desk.control().playerCount, 1);
    EXPECT_EQ(records(desk, namesFile).content(), "Ann                 ");
    EXPECT_TRUE(desk.launcher.started.empty());
}

TEST_F(PersonalTest, ANewPlayerOverwritesTheStaleRecordsOfHisNumber) {
    run(newPlayers({{"Ann"}, {"Bob"}, {"Carl", "IM", "", "2300", "2200", "", "SWE", "999", "X1", "01.01.01"}}));
    // Carl was deleted as the last player: his records lie there, the counts say 2.
    ControlRecord control = desk.control();
    // Lowering the counts and shortening the three columns hides Carl, while his fixed-length
    // records stay in the other files. Dora will be number 3 again and must not inherit his title,
    // rating, federation or identifiers.
    control.playerCount = control.activePlayers = 2;
    desk.setControl(control);
    desk.putFile("BASIS0.TN1", lines({0, 0}));
    desk.putFile("BASIS25.TN1", lines({0, 0}));
    desk.putFile("BASIS26.TN1", lines({0, 0}));
    RecordFile histories = records(desk, historiesFile);
    // Games left in the old history would otherwise be counted as Dora's, so her record has to be
    // written fresh and not merely kept.
    histories.set(3, "/W+  1 S-  2");
    desk.putFile("PLAYERS.TN1", histories.content());

    run(newPlayers({{"Dora"}}));

    EXPECT_EQ(records(desk, namesFile).record(3), "Dora                ");
    EXPECT_EQ(records(desk, titlesFile).integer(3), 1);
    EXPECT_EQ(records(desk, ratingsFile).integer(3), 0);
    EXPECT_EQ(records(desk, federationsFile).record(3), "///");
    EXPECT_EQ(records(desk, internationalIdsFile).record(3), "///////////");
    EXPECT_EQ(records(desk, nationalIdsFile).record(3), "//////");
    EXPECT_EQ(records(desk, birthDatesFile).record(3), "//////");
    EXPECT_EQ(records(desk, historiesFile).record(3), GameHistory::fresh().record());
    EXPECT_EQ(records(desk, ratingsFile).integer(513), 3);
    EXPECT_EQ(desk.file("BASIS26.TN1"), lines({0, 0, 0}));
    EXPECT_EQ(desk.control().playerCount, 3);
}

TEST_F(PersonalTest, ChangingAPlayerKeepsEveryOtherRecordAndEnterAloneSavesNothing) {
    run(newPlayers({{"Ann", "WGM", "", "2300", "2250", "Club A", "Y", "NOR", "4711", "N1", "03.03.93"},
                    {"Bob", "FM", "", "2200", "2150", "Club A", "", "SWE", "4712", "N2", "04.04.94"}}));
    // The first entry set the mark. Removing it, like clearing the started programs below, makes
    // the later checks speak for the change alone.
    desk.files().remove("REBUILD.TN1");
    // The files that a new FIDE rating must leave byte for byte as they were. The file of those
    // ratings is missing from the list because it is the one expected to change.
    const std::vector<std::string> kept = {"NAMEN.TN1",   "FIDETIT.TN1", "IDCODE.TN1", "IDLAND.TN1",
                                           "FDCODE.TN1",  "BIRTHDT.TN1", "BASIS0.TN1", "BASIS25.TN1",
                                           "BASIS26.TN1", "PLAYERS.TN1", "VEREIN.TN1", "STEUER.TN1"};
    std::vector<std::string> before;
    before.reserve(kept.size());
    for (const auto& name : kept) {
        before.push_back(desk.file(name));
    }
    desk.launcher.started.clear();

    // In an existing player's form Enter keeps the stored value. Only the fourth answer, 2350,
    // changes something; the first 0 leaves the list and the second the menu.
    run({"2", "1", "", "", "", "2350", "", "", "", "", "", "", "0", "0"});

    for (std::size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(desk.file(kept[i]), before[i]) << kept[i];
    }
    const RecordFile ratings = records(desk, ratingsFile);
    EXPECT_EQ(ratings.integer(1), 2350);
    EXPECT_EQ(ratings.integer(2), 2200);
    EXPECT_EQ(records(desk, titlesFile).integer(1), -6);
    EXPECT_FALSE(rebuildMark.standsIn(desk.slot()));  // no history and no national rating changed
    EXPECT_EQ(desk.launcher.started, std::vector<Program>{Program::Derive});

    desk.launcher.started.clear();
    // Ten Enters alter nothing, so the program goes straight back to the main desk instead of
    // having the values derived again.
    run({"2", "2", "", "", "", "", "", "", "", "", "", "", "0", "0"});
    EXPECT_EQ(desk.launcher.started, std::vector<Program>{Program::MainDesk});

    run({"2", "2", "", "", "", "", "2160", "", "", "", "", "", "0", "0"});
    EXPECT_EQ(desk.file("BASIS26.TN1"), lines({2250, 2160}));
    EXPECT_TRUE(rebuildMark.standsIn(desk.slot()));  // the opponents' average rating reads it
}

// Each case types a refused answer and then an accepted one in the same field, and checks the
// message as well as the stored record. A refusal must neither lose the player nor enter him
// twice.
TEST_F(PersonalTest, AValueOutsideItsLimitsIsRefusedWithAMessageAndAskedAgain) {
    struct Case {
        std::size_t field;
        std::string refused;
        std::string taken;
        std::string message;
        RecordLayout file;
        std::string stored;
    };
    // Several cases sit right at a limit: 3000 against 2999, seven characters against six. The
    // dates test the calendar: 1900 and 1985 have no 29 February, 2000 has one, and it is stored
    // as 290200. A slash stands for no value, giving rating 0 or a date of slashes.
    const std::vector<Case> cases = {
        {0, "A name of twenty-one.", "Short", "At most 20 characters", namesFile, "Short               "},
        {1, "XM", "wfm", "Unknown title", titlesFile, integerRecord(-2)},
        {3, "3000", "2999", "A rating lies from 0 to 2999.", ratingsFile, integerRecord(2999)},
        {3, "24x0", "/", "A rating lies from 0 to 2999.", ratingsFile, integerRecord(0)},
        {6, "GE", "eng", "A federation is written with 3 letters.", federationsFile, "ENG"},
        {7, "12-3", "123", "A FIDE identifier has digits only.", internationalIdsFile, "        123"},
        {7, "123456789012", "1", "At most 11 characters", internationalIdsFile, "          1"},
        {8, "1234567", "123456", "At most 6 characters", nationalIdsFile, "123456"},
        {9, "31.04.90", "30.4.90", "This is no date", birthDatesFile, "300490"},
        {9, "29.02.1900", "29-02-2000", "This is no date", birthDatesFile, "290200"},
        {9, "290285", "28021985", "This is no date", birthDatesFile, "280285"},
        {9, "1.13.90", "/", "This is no date", birthDatesFile, "//////"},
    };
    for (const Case& c : cases) {
        DeskFixture fresh;
        std::vector<std::string> form(formFields);
        // An empty name would end the entry before the field under test is reached. For a case on
        // field 0 the next line replaces this name.
        form[0] = "Name";
        form[c.field] = c.refused;
        // Put directly behind the refused answer, the second one meets the repeated question. For
        // field 3 the form becomes Name, two Enters, 3000, 2999 and six Enters, 11 lines in all.
        form.insert(form.begin() + static_cast<std::ptrdiff_t>(c.field) + 1, c.taken);
        fresh.run(installation::personalProgram(), newPlayers({form}));
        EXPECT_NE(fresh.console.transcript().find(c.message), std::string::npos) << c.refused;
        EXPECT_EQ(readRecordFile(fresh.slot(), c.file).record(1), c.stored) << c.refused;
        EXPECT_EQ(fresh.control().playerCount, 1) << c.refused;
    }
}

// Every field of the form and a new club's name are typed first with bytes that no
// keyboard sends; each such line is asked for again, and no stored field holds a control
// byte, which would reach every list, the screen and the printer.
TEST_F(PersonalTest, BytesThatFormNoStorableCharacterAreAskedForAgainInEveryField) {
    const std::vector<std::string> clean = {"Ann", "IM", "", "2100", "2000", "SK Foo", "NOR", "123", "A1", "1.2.1985"};
    for (const std::string& hostile : testing::hostileLines()) {
        DeskFixture fresh;
        std::vector<std::string> form;
        for (const std::string& value : clean) {
            // Were a hostile line accepted, the good value after it would slip into the next field
            // and the expected records below would no longer match.
            form.insert(form.end(), {hostile, value});
            if (value == "SK Foo") {
                form.emplace_back("Y");  // it is a new club
            }
        }
        fresh.run(installation::personalProgram(), newPlayers({form}));
        // The same line is tried where clubs are added from the menu. Bar has to follow SK Foo as
        // the second record of 20 characters, with nothing stored between them.
        fresh.run(installation::personalProgram(), {"3", hostile, "Bar", "", "0"});

        EXPECT_EQ(records(fresh, namesFile).record(1), "Ann                 ") << hostile;
        EXPECT_EQ(records(fresh, nationalIdsFile).record(1), "A1    ") << hostile;
        EXPECT_EQ(records(fresh, federationsFile).record(1), "NOR") << hostile;
        EXPECT_EQ(records(fresh, internationalIdsFile).record(1), "        123") << hostile;
        EXPECT_EQ(records(fresh, birthDatesFile).record(1), "010285") << hostile;
        EXPECT_EQ(fresh.file("VEREIN.TN1"), "SK Foo              Bar                 ") << hostile;
        for (const char* file : {"NAMEN.TN1", "VEREIN.TN1", "IDCODE.TN1", "IDLAND.TN1", "FDCODE.TN1", "BIRTHDT.TN1"}) {
            EXPECT_FALSE(testing::holdsControlByte(fresh.file(file))) << file << ' ' << hostile;
        }
    }
}

// Every field is typed first with a character that cannot be stored, and the new club's
// question is answered first with a comma: each is asked for again in its own place, the
// message on the form's message rows, so that every label and the hint read as they should
// on every screen of the form.
TEST_F(PersonalTest, ALineTypedAgainStaysInItsPlaceAndEveryLabelStaysReadable) {
    const std::vector<std::string> clean = {"Ann", "IM", "", "2100", "2000", "SK Foo", "NOR", "123", "A1", "1.2.1985"};
    std::vector<std::string> form;
    for (const std::string& value : clean) {
        // The two bytes are the UTF-8 form of U+0416, a well-formed character that the stored text
        // has no place for; the message checked below names it by that number.
        form.insert(form.end(), {"\xd0\x96", value});
        if (value == "SK Foo") {
            form.insert(form.end(), {"Y,es", "Y"});
        }
    }
    run(newPlayers({form}));
    EXPECT_EQ(records(desk, namesFile).record(1), "Ann                 ");
    EXPECT_EQ(desk.file("VEREIN.TN1"), "SK Foo              ");

    const ScreenTexts texts = ScreenTexts::load(desk.files());
    const std::string hint = texts[text::HintFormKeeps];
    // In the order in which the form shows them, since label f is looked for on row 5 + f.
    const std::vector<TextId> labels = {
        text::FieldName, text::FieldTitle,      text::FieldWoman,  text::FieldFideRating, text::FieldNationalRating,
        text::FieldClub, text::FieldFederation, text::FieldFideId, text::FieldNationalId, text::FieldBirthDate};
    std::istringstream transcript(desk.console.transcript());
    std::vector<std::string> screen;
    std::size_t formScreens = 0;
    std::set<std::string> messages;
    // Looks at one screen of the transcript and passes over those that are not the new player's
    // form. The size test comes first because rows up to 18 are read: labels on 5 to 14, messages
    // on 16 and 17, the hint on 18.
    const auto check = [&] {
        if (screen.size() < 19 || screen[3] != "New player, number 1") {
            return;
        }
        ++formScreens;
        for (std::size_t f = 0; f < labels.size(); ++f) {
            const std::string& label = texts[labels[f]];
            // Only the start of the row is compared, as the value typed or kept may follow the
            // label.
            EXPECT_EQ(screen[5 + f].substr(0, label.size()), label) << screen[5 + f];
        }
        EXPECT_EQ(screen[18], hint);
        messages.insert(screen[16] + '|' + screen[17]);
    };
    // A row of four dashes closes each screen, which is checked then and cleared for the next.
    // Rows after the last such line are not looked at.
    for (std::string row; std::getline(transcript, row);) {
        if (row == "----") {
            check();
            screen.clear();
        } else {
            screen.push_back(row);
        }
    }
    // Guards against a check that never ran: ten questions asked twice make 20 screens, and the
    // question about the new club adds more.
    EXPECT_GT(formScreens, 2 * formFields);
    EXPECT_TRUE(messages.contains("?Type it again: the character U+0416 cannot be stored|"));
    EXPECT_TRUE(messages.contains("New club SK Foo - add it?  <Y>/<N>|?Type it again, without a comma"))
        << ::testing::PrintToString(messages);
}

TEST_F(PersonalTest, ClubsAreAddedRenamedAndGivenToPlayersByNameOrNumber) {
    // Item 3 takes club names until an empty one and refuses "sk foo" as a repeat of SK Foo. Item
    // 4 renames club 2 from Bar to Bar Club; the two zeros leave the renaming and the menu.
    run({"3", "SK Foo", "Bar", "sk foo", "", "4", "2", "Bar Club", "0", "0"});
    EXPECT_TRUE(shown("A club of this name exists already."));
    EXPECT_EQ(desk.file("VEREIN.TN1"), "SK Foo              Bar Club            ");
    EXPECT_EQ(desk.control().clubCount, 2);

    // A club is given by name in any case or by number. Cid's 3 does not exist yet, so he is asked
    // again and takes 0 for none. Dan first declines to add Chess 64 and then accepts it, which
    // makes it club 3 and the column 2, 1, 0, 3.
    run(newPlayers({{"Ann", "", "", "", "", "bar club"},
                    {"Bob", "", "", "", "", "1"},
                    {"Cid", "", "", "", "", "3", "0", "", "", "", ""},
                    {"Dan", "", "", "", "", "Chess 64", "N", "Chess 64", "y", "", "", "", ""}}));
    EXPECT_TRUE(shown("There is no club with this number."));
    EXPECT_TRUE(shown("New club Chess 64 - add it?"));
    EXPECT_EQ(desk.file("BASIS0.TN1"), lines({2, 1, 0, 3}));
    EXPECT_EQ(desk.file("VEREIN.TN1"), "SK Foo              Bar Club            Chess 64            ");
    EXPECT_EQ(desk.control().clubCount, 3);
}

TEST_F(PersonalTest, NoPlayerBeyond999AndNoClubBeyond512) {
    ControlRecord control = desk.control();
    control.playerCount = control.activePlayers = 999;
    control.clubCount = 512;
    desk.setControl(control);
    // The columns and record files are filled to match the count of 999, so that the slot is
    // consistent before the program reads it.
    const std::string zeros = columnText(std::vector<long>(999, 0));
    for (const char* column : {"BASIS0.TN1", "BASIS25.TN1", "BASIS26.TN1"}) {
        desk.putFile(column, zeros);
    }
    for (const RecordLayout& layout :
         {namesFile, titlesFile, ratingsFile, nationalIdsFile, federationsFile, internationalIdsFile, birthDatesFile}) {
        desk.putFile(desk.slot().fileName(layout.base), std::string(999 * layout.length, 'n'));
    }
    const std::string names = desk.file("NAMEN.TN1");
    const std::string clubs(std::size_t{512} * 20, 'c');
    desk.putFile("VEREIN.TN1", clubs);

    // Both items are refused before a name is asked: the 3 after item 1 is read as a menu choice
    // and not as a player's name.
    run({"1", "3", "0"});

    EXPECT_TRUE(shown("No more than 999 players can be entered."));
    EXPECT_TRUE(shown("No more than 512 clubs can be entered."));
    EXPECT_EQ(desk.file("NAMEN.TN1"), names);
    EXPECT_EQ(desk.file("VEREIN.TN1"), clubs);
    EXPECT_EQ(desk.launcher.started, std::vector<Program>{Program::MainDesk});
}

TEST_F(PersonalTest, ANewClubIsRefusedInThePlayersFormOnceThereAre512) {
    ControlRecord control = desk.control();
    control.clubCount = 512;
    desk.setControl(control);
    desk.putFile("VEREIN.TN1", std::string(std::size_t{512} * 20, 'c'));
    // The Enter after the refused club leaves Ann without one. She is saved all the same, with
    // club 0, and the count stays at 512.
    run(newPlayers({{"Ann", "", "", "", "", "New Club", ""}}));
    EXPECT_TRUE(shown("No more than 512 clubs can be entered."));
    EXPECT_EQ(desk.file("BASIS0.TN1"), lines({0}));
    EXPECT_EQ(desk.control().clubCount, 512);
}

TEST_F(PersonalTest, ThePlayer513TakesTheRecordThatHeldTheCounter) {
    // With 512 players the places before the counter are just used up, which makes this the last
    // state in which record 513 of the ratings still holds a count.
    enterPlayers(desk, 512);
    ASSERT_EQ(records(desk, ratingsFile).integer(513), 512);

    run(newPlayers({{"Last", "", "", "2000", "", "", "NOR"}}));

    const RecordFile ratings = records(desk, ratingsFile);
    EXPECT_EQ(ratings.count(), 513);
    EXPECT_EQ(ratings.integer(512), 1512);
    // The rating of 2000 has replaced the count of 512, and the file has not grown. From here on
    // record 513 is a player's; the files with 1024 places still carry their counter in 1025.
    EXPECT_EQ(ratings.integer(513), 2000);
    EXPECT_EQ(records(desk, federationsFile).record(513), "NOR");
    EXPECT_EQ(records(desk, internationalIdsFile).record(1025), "        513");
    EXPECT_EQ(desk.control().playerCount, 513);
}

TEST_F(PersonalTest, ALateEntryWhileARoundIsPairedLeavesTheHistoriesAndTheRoundAlone) {
    enterPlayers(desk, 2);
    RecordFile histories = records(desk, historiesFile);
    // Histories with a game in them, unlike fresh ones, show whether the late entry rewrites the
    // records of the players already there.
    histories.set(1, "/W+  2 ");
    histories.set(2, "/S-  1 ");
    desk.putFile("PLAYERS.TN1", histories.content());
    ControlRecord control = desk.control();
    control.phase = Phase::Paired;
    control.postedRounds = 1;
    control.setBoards(1, 1);
    control.setBoards(2, 1);
    desk.setControl(control);

    run(newPlayers({{"Late"}}));

    const RecordFile after = records(desk, historiesFile);
    EXPECT_EQ(after.record(1), histories.record(1));
    EXPECT_EQ(after.record(2), histories.record(2));
    EXPECT_EQ(after.record(3), GameHistory::fresh().record());
    // Only the two player counts may move, from 2 to 3. Phase, posted rounds and boards describe
    // the round under way and have to survive the saving of the control record.
    const ControlRecord stored = desk.control();
    EXPECT_EQ(stored.phase, Phase::Paired);
    EXPECT_EQ(stored.postedRounds, 1);
    EXPECT_EQ(stored.boardsOf(2), 1);
    EXPECT_EQ(stored.playerCount, 3);
    EXPECT_EQ(stored.activePlayers, 3);
    EXPECT_TRUE(rebuildMark.standsIn(desk.slot()));
    EXPECT_EQ(desk.launcher.started, std::vector<Program>{Program::Derive});
}

TEST_F(PersonalTest, TheListShowsSixteenPlayersAPageAndANumberOpensTheForm) {
    enterPlayers(desk, 20);
    // Twenty players fill one page of 16 and a second with 17 to 20. Enter and + go forward and -
    // goes back, both running round at the ends: + on page 2 leads to page 1, - on page 1 to page
    // 2.
    const std::vector<std::pair<std::vector<std::string>, std::string>> pages = {
        {{"2"}, "  1 Player 1 "},
        {{"2", ""}, " 17 Player 17 "},
        {{"2", "", "+"}, "  1 Player 1 "},
        {{"2", "-"}, " 17 Player 17 "},
    };
    for (const auto& [typed, firstRow] : pages) {
        run(typed);  // the input ends while the list is shown
        EXPECT_EQ(desk.console.row(6).substr(0, firstRow.size()), firstRow) << typed.size();
    }
    // The list begins on row 6 with player 17, so number 20 stands on row 9, with the rating of
    // 1000 + 20.
    EXPECT_EQ(desk.console.row(9), " 20 Player 20                  1020");

    // Number 18 is typed while page 1 is shown, so a player can be opened from a page he is not
    // on.
    run({"2", "18", "Renamed", "", "", "", "", "", "", "", "", "", "0", "0"});
    EXPECT_TRUE(shown("Player 18 has been saved."));
    EXPECT_EQ(records(desk, namesFile).record(18), "Renamed             ");
}

TEST_F(PersonalTest, PlannedRoundsLieFromTheRoundBeingPlayedTo17) {
    struct Case {
        Phase phase;
        int posted;
        std::string typed;
        int planned;
    };
    // With 3 rounds posted, 3 is still allowed while nothing is paired; once round 4 is paired the
    // least is 4. Refused answers leave the 7 that the slot started with.
    const std::vector<Case> cases = {
        {Phase::Unpaired, 3, "3", 3},        {Phase::Paired, 3, "3", 7},     {Phase::Paired, 3, "4", 4},
        {Phase::ResultsEntered, 3, "18", 7}, {Phase::Unpaired, 0, "17", 17}, {Phase::Unpaired, 0, "9.5", 7},
    };
    for (const Case& c : cases) {
        DeskFixture fresh;
        ControlRecord control = fresh.control();
        control.phase = c.phase;
        control.postedRounds = c.posted;
        fresh.setControl(control);
        fresh.run(installation::personalProgram(), {"5", c.typed, "0"});
        EXPECT_EQ(fresh.control().plannedRounds, c.planned) << c.typed;
        // A case counts as refused when the stored number differs from the typed one. std::stoi
        // reads only the leading digits, 9 from "9.5", so a refused case must not begin with 7,
        // the value that stays.
        const bool refused = c.planned != std::stoi(c.typed);
        EXPECT_EQ(fresh.console.transcript().find("The planned rounds lie from") != std::string::npos, refused)
            << c.typed;
    }
}

TEST_F(PersonalTest, TheByeColourIsChosenByTheColourKeys) {
    // White is stored as 2, black as 0 and no colour as 1, and small letters serve as well. The
    // last run passes through x, which is no colour key, and still ends on none.
    run({"6", "W", "0"});
    EXPECT_EQ(desk.control().byeColour, 2);
    run({"6", "b", "0"});
    EXPECT_EQ(desk.control().byeColour, 0);
    run({"6", "x", "6", "N", "0"});
    EXPECT_EQ(desk.control().byeColour, 1);
    EXPECT_TRUE(shown("Colour counted for a bye: none"));
}

}  // namespace
}  // namespace swiss
