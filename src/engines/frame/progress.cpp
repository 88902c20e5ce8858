#include "engines/frame/progress.hpp"

#include "store/text/numbers.hpp"

namespace swiss::engines {
namespace {

constexpr auto redrawInterval = std::chrono::milliseconds(50);

}  // namespace

void ScreenProgress::groupStarted(int players, int score) {
    desk_.moveTo(counterRow_ + layout_.groupRowOffset, layout_.column);
    desk_.showLine(numberItem(players) + " ---> " + numberItem(static_cast<float>(score) / 2));
    counterRow_ += 2;
    if (counterRow_ > layout_.lastRow) {
        desk_.clear();
        counterRow_ = layout_.firstRow;
    }
    countDue_ = true;
}

void ScreenProgress::pairTested() {
    pairTests_ += 1;
    if (redrawDue()) {
        showCount();
    }
}

void ScreenProgress::searchPairTested(const SearchCounters& counters) {
    if (!layout_.zonedCounters) {
        pairTested();
        return;
    }
    pairTests_ += 1;
    counters_ = counters;
    if (redrawDue()) {
        showCounters();
    }
}

bool ScreenProgress::redrawDue() {
    // Reading the clock costs more than a pair test; look at it now and then only.
    constexpr unsigned clockEvery = 256;
    if (countDue_ || ++sinceClock_ % clockEvery == 0) {
        const auto now = std::chrono::steady_clock::now();
        if (countDue_ || now - shown_ >= redrawInterval) {
            shown_ = now;
            countDue_ = false;
            return true;
        }
    }
    return false;
}

void ScreenProgress::showCounters() {
    constexpr std::size_t zone = 14;
    const auto zoned = [](std::string item) {
        item.resize(((item.size() + zone - 1) / zone) * zone, ' ');
        return item;
    };
    desk_.moveTo(counterRow_ + layout_.countRowOffset, layout_.column);
    desk_.showLine(zoned(numberItem(static_cast<float>(counters_.pairTests))) + zoned(numberItem(counters_.pairs)) +
                   zoned(numberItem(counters_.bestViolations)) + numberItem(counters_.bestPairs));
}

void ScreenProgress::showCount() {
    desk_.moveTo(counterRow_ + layout_.countRowOffset, layout_.column);
    desk_.showLine(numberItem(pairTests_));
}

}  // namespace swiss::engines
