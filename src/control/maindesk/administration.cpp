/*
 * Turns answers typed at the administration menu into a Choice that tells the caller what to run
 * next. The loop draws the menu, asks, and passes the answer to administrationChoice, whose result
 * has three meanings: nullopt asks again on the same screen, Kind::Administration redraws the
 * menu, and any other kind leaves it. An item is checked against the Standing before it is
 * started, and what the started program needs is saved in the session's control record first.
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

// Decides what is shown, not what acts: administrationAllows and administrationChoice hold the
// rules for acting, so a changed condition may be needed in both places. The three lines numbered
// 1 all lead to Program::Personal.
const std::vector<MenuLine>& administrationLines() {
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
    // With 4 rounds posted and the next one paired, items 3 and 5 are refused but 7, 8 and 9 act.
    // With nothing posted, 7 needs the phase Unpaired and 8 needs any other phase. Item 4 passes
    // here and gets its further test in administrationChoice.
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
    session.desk.showLine(session.text(warning));
    const std::string answer =
        session.desk.ask("<" + session.text(text::YesKey) + "> = " + session.text(text::ConfirmGoAhead));
    // Any answer but the yes key starts nothing and brings the menu back.
    if (!session.typed(answer, keys::yes)) {
        return {Choice::Kind::Administration};
    }
    session.desk.clear();
    return Choice::start(program);
}

// The item must already be checked: every number without a case of its own falls to the default,
// which is the wipe of item 9.
Choice startAdministration(Session& session, int item) {
    switch (item) {
        case 1:
            return Choice::start(Program::Personal);
        case 2:
            session.control.handOver = HandOver::Main;
            session.save();
            return Choice::start(Program::Results);
        case 3:
            return Choice::start(Program::ResFix);
        case 4:
            // Tested before the control record is touched, so a refusal leaves the handover as it
            // was.
            if (!roundFits(session)) {
                showNoRoundFits(session);
                return {Choice::Kind::Administration};
            }
            session.control.handOver = HandOver::Second;
            session.save();
            return Choice::start(Program::Lineup);
        case 5:
            session.control.outputDevice = OutputDevice::Printer;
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

// The order of the tests matters: the quit key and a slot switch are recognised first, so such an
// answer is not read as an item number.
std::optional<Choice> administrationChoice(Session& session, std::string_view answer) {
    if (session.typed(answer, keys::quit)) {
        return Choice{Choice::Kind::Quit};
    }
    if (session.mayBeSlotSwitch(answer)) {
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
    // Without players administrationAllows is not consulted. Items 1, 6 and 7 start, 5 and 8
    // redraw the menu, and 2, 3, 4 and 9 give nullopt, which leaves the screen standing.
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
    // Pairing by hand also needs a planned round left: 9 planned and 8 posted passes, 9 and 9 does
    // not.
    if (!administrationAllows(item, standing) || (item == 4 && standing.planned == standing.posted)) {
        return Choice{Choice::Kind::Administration};
    }
    return startAdministration(session, item);
}

Choice runAdministration(Session& session) {
    for (;;) {
        showMenuHead(session, text::ItemAdministration);
        showAdministrationItems(session);
        for (;;) {
            const auto choice = administrationChoice(session, session.askOnBottomRows(session.standing().players <= 0));
            if (!choice) {
                continue;
            }
            if (choice->kind != Choice::Kind::Administration) {
                return *choice;
            }
            // Leaves just the inner loop, so the menu is drawn anew and its lines are chosen
            // again.
            break;
        }
    }
}

// Strictly below the limit, because pairing adds a round: with maxRounds - 1 posted, one more
// still fits.
bool roundFits(const Session& session) {
    return session.control.postedRounds < maxRounds;
}

// Waits for Enter so that the message can be read before the caller's redraw replaces it.
void showNoRoundFits(const Session& session) {
    session.desk.clearRow(21);
    session.desk.show(session.text(text::AllSeventeenRoundsPosted) + " " + session.text(text::PressEnter));
    session.desk.waitForEnter();
}

}  // namespace swiss::control
