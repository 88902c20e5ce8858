#pragma once

#include <chrono>
#include <functional>
#include <utility>

#include "store/dialogue/desk.hpp"

namespace swiss::engines {

// The counters an engine may show beside its pair-test count: the count of the current
// search, the pairs of its current candidate and the best pairing's violations and pairs.
struct SearchCounters {
    double pairTests = 0;
    int pairs = 0;
    int bestViolations = 0;
    int bestPairs = 0;
};

// What an engine tells while it searches: the start of every score group's search and
// every pair test. Nothing else is shown while it works.
class PairingProgress {
public:
    PairingProgress() = default;
    PairingProgress(const PairingProgress&) = delete;
    PairingProgress& operator=(const PairingProgress&) = delete;
    virtual ~PairingProgress() = default;

    // `score` in half points.
    virtual void groupStarted(int players, int score) = 0;
    virtual void pairTested() = 0;
    // A pair test of an engine that counts per search and shows its counters.
    virtual void searchPairTested(const SearchCounters& /*counters*/) { pairTested(); }
    // Shows the figures of the latest pair test if they are not shown yet: before an engine
    // asks the director anything, and when its run ends (`withScreenProgress`).
    virtual void settle() {}
};

// For computations nobody watches (tests, benchmarks).
class SilentProgress final : public PairingProgress {
public:
    void groupStarted(int /*players*/, int /*score*/) override {}
    void pairTested() override {}
};

// Where the progress lines go. A row counter starts at `firstRow`; each group line goes
// `groupRowOffset` rows below it, the counter then grows by 2 and the screen is cleared
// (counter back to `firstRow`) once it passes `lastRow`; the pair-test count stands
// `countRowOffset` rows below the counter. The colour-seeker layout is the default; one
// whose counter grows before its group line, with the count just below that line, is
// {0, 2, 20, 5, 1}. The counter may start at `startRow` instead, above `firstRow`.
struct ProgressLayout {
    int firstRow = 2;
    int groupRowOffset = 1;
    int lastRow = 20;
    int column = 5;
    int countRowOffset = 0;
    // The search's counters as print items in the 14-column print zones in place of the one
    // count, the pair-test count in double precision.
    bool zonedCounters = false;
    int startRow = 0;  // 0: at `firstRow`
};

// The time the redraws are spaced by; a test gives one that it moves by hand.
using ProgressClock = std::function<std::chrono::steady_clock::time_point()>;

// The progress lines on the director's screen. The pair-test count is a single-precision
// number that runs over the whole program run, as the director always saw it; it is redrawn
// at most about twenty times a second, and a row that is left behind, or settled, shows the
// figures of its latest pair test.
class ScreenProgress final : public PairingProgress {
public:
    ScreenProgress(Desk& desk, const ProgressLayout& layout, ProgressClock clock = std::chrono::steady_clock::now)
        : desk_(desk),
          layout_(layout),
          clock_(std::move(clock)),
          counterRow_(layout.startRow > 0 ? layout.startRow : layout.firstRow) {}

    void groupStarted(int players, int score) override;
    void pairTested() override;
    void searchPairTested(const SearchCounters& counters) override;
    void settle() override;

    [[nodiscard]] float pairTests() const { return pairTests_; }

private:
    void counted();
    [[nodiscard]] bool redrawDue();
    void showFigures();

    Desk& desk_;
    ProgressLayout layout_;
    ProgressClock clock_;
    int counterRow_;
    float pairTests_ = 0;
    bool countDue_ = true;
    bool latestShown_ = true;
    unsigned sinceClock_ = 0;
    std::chrono::steady_clock::time_point shown_{};
    SearchCounters counters_;
};

// Runs one engine (`engine(progress)`, which gives the boards) with its progress lines on
// the director's screen. However quickly the last searches ran, the screen is left on the
// figures of the run's latest pair test, so no engine has to see to that at its own end.
template <typename Engine>
auto withScreenProgress(Desk& desk, const ProgressLayout& layout, Engine&& engine,
                        ProgressClock clock = std::chrono::steady_clock::now) {
    ScreenProgress progress(desk, layout, std::move(clock));
    auto boards = std::forward<Engine>(engine)(progress);
    progress.settle();
    return boards;
}

}  // namespace swiss::engines
