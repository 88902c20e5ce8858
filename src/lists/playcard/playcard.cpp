/*
 * Runs the dialogue that shows player cards on the screen one after another. showPlayerCards reads
 * the roster once, asks for the first player, and then lets askNextPlayer draw each card and ask
 * for the next until an answer leaves. The card texts come from PlayerCards; the code here places
 * them on the rows and judges the answers. An empty optional from either question ends the
 * program.
 */
#include "lists/playcard/playcard.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "lists/playcard/card.hpp"
#include "store/dialogue/list_frame.hpp"
#include "store/records/board_files.hpp"
#include "store/records/player_files.hpp"
#include "store/records/title_lines.hpp"
#include "store/text/answers.hpp"
#include "store/text/text_names.hpp"

namespace swiss::lists {
namespace {

constexpr int questionRow = 23;
constexpr std::string_view answerPrompt = "   ";

// The roster is held by reference here and again inside cards, so it must outlive this struct.
struct CardDesk {
    Desk& desk;
    ListTitles titles;
    const CardRoster& roster;
    PlayerCards cards;
};

CardRoster readRoster(const Slot& slot) {
    const ControlRecord control = readControlRecord(slot);
    const int players = control.playerCount;
    // Only a paired round has boards to read. Otherwise the list of next opponents stays empty,
    // which tells PlayerCards to leave out the next round's line.
    const bool paired = control.effectivePhase() != Phase::Unpaired;
    // The values are matched to CardRoster's fields by position. Several neighbours have the same
    // type, so two swapped lines would still compile and show the wrong data.
    return {control,
            readHistoryFile(slot, players),
            readPlayerRecords(slot, namesFile, players),
            readPlayerRecords(slot, titlesFile, players),
            readPlayerRecords(slot, ratingsFile, players),
            readPlayerRecords(slot, nationalIdsFile, players),
            readPlayerRecords(slot, federationsFile, players),
            readPlayerRecords(slot, internationalIdsFile, players),
            readColumn(slot, Column::ClubCode, players),
            readColumn(slot, Column::NationalRating, players),
            ClubNames::read(slot, control.clubCount),
            paired ? nextOpponents(readBoards(slot, pairsFile, control, control.postedRounds + 1), players)
                   : std::vector<int>{}};
}

void showTitles(const CardDesk& cards) {
    cards.desk.showLine(cards.titles[0]);
    cards.desk.showLine(cards.titles[1]);
}

// The first question also takes an empty answer, or anything that rounds to 0, as the way
// out; a number is judged as typed, so "-0.4" is asked again.
std::optional<int> askFirstPlayer(const CardDesk& cards) {
    Desk& desk = cards.desk;
    for (;;) {
        desk.clear();
        showTitles(cards);
        desk.showLine();
        desk.show(desk.text(text::PromptCardPlayer) + "   " + desk.text(text::HintZeroLeaves));
        const auto player = valueInRange(desk.ask(answerPrompt), 0, cards.roster.players());
        // A refused answer gives an empty optional, which is not equal to 0. It fails this test
        // and the next one, and the question is drawn again.
        if (player == 0) {
            return std::nullopt;
        }
        if (player) {
            return player;
        }
    }
}

// Draws the card and returns the row below it. The empty line under the player's own lines
// goes when a long card would otherwise leave no row below it for the question.
int showCard(const CardDesk& cards, int player) {
    Desk& desk = cards.desk;
    const Card card = cards.cards.of(player);
    constexpr int titleRows = 2;
    // Counts the titles, the identity lines, the heading, the round lines and the average. Nine
    // round lines make 2 + 2 + 1 + 9 + 1 = 15. Any line added to the card must be counted here
    // too.
    const auto rows = static_cast<int>(titleRows + card.identity.size() + 1 + card.rounds.size() + 1);
    // rows + 1 is the height with the empty line, and it must stay below the last screen row to
    // leave one for the question.
    const bool gap = rows + 1 < Console::rows;
    desk.clear();
    showTitles(cards);
    for (const std::string& line : card.identity) {
        desk.showLine(line);
    }
    if (gap) {
        desk.showLine();
    }
    desk.showLine(card.heading);
    for (const std::string& line : card.rounds) {
        desk.showLine(line);
    }
    desk.showLine(card.average);
    // Those 15 rows and the empty line fill rows 1 to 16, so 17 is returned.
    return rows + (gap ? 1 : 0) + 1;
}

// Only the answer "0" leaves; anything else that names no player shows the card again.
std::optional<int> askNextPlayer(const CardDesk& cards, int shown) {
    Desk& desk = cards.desk;
    for (;;) {
        // The card is drawn again on every pass, also after a refused answer. The question stays
        // on row 23 unless a long card reaches that far and pushes it down.
        const int row = std::max(questionRow, showCard(cards, shown));
        desk.clearRow(row);
        desk.show(desk.text(text::PromptCardNextPlayer) + "   " + desk.text(text::HintZeroLeaves));
        const std::string answer = desk.ask(answerPrompt);
        // Compared as text, so an empty answer or "00" does not leave here, unlike at the first
        // question.
        if (answer == "0") {
            return std::nullopt;
        }
        if (const auto player = valueInRange(answer, 1, cards.roster.players())) {
            return player;
        }
    }
}

Program showPlayerCards(Desk& desk) {
    desk.clear();
    Slot slot = desk.activeSlot();
    const CardRoster roster = readRoster(slot);
    // The roster is declared before this, so it is destroyed after the cards that refer to it.
    const CardDesk cards{desk, listTitles(readTitleLines(slot)), roster, PlayerCards(desk.texts(), roster)};
    std::optional<int> player = askFirstPlayer(cards);
    while (player) {
        // Shows the card of the current player and returns the next one, so a player chosen in
        // either question is shown on the next pass.
        player = askNextPlayer(cards, *player);
    }
    return Program::MainDesk;
}

}  // namespace

ProgramEntry playCardProgram() {
    return {Program::PlayCard, Trap::None, showPlayerCards};
}

}  // namespace swiss::lists
