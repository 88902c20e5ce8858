/*
 * Lets the director type results into the list of pending games, page by page. An EntryPage draws
 * its games once and then loops: it asks whether the page is finished, and if not, asks for a game
 * number, shows the key legend and takes the result on that game's row. Answers go straight into
 * the caller's list, so leaving does not undo them there; the caller must then drop them. Screen
 * rows are shared between questions and legend, and legendRows_ records which legend rows still
 * stand.
 */
#include "scoring/pending/result_entry.hpp"

#include <algorithm>

#include "store/dialogue/keys.hpp"
#include "store/dialogue/result_answers.hpp"
#include "store/text/answers.hpp"
#include "store/text/numbers.hpp"
#include "store/text/text_names.hpp"

namespace swiss::scoring {
namespace {

// A full page fills rows 2 to 21, directly above the legend on row 22, so this number and the row
// constants must change together.
constexpr int gamesPerPage = 20;
constexpr int firstGameRow = 2;
constexpr int legendRow = 22;
constexpr int questionRow = 23;
// Free below the question: where a line typed again is asked for, so that no game is hidden.
constexpr int retypeRow = 24;
constexpr std::string_view inputPrompt = "  ";

class EntryPage {
public:
    EntryPage(Desk& desk, const ListTitles& titles, const GameLines& lines, const ResultKeys& keys,
              std::vector<PendingGame>& games, int first)
        : desk_(desk),
          titles_(titles),
          lines_(lines),
          keys_(keys),
          games_(games),
          first_(first),
          last_(std::min(first + gamesPerPage - 1, static_cast<int>(games.size()))) {}

    // Until the page is confirmed; false when the director leaves without saving.
    bool run() {
        draw();
        while (!pageFinished()) {
            const int number = askGameNumber();
            showLegend();
            if (!askResult(number)) {
                return false;
            }
        }
        return true;
    }

private:
    PendingGame& game(int number) { return games_[static_cast<std::size_t>(number - 1)]; }

    void draw() {
        desk_.clear();
        desk_.showLine(titles_[0] + "   " + titles_[1]);
        for (int number = first_; number <= last_; ++number) {
            desk_.showLine(gameLine(number));
        }
    }

    [[nodiscard]] std::string gameLine(int number) {
        return lines_.forEntry(number, game(number)) + game(number).result;
    }

    // A long answer runs over the rows below its own; they are drawn again as they stood.
    void redraw(int row) {
        // The reverse of the row calculation in askResult: on the page that starts at game 21, row
        // 4 gives 21 + 4 - 2 = 23. The check against last_ keeps the empty rows of a short page
        // from reaching past the list.
        const int number = first_ + row - firstGameRow;
        if (row >= firstGameRow && number <= last_ && number < first_ + gamesPerPage) {
            desk_.show(gameLine(number));
        } else if (row == legendRow && legendRows_ > 0) {
            showLegendKeys();
        } else if (row == questionRow && legendRows_ > 1) {
            showLegendBothLose();
        }
    }

    [[nodiscard]] Retyping retyping() {
        return {retypeRow, [this](int row) { redraw(row); }};
    }

    bool pageFinished() {
        // The question takes the row of the both-lose line, so at most the key row still stands.
        // Taking the minimum keeps 0 before the first legend is shown; otherwise redraw would put
        // up a legend that was never there.
        legendRows_ = std::min(legendRows_, 1);
        desk_.clearRow(questionRow);
        const std::string& yes = desk_.text(text::YesKey);
        desk_.show(desk_.texts().inserted(text::PromptPageFinished, "  <" + yes + ">"));
        const std::string answer = desk_.ask(inputPrompt, retyping());
        return isKey(desk_.texts(), answer, keys::yes);
    }

    // Only a number shown on this page; it is judged before it is rounded.
    int askGameNumber() {
        desk_.clearRow(questionRow);
        desk_.show(desk_.text(text::AskGameNumber));
        for (;;) {
            // Only an answer within first_ to last_ ends the loop, so askResult and game() get a
            // number that is on this page.
            if (const auto number = valueInRange(desk_.ask(inputPrompt, retyping()), first_, last_)) {
                return *number;
            }
            desk_.refuseAnswer({}, retyping());
        }
    }

    void showLegendKeys() {
        const auto key = [this](ResultKey k) { return keys_[k]; };
        desk_.show(desk_.text(text::LegendKeysWord) + " <" + key(ResultKey::WhiteWins) + ">=1-0 <" +
                   key(ResultKey::Draw) + ">=1/2 <" + key(ResultKey::BlackWins) + ">=0-1 <" +
                   key(ResultKey::StillOpen) + ">=" + desk_.text(text::LegendStillOpen) + " <ZZZ>" +
                   desk_.text(text::LegendOr) + "<zzz>= " + desk_.text(text::LegendLeaveUnsaved));
    }

    void showLegendBothLose() {
        desk_.show(desk_.text(text::LegendBothLose) + ":  <0-0> = " + desk_.text(text::ByeColourWhite) + "  -  " +
                   desk_.text(text::LegendBlack) + "  0-0");
    }

    void showLegend() {
        desk_.clearRow(legendRow);
        showLegendKeys();
        desk_.clearRow(questionRow);
        showLegendBothLose();
        // Set after both rows are drawn; from here redraw may restore either of them.
        legendRows_ = 2;
    }

    // The result is typed on the game's own row; false when the director leaves unsaved.
    bool askResult(int number) {
        // Works because each page starts at a multiple of 20 plus 1: game 23 gives 22 % 20 + 2 =
        // row 4.
        const int row = (number - 1) % gamesPerPage + firstGameRow;
        desk_.clearRow(row);
        for (;;) {
            // The game's line serves as the prompt, so the answer appears where gameLine puts the
            // result when the row is drawn again.
            const std::string answer = desk_.ask(lines_.forEntry(number, game(number)), retyping());
            const ScreenAnswer read = readScreenAnswer(desk_.texts(), keys_, answer);
            if (read.command == ScreenCommand::LeaveUnsaved) {
                return false;
            }
            if (read.typed) {
                // The text is kept as typed and is turned into a result only by settle, which must
                // therefore be given the same keys.
                game(number).result = answer;
                return true;
            }
            desk_.refuseAnswer({}, retyping());
        }
    }

    Desk& desk_;
    const ListTitles& titles_;
    const GameLines& lines_;
    const ResultKeys& keys_;
    std::vector<PendingGame>& games_;
    int first_;
    int last_;
    // The rows of the key legend that stand: the keys, and the both-lose line under them.
    int legendRows_ = 0;
};

}  // namespace

EntryEnd enterResults(Desk& desk, const ListTitles& titles, const GameLines& lines, const ResultKeys& keys,
                      std::vector<PendingGame>& games) {
    // Pages start at 1, 21, 41 and so on. An empty list shows no page and ends as Save.
    for (int first = 1; first <= static_cast<int>(games.size()); first += gamesPerPage) {
        if (!EntryPage(desk, titles, lines, keys, games, first).run()) {
            return EntryEnd::LeaveUnsaved;
        }
    }
    return EntryEnd::Save;
}

}  // namespace swiss::scoring
