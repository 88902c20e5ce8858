#pragma once

#include <string>
#include <vector>

#include "prepare/handpair/board_table.hpp"
#include "prepare/handpair/roster.hpp"
#include "store/text/screen_texts.hpp"

namespace swiss::prepare {

// The ways a pairing can break the pairing rules, in the order the check reports them.
enum class Rule {
    EmptyBoard,
    AlreadyMet,             // `other` is the opponent, `number` the round they met
    WithoutOpponentBefore,  // on the bye board: `number` is a round the player had no opponent
    Withdrawn,
    TooManyWhite,  // `number`: how many more White games the player would have
    TooManyBlack,
    SameClub,
    WhiteRun,  // `number`: how many times in a row
    BlackRun,
    ScoreDifference,
    FloatTwoRoundsAgo,
    FloatLastRound,
    BlackBetterClaim,
    BothDueWhite,
    BothDueBlack,
    OnSeveralBoards,
    OnNoBoard,
};

// One line of the check: about a board, a player on a board, or a player of the round.
struct Finding {
    Rule rule;
    int board = 0;
    int player = 0;
    int other = 0;
    int number = 0;

    bool operator==(const Finding&) const = default;
};

// Everything the boards 1..limit break; it reports and changes nothing.
std::vector<Finding> checkPairing(const BoardTable& boards, const Roster& roster);

// The players on more than one board, and the active players on none: a pairing with any
// of these cannot be saved.
std::vector<Finding> placementFindings(const BoardTable& boards, const Roster& roster);

// The lines the director reads for the findings; a player off the boards is named.
std::vector<std::string> findingLines(const std::vector<Finding>& findings, const Roster& roster,
                                      const ScreenTexts& texts);

}  // namespace swiss::prepare
