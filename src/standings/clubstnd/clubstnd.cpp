/*
 * Asks how many clubs to print and sends the club standings of the active slot to the printer. The
 * control record is looked at first: pending entries or a club count of zero give a message and
 * lead back to the main desk. Only once the director has given a number are the columns and names
 * read from the slot and joined into one ClubPrint for the printing code. Every way out returns
 * Program::MainDesk.
 */
#include "standings/clubstnd/clubstnd.hpp"

#include <map>
#include <optional>

#include "standings/clubstnd/club_print.hpp"
#include "standings/listing/ranks.hpp"
#include "store/records/control_record.hpp"
#include "store/records/player_files.hpp"
#include "store/records/title_lines.hpp"
#include "store/text/numbers.hpp"
#include "store/text/text_names.hpp"

namespace swiss::standings {
namespace {

constexpr int questionRow = 10;

Program refuse(Desk& desk, TextId why) {
    desk.showLine(desk.text(why));
    desk.show(desk.text(text::PressEnterBack));
    desk.waitForEnter();
    return Program::MainDesk;
}

// How many clubs to print, 1..clubCount; nullopt for "0".
std::optional<int> askClubCount(Desk& desk, int clubCount) {
    for (;;) {
        desk.clearRow(questionRow);
        const std::string answer = desk.ask(desk.text(text::AskClubsToPrint) + "  ");
        if (answer == "0") {
            return std::nullopt;
        }
        const double value = numericValue(answer);
        // Asks again without a message. The test is on the unrounded value, so 0.6 is refused
        // although it would round to 1.
        if (value < 1) {
            continue;
        }
        if (value > clubCount) {
            desk.showLine();
            desk.showLine(desk.texts().withNumber(text::OnlyClubs, clubCount));
            continue;
        }
        // The limits were checked before rounding and are whole numbers, so the result stays
        // within 1..clubCount. A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
        return static_cast<int>(roundHalfEven(value));
    }
}

// The clubs, the points and the standings, in this order, then the names.
ClubPrint readClubPrint(const Slot& slot, const ControlRecord& control, const TitleLines& titles, int clubsAsked) {
    const int players = control.playerCount;
    const ListedOrder order = ListedOrder::of(control.tieBreaks);
    const std::vector<long> clubCodes = readColumn(slot, Column::ClubCode, players);
    const std::vector<long> points = readColumn(slot, Column::DecidedScore, players);
    const std::vector<RankedPlayer> ranked =
        rankedPlayers(readRanking(slot, players), clubCodes, points, !order.primaryRanksAlone());
    // Keyed by the player and not by the position in ranked, so the figures can be looked up in
    // whatever order the players are printed.
    std::map<int, ClubFigures> figures;
    for (const RankedPlayer& player : ranked) {
        figures[player.player] = player.figures;
    }
    return {listTitles(titles),
            clubsAsked,
            clubStandings(ranked, control.clubCount),
            std::move(figures),
            order,
            ClubNames::read(slot, control.clubCount),
            readPlayerRecords(slot, namesFile, control.playerCount),
            readPlayerRecords(slot, titlesFile, control.playerCount)};
}

Program runClubStnd(Desk& desk) {
    Slot slot = desk.activeSlot();
    const ControlRecord control = readControlRecord(slot);
    const TitleLines titles = readTitleLines(slot);
    desk.clear();
    desk.showTitleLines(titles);
    if (control.pendingEntries > 0) {
        return refuse(desk, text::RefusedWhilePending);
    }
    // Without clubs each number from 1 up would be over the limit, and only "0" would end the
    // question below.
    if (control.clubCount == 0) {
        return refuse(desk, text::NoClubsEntered);
    }
    desk.showLine(desk.text(text::HeadingClubStandings));
    desk.showLine();
    const auto clubsAsked = askClubCount(desk, control.clubCount);
    if (!clubsAsked) {
        return Program::MainDesk;
    }
    LinePrinter printer(desk.printer());
    printClubStandings(printer, desk.texts(), readClubPrint(slot, control, titles, *clubsAsked));
    printer.flush();
    return Program::MainDesk;
}

}  // namespace

ProgramEntry clubStndProgram() {
    return {Program::ClubStnd, Trap::Standard, runClubStnd};
}

}  // namespace swiss::standings
