/*
 * Draws the search's progress while keeping the cost of a pair test low: a test updates the
 * figures, and they are written when a redraw is due. A group start moves on to new rows and makes
 * the next test redraw at once. Figures not yet on the screen are marked as such, so that settling
 * can write them before their row is left.
 */
#include "engines/frame/progress.hpp"

#include "store/text/numbers.hpp"

namespace swiss::engines {
namespace {

constexpr auto redrawInterval = std::chrono::milliseconds(50);

}  // namespace

void ScreenProgress::groupStarted(int players, int score) {
    // The row is left behind: it keeps the figures its search ended with.
    settle();
    desk_.moveTo(counterRow_ + layout_.groupRowOffset, layout_.column);
    desk_.showLine(numberItem(players) + " ---> " + numberItem(static_cast<float>(score) / 2));
    // With the default layout the counter goes from 2 to 4. The old figures had to be settled
    // first, because showFigures writes to the row that counterRow_ gives.
    counterRow_ += 2;
    if (counterRow_ > layout_.lastRow) {
        desk_.clear();
        counterRow_ = layout_.firstRow;
    }
    countDue_ = true;
}

void ScreenProgress::pairTested() {
    pairTests_ += 1;
    counted();
}

void ScreenProgress::searchPairTested(const SearchCounters& counters) {
    if (!layout_.zonedCounters) {
        pairTested();
        return;
    }
    pairTests_ += 1;
    counters_ = counters;
    counted();
}

void ScreenProgress::settle() {
    if (!latestShown_) {
        showFigures();
    }
}

void ScreenProgress::counted() {
    latestShown_ = false;
    if (redrawDue()) {
        showFigures();
    }
}

bool ScreenProgress::redrawDue() {
    // Reading the clock costs more than a pair test; look at it now and then only.
    constexpr unsigned clockEvery = 256;
    // While countDue_ is set the clock is read at once and the interval ignored; otherwise only
    // every 256th call gets past this line.
    if (countDue_ || ++sinceClock_ % clockEvery == 0) {
        const auto now = clock_();
        if (countDue_ || now - shown_ >= redrawInterval) {
            shown_ = now;
            countDue_ = false;
            return true;
        }
    }
    return false;
}

void ScreenProgress::showFigures() {
    desk_.moveTo(counterRow_ + layout_.countRowOffset, layout_.column);
    if (layout_.zonedCounters) {
        desk_.showLine(inPrintZones({numberItem(counters_.pairTests), numberItem(counters_.pairs),
                                     numberItem(counters_.bestViolations), numberItem(counters_.bestPairs)},
                                    layout_.column));
    } else {
        desk_.showLine(numberItem(pairTests_));
    }
    latestShown_ = true;
}

}  // namespace swiss::engines
