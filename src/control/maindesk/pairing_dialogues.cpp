#include <array>

#include "control/maindesk/menus.hpp"
#include "store/dialogue/questions.hpp"
#include "store/text/answers.hpp"
#include "store/text/numbers.hpp"
#include "store/text/text_names.hpp"

namespace swiss::control {
namespace {

constexpr int captionRow = 8;
constexpr int systemsRow = 11;
constexpr int boardRow = 12;
constexpr int questionRow = 15;
constexpr int noClubRule = 256;
constexpr int largestBoard = 32767;

// The dialogue's digit 0 to 3 and the system it chooses; 0 is no choice.
constexpr std::array<PairingSystem, 4> pairingSystemTable = {PairingSystem::None, PairingSystem::Median,
                                                             PairingSystem::TopDown, PairingSystem::ColourSeeker};

void showDialogueHead(const Session& session) {
    session.desk.clear();
    session.showTitles();
    session.desk.showLine(session.text(text::HeadingPairingDialogue));
}

// A positive answer, rounded, is the board; anything else means no club rule. A positive
// answer that rounds to no board (0.3), or to one too large for its field, is asked for
// again: the field holds boards 1 and up only.
int askClubRuleBoard(const Session& session) {
    for (;;) {
        session.desk.clearRow(boardRow);
        const double value = numericValue(session.desk.ask(session.text(text::PromptClubRuleBoard)));
        if (value <= 0) {
            return noClubRule;
        }
        if (value < largestBoard + 0.5) {
            const auto board = static_cast<int>(roundHalfEven(value));
            if (board >= 1) {
                return board;
            }
        }
    }
}

// Stores the chosen system and tells whether one was chosen.
bool askPairingSystem(Session& session) {
    showDialogueHead(session);
    session.desk.moveTo(captionRow);
    session.desk.showLine(session.text(text::ItemPairNextRound));
    session.desk.showLine();
    session.desk.showLine();
    for (;;) {
        session.desk.moveTo(systemsRow);
        session.desk.showLine(itemLine(session, text::ItemMedianGroupSystem, 1, 2));
        session.desk.showLine(itemLine(session, text::ItemTopDownSystem, 2, 2));
        session.desk.showLine(itemLine(session, text::ItemColourSeekerSystem, 3, 2));
        session.desk.showLine();
        const int digit = firstDigit(session.askAfterItems());
        if (digit < static_cast<int>(pairingSystemTable.size())) {
            session.control.pairingSystem = pairingSystemTable[static_cast<std::size_t>(digit)];
            return session.control.pairingSystem != PairingSystem::None;
        }
    }
}

// Stores the club-rule board and the relaxation switch.
void askPairingParameters(Session& session) {
    showDialogueHead(session);
    session.desk.moveTo(captionRow);
    session.desk.showLine(session.text(text::ClubRuleFirstLine));
    session.desk.showLine();
    session.desk.showLine(session.text(text::ClubRuleSecondLine));
    session.desk.showLine();
    session.control.clubRuleBoard = askClubRuleBoard(session);
    if (session.control.postedRounds > 0) {
        const bool relax =
            askYesNo(session.desk, session.text(text::AskRelaxColourRules) + "  " + yesOrNo(session.texts()) + "  ",
                     questionRow);
        session.control.relaxation = relax ? 1 : 0;
        return;
    }
    // Before round 1 the same switch tells whether the top seed gets White.
    for (;;) {
        session.desk.clearRow(questionRow);
        const std::string answer = session.desk.ask(session.text(text::AskTopSeedColour) + " " +
                                                    session.text(text::WhiteKey) + "/" + session.text(text::BlackKey));
        if (session.typed(answer, keys::white) || session.typed(answer, keys::black)) {
            session.control.relaxation = session.typed(answer, keys::white) ? 1 : 0;
            return;
        }
    }
}

}  // namespace

std::optional<Choice> startPairing(Session& session, HandOver job) {
    if (!askPairingSystem(session)) {
        return std::nullopt;
    }
    session.control.handOver = job;
    session.control.clubRuleBoard = noClubRule;
    askPairingParameters(session);
    session.save();
    return Choice::start(Program::Lineup);
}

}  // namespace swiss::control
