/*
 * Runs the list menus for printer, screen and text file through one loop, with the differences
 * between them held in tables. An answer becomes an item number, which must be in the set allowed
 * at the tournament's Stage. The item is then looked up in listActions by the device's column, and
 * the device and handover are saved in the control record where the row asks for it. The resulting
 * Choice names the program to start; a refused answer draws the menu again.
 */
#include "control/maindesk/menu_lines.hpp"
#include "control/maindesk/menus.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "store/text/answers.hpp"
#include "store/text/numbers.hpp"
#include "store/text/text_names.hpp"

namespace swiss::control {
namespace {

using namespace offers;  // the menus are tables of these

// The values index ListMenu::allowed, so their order must match the order of the five item sets in
// each menu.
enum class Stage : std::size_t { PostedUnpaired, PostedPaired, NoneUnpaired, NonePaired, NoneEntered };

// Once a round is posted, Paired and ResultsEntered count as one stage: 3 posted with results
// entered gives PostedPaired. Before that they stay apart, because the result list, item 2, is
// allowed in NoneEntered but not in NonePaired.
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

// The conditions in the lines govern what is shown, while the allowed sets govern what an answer
// may start. A new item needs an entry in both, and a row in listActions.
struct ListMenu {
    TextId heading;
    std::size_t literalWidth;
    std::vector<MenuLine> lines;
    std::array<ItemSet, 5> allowed;  // by Stage
};

const ListMenu& listMenu(OutputDevice device) {
    // Item 6 has two lines with different conditions, but both lead to the same row of
    // listActions. The sets of the two posted stages differ by item 1 alone, as the pairing list
    // needs a paired round.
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
    // The numbers 4 and 7 are left out here, and a list can have another number than in the other
    // menus: the rating report is 8 here but 9 on the printer and the screen.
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
    // Indexed by the numeric value of OutputDevice, which must therefore run printer, screen, text
    // file.
    std::array<int, 3> items;
    Program program;
    HandOver handOver;
    // When false, the handover already in the control record stays and the row's handOver is not
    // used.
    bool setsHandOver;
    // When false, the program starts without the device being recorded either.
    bool saves;
};

// Within a column each number but 0 occurs once, so the first match is the right one. Zero marks a
// missing list and must not be looked up: on the screen it would match the Lineup row, {4, 0, 0}.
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

bool contains(const ItemSet& items, int item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

// Carries out a list item; nullopt when the menu is to be drawn again.
std::optional<Choice> startList(Session& session, OutputDevice device, int item) {
    const auto menu = static_cast<std::size_t>(device);
    const auto* action = std::find_if(listActions.begin(), listActions.end(),
                                      [&](const ListAction& a) { return a.items[menu] == item; });
    if (action == listActions.end()) {
        return std::nullopt;
    }
    // The pairing order list goes through startPairing, and this function writes neither device
    // nor handover for it.
    if (action->program == Program::Lineup) {
        return startPairing(session, action->handOver);
    }
    if (action->saves) {
        session.control.outputDevice = device;
        if (action->setsHandOver) {
            session.control.handOver = action->handOver;
        }
        // Saved after both fields are set, so that the record holds the device and the handover
        // together.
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
        // Ten is the one item with two digits, so it is compared as a whole before the answer is
        // cut down to a single digit.
        const int item = device == OutputDevice::Printer && answer == "10" ? 10 : firstDigit(answer);
        if (item < 1) {
            continue;
        }
        const Standing standing = session.standing();
        // The allowed sets know the stage but not the pending games, so the rating report file is
        // held back here: with 2 games pending, item 8 just redraws the menu.
        if (device == OutputDevice::TextFile && (item == 7 || item == 9 || (item == 8 && standing.pending > 0))) {
            continue;
        }
        // With 3 rounds posted and the fourth unpaired, item 1 is not in the set and the menu is
        // drawn again.
        if (!contains(menu.allowed[static_cast<std::size_t>(stageOf(standing))], item)) {
            continue;
        }
        // An item without a row for this device gives nullopt, and the loop goes on.
        if (auto choice = startList(session, device, item)) {
            return *choice;
        }
    }
}

}  // namespace swiss::control
