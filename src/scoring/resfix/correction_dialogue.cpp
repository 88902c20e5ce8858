/*
 * Runs the questions of the correction screen and gathers confirmed entries in memory. Each pass
 * takes player, round, opponent, colour and result in that order, since later questions depend on
 * earlier answers: the opponent must differ from the player, and a pending result needs both an
 * opponent and a colour. The histories are only read, so a pass that is abandoned or refused
 * leaves nothing to undo. Confirmed entries go to one list and the games they touch to another,
 * and the caller collects both once the loop has ended.
 */
#include "scoring/resfix/correction_dialogue.hpp"

#include "store/dialogue/keys.hpp"
#include "store/dialogue/questions.hpp"
#include "store/text/answers.hpp"
#include "store/text/numbers.hpp"
#include "store/text/text_names.hpp"

namespace swiss::scoring {
namespace {

// Where each question stands on the correction screen.
namespace row {
constexpr int heading = 5;
constexpr int player = 6;
constexpr int playerName = 8;
constexpr int round = 10;
constexpr int opponentCaption = 12;
constexpr int opponent = 13;
constexpr int opponentName = 15;
// Shares its row with the opponent's name: a pending game is refused before the opponent is asked
// for, so the two never compete within one pass.
constexpr int pendingNotice = 15;
constexpr int colourKeys = 17;
constexpr int colour = 18;
constexpr int result = 20;
constexpr int resultNotice = 21;
constexpr int confirmation = 22;
constexpr int mirrorConfirmation = 23;
constexpr int limitNotice = 24;
}  // namespace row

constexpr std::string_view clearKeys[] = {"RRR", "rrr"};
// The opponent takes three characters in an entry, right-aligned, so a longer answer is refused
// even if its value would fit.
constexpr std::size_t longestOpponentAnswer = 3;

// Needs "W" or "S". A blank would come back as "W", but only pending games are mirrored, and the
// result question takes "?" only with a colour.
char mirrorColour(char colour) {
    return colour == 'W' ? 'S' : 'W';
}

}  // namespace

// The desk, histories, names and titles are held by reference and must outlive the dialogue. The
// highest player number accepted is the number of histories.
CorrectionDialogue::CorrectionDialogue(Desk& desk, const std::vector<GameHistory>& histories, const RecordFile& names,
                                       const TitleLines& titles, int rounds)
    : desk_(desk),
      histories_(histories),
      names_(names),
      titles_(titles),
      players_(static_cast<int>(histories.size())),
      rounds_(rounds) {}

// The limit is tested after a pass, not before the second half of a pair is stored: with 26
// corrections held, a pending pair makes 28 and then ends the run.
void CorrectionDialogue::run() {
    bool dropped = false;
    for (;;) {
        showHead(dropped);
        const Outcome outcome = oneCorrection();
        if (outcome == Outcome::Finished) {
            return;
        }
        // The next pass clears the screen, so the message about a dropped entry has to be carried
        // over and shown by its heading. Going back from the round question or meeting a pending
        // game leaves no such message.
        dropped = outcome == Outcome::Dropped;
        if (corrections_.size() >= limit) {
            desk_.clearRow(row::limitNotice);
            desk_.show(text(text::CorrectionLimitReached));
            return;
        }
    }
}

void CorrectionDialogue::showHead(bool dropped) {
    desk_.clear();
    desk_.showTitleLines(titles_);
    if (dropped) {
        desk_.showLine(text(text::CorrectionDropped));
    }
    desk_.moveTo(row::heading);
    desk_.show(text(text::HeadingCorrectResults));
}

// Nothing is stored until the closing question is answered with yes, so every earlier return
// leaves both lists as they were.
CorrectionDialogue::Outcome CorrectionDialogue::oneCorrection() {
    const auto player = askPlayer();
    if (!player) {
        return Outcome::Finished;
    }
    const auto round = askRound();
    if (!round) {
        return Outcome::Again;
    }
    if (isPending(*player, *round)) {
        refusePending();
        return Outcome::Again;
    }
    const Opponent opponent = askOpponent(*player);
    RoundEntry entry;
    // A cleared entry keeps its default fields and skips the colour and result questions, but it
    // is still shown for confirmation.
    if (!opponent.clears) {
        const char colour = askColour();
        entry = {colour, askResult(opponent, colour), opponent.text};
    }
    if (entry.result != '?') {
        if (!confirmEntry(entry)) {
            return Outcome::Dropped;
        }
        accept(*player, *round, entry);
        return Outcome::Confirmed;
    }
    // A game set pending is pending for both players, so the opponent's entry follows.
    const RoundEntry mirror = RoundEntry::against(mirrorColour(entry.colour), '?', *player);
    if (!confirmPendingPair(*player, entry, opponent.number, mirror)) {
        return Outcome::Dropped;
    }
    accept(*player, *round, entry);
    // Stored directly, not through accept(), which has already listed both players of this game
    // for the check; a second call would check them twice.
    corrections_.push_back({opponent.number, *round, mirror, {}});
    return Outcome::Confirmed;
}

// The answer "0" finishes the run; a number that names no player is asked again.
std::optional<int> CorrectionDialogue::askPlayer() {
    for (;;) {
        desk_.clearRow(row::player);
        desk_.show(text(text::PromptCorrectionPlayer));
        const std::string answer = desk_.ask("   ");
        if (answer == "0") {
            return std::nullopt;
        }
        const double value = numericValue(answer);
        // The range is tested before rounding and the lower end again after it: "0.5" is above 0
        // but rounds to 0 and is asked again, while "2.5" becomes player 2. As the upper bound is
        // a whole number, rounding cannot pass it.
        if (value <= 0 || value > players_ || roundHalfEven(value) < 1) {
            continue;
        }
        const auto player = static_cast<int>(roundHalfEven(value));
        if (isTheOneMeant(row::playerName, player)) {
            return player;
        }
        // After a no the name is wiped before the number is asked again, so that it does not stand
        // beside the next answer.
        desk_.clearRow(row::playerName);
    }
}

// The answer "0" goes back to the player question.
std::optional<int> CorrectionDialogue::askRound() {
    for (;;) {
        desk_.clearRow(row::round);
        desk_.show(text(text::RoundWordCorrection) + " <= " + numberItem(rounds_) + "     " +
                   text(text::HintRoundZeroBack));
        const std::string answer = desk_.ask("    ");
        if (answer == "0") {
            return std::nullopt;
        }
        if (const auto round = valueInRange(answer, 1, rounds_)) {
            return round;
        }
    }
}

// Reads the histories handed to the constructor, where player 1 stands at index 0. Corrections
// accepted during this run are not in them yet.
bool CorrectionDialogue::isPending(int player, int round) const {
    return histories_[static_cast<std::size_t>(player - 1)].entry(round).result == '?';
}

// A pending game is settled by entering its result, not corrected here.
void CorrectionDialogue::refusePending() {
    desk_.moveTo(row::pendingNotice);
    desk_.showLine(text(text::GamePendingNoCorrection));
    desk_.showLine(text(text::PendingEnterFromMainMenu));
    desk_.showLine();
    desk_.show(text(text::PressEnter));
    desk_.waitForEnter();
}

CorrectionDialogue::Opponent CorrectionDialogue::askOpponent(int player) {
    desk_.moveTo(row::opponentCaption);
    desk_.show(text(text::CaptionOpponent));
    for (;;) {
        desk_.clearRow(row::opponent);
        desk_.show(text(text::PromptCorrectionOpponent));
        const std::string answer = desk_.ask("   ");
        // The clearing keys are compared as text before the answer is read as a number. Only the
        // all-capital and the all-small form count.
        if (answer == clearKeys[0] || answer == clearKeys[1]) {
            return {true, 0, "   "};
        }
        const double value = numericValue(answer);
        if (answer.size() > longestOpponentAnswer || value < 0 || value > players_) {
            continue;
        }
        const auto opponent = static_cast<int>(roundHalfEven(value));
        // A player cannot meet himself. A bye needs exactly "0": "00" or "0.5" also comes to 0 but
        // is asked again, so that a bye is not entered by rounding.
        if (opponent == player || (opponent == 0 && answer != "0")) {
            continue;
        }
        if (opponent == 0) {
            return {false, 0, std::string(RoundEntry::byeOpponent)};
        }
        if (isTheOneMeant(row::opponentName, opponent)) {
            // Padded to the three characters of the stored entry, so 7 becomes two blanks and "7".
            return {false, opponent, rightAligned(opponent, 3)};
        }
        desk_.clearRow(row::opponentName);
    }
}

// The stored colour: "W", "S", or blank for a bye or a game without play.
char CorrectionDialogue::askColour() {
    desk_.clearRow(row::colourKeys);
    desk_.show(text(text::AskColour) + " <" + text(text::WhiteKey) + "> / <" + text(text::BlackKey) + "> / <" +
               text(text::NoColourKey) + ">");
    for (;;) {
        desk_.clearRow(row::colour);
        desk_.show("(<" + text(text::NoColourKey) + "> = " + text(text::NoColourMeaning));
        const std::string answer = desk_.ask(")  ");
        // Only the first character counts, and an empty answer repeats the question. The keys
        // compared are the installed ones, but the letters returned are the stored "W" and "S",
        // whatever the director's language.
        const std::string first = answer.substr(0, 1);
        if (first.empty()) {
            continue;
        }
        if (isKey(desk_.texts(), first, keys::white)) {
            return 'W';
        }
        if (isKey(desk_.texts(), first, keys::black)) {
            return 'S';
        }
        if (isKey(desk_.texts(), first, keys::noColour)) {
            return ' ';
        }
    }
}

// A game can only be pending between two players with colours.
char CorrectionDialogue::askResult(const Opponent& opponent, char colour) {
    for (;;) {
        desk_.clearRow(row::result);
        desk_.show(text(text::PromptPlayerResult));
        const std::string answer = desk_.ask("  <+> / <=> / <-> / <?> ");
        // Cleared after the answer and before it is judged, so a notice from the previous try goes
        // away and a new one stays visible while the question is repeated.
        desk_.clearRow(row::resultNotice);
        // An empty answer counts as a blank, which no branch accepts, so the question comes again.
        const char result = answer.empty() ? ' ' : answer.front();
        if (result == '+' || result == '=' || result == '-') {
            return result;
        }
        // Without an opponent or a colour "?" is refused with a notice. Between two players with
        // colours "?" is taken, and other characters repeat the question without a notice.
        if (opponent.number == 0 || colour == ' ') {
            desk_.show(text(text::OnlyPlusDrawMinus));
        } else if (result == '?') {
            return result;
        }
    }
}

bool CorrectionDialogue::confirmEntry(const RoundEntry& entry) {
    return askYesNo(
        desk_,
        desk_.texts().inserted(text::AskNewEntryCorrect, " " + shownEntry(entry, desk_.texts())) + keysHint(">   "),
        row::confirmation);
}

bool CorrectionDialogue::confirmPendingPair(int player, const RoundEntry& entry, int opponent,
                                            const RoundEntry& mirror) {
    // The two entries are shown on neighbouring rows, but only the second carries the question:
    // one answer accepts or drops the pair, so that half a pending game cannot be stored.
    desk_.clearRow(row::resultNotice);
    desk_.show(text(text::GameBecomesPending));
    desk_.clearRow(row::confirmation);
    desk_.show(entryLine(player, entry));
    return askYesNo(desk_, entryLine(opponent, mirror) + keysHint(">   "), row::mirrorConfirmation);
}

// Both players the entry names are checked in the protocol; a missing opponent is 0.
void CorrectionDialogue::accept(int player, int round, const RoundEntry& entry) {
    // The old entry stays empty here; applyCorrections() fills it in.
    corrections_.push_back({player, round, entry, {}});
    checks_.push_back({player, round});
    checks_.push_back({entry.opponentNumber(), round});
}

bool CorrectionDialogue::isTheOneMeant(int row, int player) {
    return askYesNo(desk_, names_.record(player) + "    " + text(text::AskRightPlayer) + keysHint(">   "), row);
}

// The text passed in has to begin with the ">" that closes the bracket around the no key; what
// follows it is the gap before the answer.
std::string CorrectionDialogue::keysHint(std::string_view after) const {
    return "  <" + text(text::YesKey) + "> / <" + text(text::NoKey) + std::string(after);
}

std::string CorrectionDialogue::entryLine(int player, const RoundEntry& entry) const {
    return text(text::PlayerWordCorrection) + ": " + numberItem(player) + "   " +
           desk_.texts().inserted(text::AskNewEntryCorrect, " " + shownEntry(entry, desk_.texts()));
}

}  // namespace swiss::scoring
