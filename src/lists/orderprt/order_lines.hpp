#pragma once

#include <string>
#include <vector>

#include "store/dialogue/list_frame.hpp"
#include "store/records/player_files.hpp"
#include "store/text/screen_texts.hpp"

namespace swiss::lists {

// The two pairing order lists: every round's entries, or the status; the list with every
// round takes more room as the rounds grow.
enum class OrderLayout {
    Status,        // the short list
    UpToNine,      // one line a player
    UpToThirteen,  // two lines: the player, then his rounds
    Beyond,        // two lines, the rounds printed condensed under the player
};

OrderLayout orderLayout(bool everyRound, int postedRounds);

// What the list shows of one player.
struct OrderedPlayer {
    int number = 0;
    std::string name;   // 20 characters
    std::string title;  // the abbreviation
    std::string floatMark;
    std::string colourMark;
    std::string status;       // the status letter or a blank
    double points = 0;        // decided score
    std::string pendingMark;  // six characters
    double opponentsSum = 0;  // the opponents' pairing scores
    std::string history;      // a blank and six characters for each of the 17 rounds
};

// The marks, by the player's columns and the installation's letters.
std::string floatMark(long floatState);
std::string colourPreferenceMark(const ScreenTexts& texts, long colourDifference, long colourRun);
// The pairing scores of the opponents of rounds 1..posted, in half points; an opponent the
// column does not hold counts nothing.
long opponentsScoreSum(const GameHistory& history, int posted, const std::vector<long>& pairingScores);

// The lines of one list: its heading and the rows of each player.
class OrderLines {
public:
    OrderLines(const ScreenTexts& texts, OrderLayout layout, int postedRounds);

    // Between the title lines and the first player of a page.
    void header(LinePrinter& printer, int page) const;
    void player(LinePrinter& printer, const OrderedPlayer& player) const;

    [[nodiscard]] std::vector<std::string> headings() const;
    [[nodiscard]] std::vector<std::string> rows(const OrderedPlayer& player) const;

private:
    [[nodiscard]] std::string identity(const OrderedPlayer& player, int leading) const;

    const ScreenTexts& texts_;
    OrderLayout layout_;
    int postedRounds_;
};

}  // namespace swiss::lists
