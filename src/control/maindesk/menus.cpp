/*
 * Runs the list menus and the administration menu and turns a typed item into a Choice naming what
 * happens next. Tables of lines decide what is drawn, while the answers are judged separately
 * against the standing, so a line and the rule that admits its number have to be changed together.
 * A list item passes from runListMenu through the allowed sets to startList; an administration
 * item passes from administrationChoice to startAdministration. Both write what the started
 * program is handed into session.control and save it before returning the Choice.
 */
#include "control/maindesk/menus.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "store/text/answers.hpp"
#include "store/text/numbers.hpp"
#include "store/text/text_names.hpp"

namespace swiss::control {
namespace {

using Offer = bool (*)(const Standing&);

// One line of a menu: shown when its offer holds; item 0 is an empty line in another
// item's place.
struct MenuLine {
    // Several lines may carry the same number, as the number only labels the line; what an item
    // starts is decided elsewhere.
    int item;
    TextId text;
    Offer offered;
    bool emptyLineAfter;
};

bool always(const Standing& /*unused*/) {
    return true;
}
// Compares the numeric value of the phase, so renumbering Phase would change when the pairing
// lists are offered.
bool paired(const Standing& s) {
    return static_cast<int>(s.phase) > 1;
}
bool anyResults(const Standing& s) {
    return s.posted > 0 || s.phase == Phase::ResultsEntered;
}
bool posted(const Standing& s) {
    return s.posted > 0;
}
bool nonePosted(const Standing& s) {
    return s.posted <= 0;
}
bool phaseTwo(const Standing& s) {
    return s.phase == Phase::Paired;
}
bool phaseThree(const Standing& s) {
    return s.phase == Phase::ResultsEntered;
}
bool hasPlayers(const Standing& s) {
    return s.players > 0;
}
bool hasClubs(const Standing& s) {
    return s.clubs > 0;
}
bool hasPending(const Standing& s) {
    return s.pending > 0;
}
// The file menu offers its report with this test, and runListMenu repeats the pending condition
// when item 8 is typed.
bool reportable(const Standing& s) {
    return s.posted > 0 && s.pending <= 0;
}
bool lateEntries(const Standing& s) {
    return s.posted > 0 && s.phase == Phase::Unpaired;
}
bool firstEntries(const Standing& s) {
    return s.posted <= 0 && s.phase == Phase::Unpaired;
}
bool correctable(const Standing& s) {
    return s.phase == Phase::Unpaired && s.posted > 0;
}
bool manualPairing(const Standing& s) {
    return s.planned > s.posted && s.players > 0;
}
bool clubStandings(const Standing& s) {
    return s.posted > 0 && s.phase == Phase::Unpaired && s.pending <= 0;
}
bool resettable(const Standing& s) {
    return s.posted > 0 || s.phase != Phase::Unpaired;
}

// Where a list menu's dispatch stands: by posted rounds and the effective phase.
enum class Stage : std::size_t { PostedUnpaired, PostedPaired, NoneUnpaired, NonePaired, NoneEntered };

// Posted rounds are looked at first: with 3 rounds posted, Paired and ResultsEntered both give
// PostedPaired. Before the first posting they stay apart, because the result list is allowed only
// once results are entered. It goes by effectivePhase(), whereas the offers look at the phase
// field.
Stage stageOf(const Standing& s) {
    const Phase phase = s.effectivePhase();
    if (s.posted > 0) {
        return phase == Phase::Unpaired ? Stage::PostedUnpaired : Stage::PostedPaired;
    }
    switch (phase) {
        case Phase::Paired:
            return Stage::NonePaired;
        case Phase::ResultsEntered:
            return Stage::NoneEntered;
        default:
            return Stage::NoneUnpaired;
    }
}

using ItemSet = std::vector<int>;

struct ListMenu {
    TextId heading;
    std::size_t literalWidth;
    std::vector<MenuLine> lines;
    // Indexed by the numeric value of Stage, so the five sets must stand in the order of the
    // enumerators.
    std::array<ItemSet, 5> allowed;  // by Stage
};

const ListMenu& listMenu(OutputDevice device) {
    // With nothing posted, items 3, 4 and 5 vanish and the item 0 line leaves one empty row. Two
    // lines carry the number 6: the alphabetical pairing list appears only in phase Paired, above
    // the participant lists, and both lead to the same program.
    static const ListMenu printer{text::ItemListsPrinter,
                                  3,
                                  {{1, text::ItemPairingList, paired, true},
                                   {2, text::ItemResultList, anyResults, true},
                                   {3, text::ItemCrossTable, posted, true},
                                   {4, text::ItemPairingOrderList, posted, false},
                                   {0, {}, nonePosted, false},
                                   {5, text::ItemStandings, posted, true},
                                   {6, text::ItemAlphabeticalPairingList, phaseTwo, false},
                                   {6, text::ItemParticipantLists, hasPlayers, true},
                                   {7, text::ItemClubList, hasClubs, true},
                                   {8, text::ItemPendingGames, hasPending, true},
                                   {9, text::ItemRatingBodyReport, posted, false},
                                   {10, text::ItemGameReports, posted, false}},
                                  {ItemSet{2, 3, 4, 5, 6, 7, 8, 9, 10}, ItemSet{1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                                   ItemSet{6, 7}, ItemSet{1, 6, 7}, ItemSet{1, 2, 6, 7}}};
    static const ListMenu screen{
        text::ItemListsScreen,
        2,
        {{1, text::ItemPairingList, paired, true},
         {2, text::ItemResultList, anyResults, true},
         {3, text::ItemCrossTable, posted, true},
         {4, text::ItemStandings, posted, true},
         {5, text::ItemParticipantLists, hasPlayers, true},
         {6, text::ItemPlayerCard, posted, true},
         {8, text::ItemPendingGames, hasPending, true},
         {9, text::ItemRatingBodyReport, posted, true}},
        {ItemSet{2, 3, 4, 5, 6, 8, 9}, ItemSet{1, 2, 3, 4, 5, 6, 8, 9}, ItemSet{5}, ItemSet{1, 5}, ItemSet{1, 2, 5}}};
    // Here the item 0 line also has an empty line after it, so it fills the two rows that item 3
    // takes once a round is posted.
    static const ListMenu file{
        text::ItemListsFiles,
        3,
        {{1, text::ItemPairingList, paired, true},
         {2, text::ItemResultList, anyResults, true},
         {3, text::ItemCrossTable, posted, true},
         {0, {}, nonePosted, true},
         {5, text::ItemStandings, posted, true},
         {6, text::ItemParticipantLists, hasPlayers, true},
         {8, text::ItemRatingBodyReport, reportable, true}},
        {ItemSet{2, 3, 5, 6, 8}, ItemSet{1, 2, 3, 5, 6, 8}, ItemSet{6}, ItemSet{1, 6}, ItemSet{1, 2, 6}}};
    switch (device) {
        case OutputDevice::Screen:
            return screen;
        case OutputDevice::TextFile:
            return file;
        default:
            return printer;
    }
}

// What a list item starts, and what it hands over. Items are the printer, screen and file
// menus' numbers, 0 where that menu lacks the list.
struct ListAction {
    // Indexed by the numeric value of OutputDevice, which therefore has to run printer, screen,
    // file from 0.
    std::array<int, 3> items;
    Program program;
    HandOver handOver;
    // When false, handOver in the control record is left as it was, rather than being set to the
    // None in this row.
    bool setsHandOver;
    // When false, the program starts without the control record being touched, so the output
    // device is not passed on either.
    bool saves;
};

// The same list can have a different number in each menu: the standings are 5 on the printer and
// file menus but 4 on the screen menu, and all three start StandGen with HandOver::Main.
constexpr std::array<ListAction, 11> listActions = {{
    {{1, 1, 1}, Program::PairPrnt, HandOver::Main, true, true},
    {{2, 2, 2}, Program::PairPrnt, HandOver::Second, true, true},
    {{3, 3, 3}, Program::CrossTab, HandOver::None, false, true},
    {{4, 0, 0}, Program::Lineup, HandOver::Third, true, true},
    {{5, 4, 5}, Program::StandGen, HandOver::Main, true, true},
    {{6, 5, 6}, Program::Entrants, HandOver::None, false, true},
    {{7, 0, 0}, Program::ClubRoll, HandOver::None, false, false},
    {{0, 6, 0}, Program::PlayCard, HandOver::None, false, false},
    {{8, 8, 0}, Program::Pending, HandOver::None, false, true},
    {{9, 9, 8}, Program::StandGen, HandOver::Second, true, true},
    {{10, 0, 0}, Program::StandGen, HandOver::Third, true, true},
}};

void showLines(const Session& session, const std::vector<MenuLine>& lines, std::size_t literalWidth) {
    const Standing standing = session.standing();
    for (const MenuLine& line : lines) {
        if (!line.offered(standing)) {
            continue;
        }
        session.desk.showLine(line.item == 0 ? std::string() : itemLine(session, line.text, line.item, literalWidth));
        if (line.emptyLineAfter) {
            session.desk.showLine();
        }
    }
}

bool contains(const ItemSet& items, int item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

// Carries out a list item; nullopt when the menu is to be drawn again.
std::optional<Choice> startList(Session& session, OutputDevice device, int item) {
    const auto menu = static_cast<std::size_t>(device);
    // The item must be at least 1, which runListMenu has checked; a 0 would match the first row
    // whose list this menu lacks. For the file menu, item 8 finds the row {9, 9, 8} and starts
    // StandGen with HandOver::Second.
    const auto* action = std::find_if(listActions.begin(), listActions.end(),
                                      [&](const ListAction& a) { return a.items[menu] == item; });
    if (action == listActions.end()) {
        return std::nullopt;
    }
    // The pairing order list needs the pairing dialogues first. Without a chosen system the
    // function returns before it sets handOver or saves, and the menu is drawn again. This branch
    // does not set the output device.
    if (action->program == Program::Lineup) {
        if (!askPairingSystem(session)) {
            return std::nullopt;
        }
        session.control.handOver = action->handOver;
        // Set before the parameters are asked, so a value the dialogue stores is not overwritten
        // here.
        session.control.clubRuleBoard = 256;
        askPairingParameters(session);
        session.save();
        return Choice::start(Program::Lineup);
    }
    if (action->saves) {
        session.control.outputDevice = device;
        if (action->setsHandOver) {
            session.control.handOver = action->handOver;
        }
        session.save();
    }
    return Choice::start(action->program);
}

}  // namespace

Choice runListMenu(Session& session, OutputDevice device) {
    const ListMenu& menu = listMenu(device);
    for (;;) {
        showMenuHead(session, menu.heading);
        showLines(session, menu.lines, menu.literalWidth);
        const std::string answer = session.askAfterItems();
        if (answer == "0") {
            return {};
        }
        // Only the printer menu has an item 10, so the whole answer is compared before firstDigit
        // sees it.
        const int item = device == OutputDevice::Printer && answer == "10" ? 10 : firstDigit(answer);
        if (item < 1) {
            continue;
        }
        const Standing standing = session.standing();
        // The report to a file is refused while games are pending, a condition the allowed sets
        // cannot express because Stage ignores pending games. Items 7 and 9 have no line in this
        // menu.
        if (device == OutputDevice::TextFile && (item == 7 || item == 9 || (item == 8 && standing.pending > 0))) {
            continue;
        }
        // Refuses numbers whose line is not on offer. On the printer menu with nothing posted and
        // the round paired, the set is {1, 6, 7}, so a typed 2 only draws the menu again.
        if (!contains(menu.allowed[static_cast<std::size_t>(stageOf(standing))], item)) {
            continue;
        }
        if (auto choice = startList(session, device, item)) {
            return *choice;
        }
    }
}

namespace {

const std::vector<MenuLine>& administrationLines() {
    // The three item 1 lines all lead to the same program under different wording. The last two
    // exclude each other by posted rounds, while the first can appear beside either. The item 0
    // line, offered at all times, separates this group from item 2.
    static const std::vector<MenuLine> lines = {
        {1, text::ItemEditPlayers, hasPlayers, false},       {1, text::ItemAddLateEntries, lateEntries, false},
        {1, text::ItemEnterPlayers, firstEntries, false},    {0, {}, always, false},
        {2, text::ItemChangeRoundResults, phaseThree, true}, {3, text::ItemCorrectPostedResults, correctable, true},
        {4, text::ItemPairByHand, manualPairing, true},      {5, text::ItemClubStandings, clubStandings, true},
        {6, text::ItemTitleLinesKeys, always, true},         {7, text::ItemTournamentRules, always, true},
        {8, text::ItemResetTournament, resettable, true},    {9, text::ItemWipeSlot, posted, true},
    };
    return lines;
}

constexpr std::size_t administrationLiteralWidth = 2;

// Whether an administration item acts where the tournament stands.
bool administrationAllows(int item, const Standing& s) {
    const Phase phase = s.effectivePhase();
    const bool anyPosted = s.posted > 0;
    switch (item) {
        case 2:
            return phase == Phase::ResultsEntered;
        case 3:
        case 5:
            return anyPosted && phase == Phase::Unpaired;
        case 7:
            return anyPosted || phase == Phase::Unpaired;
        case 8:
            return anyPosted || phase != Phase::Unpaired;
        case 9:
            return anyPosted;
        default:
            return item >= 1 && item <= 9;
    }
}

// The last word before a reset or a wipe.
Choice confirm(Session& session, TextId warning, Program program) {
    session.desk.clear();
    session.showTitles();
    session.desk.showLine();
    session.desk.showLine(session.text(warning));
    const std::string answer =
        session.desk.ask("<" + session.text(text::YesKey) + "> = " + session.text(text::ConfirmGoAhead));
    if (!session.typed(answer, keys::yes)) {
        return {Choice::Kind::Administration};
    }
    session.desk.clear();
    return Choice::start(program);
}

Choice startAdministration(Session& session, int item) {
    switch (item) {
        case 1:
            return Choice::start(Program::Personal);
        case 2:
            // The main menu starts the same program with HandOver::None, so this value is what
            // tells the two starts apart.
            session.control.handOver = HandOver::Main;
            session.save();
            return Choice::start(Program::Results);
        case 3:
            return Choice::start(Program::ResFix);
        case 4:
            // Checked before the control record is changed, so a refusal saves nothing and returns
            // to the menu.
            if (!roundFits(session)) {
                showNoRoundFits(session);
                return {Choice::Kind::Administration};
            }
            session.control.handOver = HandOver::Second;
            session.save();
            return Choice::start(Program::Lineup);
        case 5:
            session.control.outputDevice = OutputDevice::Printer;
            // The list menus start StandGen too, with Main, Second or Third; this value marks the
            // club standings.
            session.control.handOver = HandOver::ClubStandings;
            session.save();
            return Choice::start(Program::StandGen);
        case 6:
            return Choice::start(Program::TitlEdit);
        case 7:
            return Choice::start(Program::RuleEdit);
        case 8:
            return confirm(session, text::WarnResetLosesAll, Program::Reset);
        default:
            return confirm(session, text::WarnWipeDeletesAll, Program::SlotWipe);
    }
}

}  // namespace

void showAdministrationItems(const Session& session) {
    showLines(session, administrationLines(), administrationLiteralWidth);
}

// The three kinds of result matter to the callers: nullopt asks again on the screen as it stands,
// Administration draws the administration menu anew or opens it from the main screen, and anything
// else leaves.
std::optional<Choice> administrationChoice(Session& session, std::string_view answer) {
    if (session.typed(answer, keys::quit)) {
        return Choice{Choice::Kind::Quit};
    }
    // Tested before the digits, so a three-character answer is not read as an item number when
    // manySlots() holds.
    if (answer.size() == 3 && session.manySlots()) {
        return switchSlot(session, answer);
    }
    if (answer == "0") {
        return Choice{};
    }
    const int item = firstDigit(answer);
    const Standing standing = session.standing();
    if (item < 1) {
        return Choice{Choice::Kind::Administration};
    }
    // Without players only items 1, 6 and 7 act, and they bypass administrationAllows. Items 5 and
    // 8 bring up the administration menu, while 2, 3, 4 and 9 just ask again.
    if (standing.players <= 0) {
        switch (item) {
            case 1:
            case 6:
            case 7:
                return startAdministration(session, item);
            case 5:
            case 8:
                return Choice{Choice::Kind::Administration};
            default:
                return std::nullopt;
        }
    }
    // Pairing by hand is refused when no planned round is left: with 7 planned and 7 posted, item
    // 4 only draws the menu again.
    if (!administrationAllows(item, standing) || (item == 4 && standing.planned == standing.posted)) {
        return Choice{Choice::Kind::Administration};
    }
    return startAdministration(session, item);
}

Choice runAdministration(Session& session) {
    for (;;) {
        showMenuHead(session, text::ItemAdministration);
        showAdministrationItems(session);
        // The inner loop repeats the question without redrawing; leaving it with break draws the
        // heading and items afresh, since the standing or the screen may have changed.
        for (;;) {
            const auto choice = administrationChoice(session, session.askOnBottomRows(session.standing().players <= 0));
            if (!choice) {
                continue;
            }
            if (choice->kind != Choice::Kind::Administration) {
                return *choice;
            }
            break;
        }
    }
}

bool roundFits(const Session& session) {
    // The comparison is strict because the count is of rounds already posted: with a limit of 17,
    // 16 posted rounds leave room for one more and 17 do not.
    return session.control.postedRounds < maxRounds;
}

void showNoRoundFits(const Session& session) {
    // Only one row is cleared, so the menu stays in view until Enter is pressed; the callers then
    // return to a menu.
    session.desk.clearRow(21);
    session.desk.show(session.text(text::AllSeventeenRoundsPosted) + " " + session.text(text::PressEnter));
    session.desk.waitForEnter();
}

}  // namespace swiss::control
