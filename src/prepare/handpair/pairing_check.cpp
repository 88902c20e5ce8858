/*
 * Tests a hand-made pairing against the pairing rules and turns what breaks them into lines of
 * text. checkPairing runs a BoardCheck over the boards from 1 to the limit, each appending to one
 * shared vector of findings, and then adds what placementFindings sees across all boards together.
 * findingLines renders such findings one for one, taking text and prefix from a table indexed by
 * rule. Player 0 marks an empty seat, so the checks lean on the blank player 0 that readRoster
 * sets up. Boards and roster are only read.
 */
#include "prepare/handpair/pairing_check.hpp"

#include <array>
#include <cstdlib>
#include <tuple>

#include "store/text/answers.hpp"
#include "store/text/numbers.hpp"
#include "store/text/text_names.hpp"

namespace swiss::prepare {
namespace {

// The checks of one board, in the order they are reported.
class BoardCheck {
public:
    // The roster and the findings are held by reference and must outlive the check; checkPairing
    // therefore uses it as a temporary within one statement.
    BoardCheck(const Roster& roster, int board, const Board& pair, std::vector<Finding>& found)
        : roster_(roster), board_(board), white_(pair.white), black_(pair.black), found_(found) {}

    void run() {
        // A board without players gets this one finding and no other, since the rules below would
        // have nobody to speak of.
        if (white_ == 0 && black_ == 0) {
            report(Rule::EmptyBoard);
            return;
        }
        metBefore();
        notTakingPart();
        colourDifference();
        sameClub();
        colourRun();
        // These checks compare two players. Against the zeros of player 0 they would give false
        // findings: a bye player with 6 half points would show a score difference of 6.
        if (white_ != 0 && black_ != 0) {
            scoreDifference();
            floats();
            colourOrder();
            colourWishes();
        }
    }

private:
    [[nodiscard]] const PlayerFacts& facts(int player) const { return roster_[player]; }
    void report(Rule rule, int player = 0, int number = 0, int other = 0) {
        found_.push_back({rule, board_, player, other, number});
    }

    // Either history showing the game is enough. On the bye board every round without an
    // opponent counts, so a second bye shows here.
    void metBefore() {
        // Each matching round gives its own finding. If 5 has White against 8 and they met in
        // rounds 1 and 3, two findings follow, both with player 5 and other 8, numbered 1 and 3.
        // Looking up player 0 is valid because it has an entry of 0 for every posted round.
        for (int round = 1; round <= roster_.postedRounds; ++round) {
            if (facts(white_).opponentIn(round) == black_ || facts(black_).opponentIn(round) == white_) {
                report(black_ == 0 ? Rule::WithoutOpponentBefore : Rule::AlreadyMet, white_, round, black_);
            }
        }
    }

    void notTakingPart() {
        // An empty seat needs no test here: player 0 keeps status 0 and is never reported.
        for (const int player : {white_, black_}) {
            if (facts(player).status > 0) {
                report(Rule::Withdrawn, player);
            }
        }
    }

    // The difference is positive for a surplus of White games and negative for a surplus of Black
    // ones. The number reported includes the game about to be played: a White player at 2 is
    // reported with 3, a Black player at -2 with 1 - (-2) = 3. A difference of 1 either way
    // passes.
    void colourDifference() {
        if (white_ != 0 && facts(white_).colourDifference > 1) {
            report(Rule::TooManyWhite, white_, facts(white_).colourDifference + 1);
        }
        if (black_ != 0 && facts(black_).colourDifference < -1) {
            report(Rule::TooManyBlack, black_, 1 - facts(black_).colourDifference);
        }
    }

    void sameClub() {
        // Equal codes are not enough: two players without a club may both carry 0, and player 0
        // has 0 too. isClub drops such matches.
        if (facts(white_).club == facts(black_).club && roster_.isClub(facts(white_).club)) {
            report(Rule::SameClub);
        }
    }

    // After one round a run of one is no run yet.
    void colourRun() {
        if (roster_.postedRounds <= 1) {
            return;
        }
        // Runs are signed like the colour difference, above 0 for White and below 0 for Black, and
        // the coming game is counted in: a run of 2 Whites followed by White again is reported as
        // 3.
        if (white_ != 0 && facts(white_).colourRun > 1) {
            report(Rule::WhiteRun, white_, facts(white_).colourRun + 1);
        }
        if (black_ != 0 && facts(black_).colourRun < -1) {
            report(Rule::BlackRun, black_, 1 - facts(black_).colourRun);
        }
    }

    void scoreDifference() {
        // Scores are in half points, so a gap of one half point passes: 6 against 5 is accepted, 7
        // against 5 is reported.
        if (std::abs(facts(white_).pairingScore - facts(black_).pairingScore) > 1) {
            report(Rule::ScoreDifference);
        }
    }

    // The higher-scored player floats down, the lower-scored one up; the same float again
    // within two rounds is reported.
    void floats() {
        const int whiteScore = facts(white_).pairingScore;
        const int blackScore = facts(black_).pairingScore;
        if (whiteScore == blackScore) {
            return;
        }
        // Scores are known to differ here, so one player is strictly higher. With White on 6 and
        // Black on 8, Black is tested for an earlier float down and White for an earlier float up.
        const int higher = blackScore > whiteScore ? black_ : white_;
        const int lower = higher == white_ ? black_ : white_;
        sameFloatAgain(higher, Float::Down);
        sameFloatAgain(lower, Float::Up);
    }

    // Both findings can arise for the same player when he floated this way in each of the last two
    // rounds; the older one is reported first, as in the order of the rules.
    void sameFloatAgain(int player, Float direction) {
        if (facts(player).floatTwoRoundsAgo() == direction) {
            report(Rule::FloatTwoRoundsAgo, player);
        }
        if (facts(player).floatInLastRound() == direction) {
            report(Rule::FloatLastRound, player);
        }
    }

    // The player with the lower colour difference, then the lower colour run, then the
    // lower colour tie-break value has the better claim to White.
    void colourOrder() {
        const auto claim = [this](int player) {
            const PlayerFacts& p = facts(player);
            return std::tuple(p.colourDifference, p.colourRun, p.colourTieBreak);
        };
        // Tuples compare from left to right, so a later value counts only when the earlier ones
        // are equal. With White at (1, 1, x) and Black at (1, -1, y) the runs decide, and Black
        // has the better claim whatever x and y are. A full tie reports nothing.
        if (claim(white_) > claim(black_)) {
            report(Rule::BlackBetterClaim);
        }
    }

    // Only wishes for the same colour clash, and a value of 0 is no wish. Two players with
    // difference -1 and run -1 both come to 5 * -1 - 1 = -6, so both are due White.
    void colourWishes() {
        const int white = facts(white_).colourValue();
        const int black = facts(black_).colourValue();
        if (white < 0 && black < 0) {
            report(Rule::BothDueWhite);
        } else if (white > 0 && black > 0) {
            report(Rule::BothDueBlack);
        }
    }

    const Roster& roster_;
    int board_;
    int white_;
    int black_;
    std::vector<Finding>& found_;
};

// Counts how many seats each player holds, indexed by player number. The count has room for 0..N,
// so an empty seat falls into entry 0, which placementFindings skips. Numbers on filled boards
// must lie within the roster, as they are used as indexes unchecked.
std::vector<int> appearances(const BoardTable& boards, const Roster& roster) {
    std::vector<int> count(roster.players.size(), 0);
    for (int board = 1; board <= boards.limit(); ++board) {
        if (boards[board].filled) {
            ++count[static_cast<std::size_t>(boards[board].white)];
            ++count[static_cast<std::size_t>(boards[board].black)];
        }
    }
    return count;
}

// What a finding is about decides its prefix: the board alone, the board and the player, or no
// board at all.
enum class Subject { Board, PlayerOnBoard, Player };

// The table of these is indexed by the numeric value of Rule, so both must keep the same order. A
// new rule needs its row at the same position; a row left out still compiles and shifts the texts
// of the rules after it.
struct Wording {
    TextId text;
    Subject subject;
};

// One wording for each rule, in the order of the rules.
constexpr std::array<Wording, static_cast<std::size_t>(Rule::OnNoBoard) + 1> wordings = {{
    {text::CheckBoardEmpty, Subject::Board},
    {text::CheckAlreadyMet, Subject::PlayerOnBoard},
    {text::CheckWithoutOpponentBefore, Subject::PlayerOnBoard},
    {text::CheckWithdrawn, Subject::PlayerOnBoard},
    {text::CheckMoreWhiteGames, Subject::PlayerOnBoard},
    {text::CheckMoreBlackGames, Subject::PlayerOnBoard},
    {text::CheckSameClub, Subject::Board},
    {text::CheckWhiteRun, Subject::PlayerOnBoard},
    {text::CheckBlackRun, Subject::PlayerOnBoard},
    {text::CheckScoreDifference, Subject::Board},
    {text::CheckFloatTwoRoundsAgo, Subject::PlayerOnBoard},
    {text::CheckFloatLastRound, Subject::PlayerOnBoard},
    {text::CheckBlackBetterClaim, Subject::Board},
    {text::CheckBothDueWhite, Subject::Board},
    {text::CheckBothDueBlack, Subject::Board},
    {text::PlayerOnSeveralBoards, Subject::Player},
    {text::PlayerOnNoBoard, Subject::Player},
}};

// Board and player numbers right-aligned, so that the lines of a check read as columns.
std::string boardPrefix(const Finding& f, const ScreenTexts& texts) {
    return texts[text::CheckBoardWord] + rightAligned(f.board, 4) + "  ";
}

std::string playerPrefix(const Finding& f, const ScreenTexts& texts) {
    return boardPrefix(f, texts) + texts[text::CheckPlayerWord] + rightAligned(f.player, 4) + "  ";
}

// Rules that carry a number put it into their text, each in its own way; the remaining ones use
// the text as it stands.
std::string playerFindingText(const Finding& f, const ScreenTexts& texts, TextId id) {
    switch (f.rule) {
        case Rule::AlreadyMet:
            return texts[id] + " " + texts[text::CheckPlayerWord] + numberString(f.other) + " " +
                   texts[text::CheckInRound] + numberString(f.number);
        case Rule::WithoutOpponentBefore:
            return texts[id] + numberString(f.number);
        case Rule::TooManyWhite:
        case Rule::TooManyBlack:
        case Rule::WhiteRun:
        case Rule::BlackRun:
            return texts.inserted(id, numberItem(f.number));
        default:
            return texts[id];
    }
}

// A player off the boards has no board to look at, so his name goes with his number.
std::string placementText(const Finding& f, const Roster& roster, const ScreenTexts& texts, TextId id) {
    return texts.inserted(id, rightAligned(f.player, 4) + " (" + trimmedLine(roster[f.player].name) + ") ");
}

std::string findingText(const Finding& finding, const Roster& roster, const ScreenTexts& texts) {
    const Wording& wording = wordings[static_cast<std::size_t>(finding.rule)];
    switch (wording.subject) {
        case Subject::Board:
            return boardPrefix(finding, texts) + texts[wording.text];
        case Subject::PlayerOnBoard:
            return playerPrefix(finding, texts) + playerFindingText(finding, texts, wording.text);
        case Subject::Player:
            // Leaves the switch for the return below it, the one wording that names no board.
            break;
    }
    return placementText(finding, roster, texts, wording.text);
}

}  // namespace

std::vector<Finding> checkPairing(const BoardTable& boards, const Roster& roster) {
    std::vector<Finding> found;
    for (int board = 1; board <= boards.limit(); ++board) {
        BoardCheck(roster, board, boards[board], found).run();
    }
    // Placement comes last because it can be judged only over all boards; its findings carry board
    // 0.
    const auto placement = placementFindings(boards, roster);
    found.insert(found.end(), placement.begin(), placement.end());
    return found;
}

std::vector<Finding> placementFindings(const BoardTable& boards, const Roster& roster) {
    const std::vector<int> count = appearances(boards, roster);
    std::vector<Finding> found;
    for (int player = 1; player <= roster.playerCount(); ++player) {
        const int times = count[static_cast<std::size_t>(player)];
        // Being on several boards is reported even for a withdrawn player, while being on none
        // matters only for those with status 0. A player set against himself on one board also
        // counts twice.
        if (times > 1) {
            found.push_back({Rule::OnSeveralBoards, 0, player});
        } else if (times == 0 && roster[player].status == 0) {
            found.push_back({Rule::OnNoBoard, 0, player});
        }
    }
    return found;
}

std::vector<std::string> findingLines(const std::vector<Finding>& findings, const Roster& roster,
                                      const ScreenTexts& texts) {
    std::vector<std::string> lines;
    lines.reserve(findings.size());
    for (const Finding& finding : findings) {
        lines.push_back(findingText(finding, roster, texts));
    }
    return lines;
}

}  // namespace swiss::prepare
