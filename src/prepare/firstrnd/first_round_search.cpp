#include "prepare/firstrnd/first_round_search.hpp"

#include <utility>

namespace swiss::prepare {
namespace {

constexpr int groupCount = 4;
constexpr int attemptsSpent = 5;
// From the third attempt on a group's members are tried from its last one backwards.
constexpr int firstBackwardAttempt = 3;
// The fourth attempt turns to the extended position's own group; it then takes White.
constexpr int ownGroupAttempt = 4;

// Which group the position being extended takes its candidates from at each attempt, by
// its own group. Groups 1 and 2 are the top half, 3 and 4 the bottom half, each split by
// the colour the alternation gives.
constexpr std::array<std::array<int, groupCount>, groupCount> candidateGroups = {{
    {4, 3, 2, 1},
    {3, 4, 1, 2},
    {2, 1, 4, 3},
    {1, 2, 3, 4},
}};

enum class WhiteGoesTo { Extended, Candidate };

// Who takes White at attempts 1 to 3, by the extended position's group.
constexpr std::array<std::array<WhiteGoesTo, 3>, groupCount> whiteSlots = {{
    {WhiteGoesTo::Extended, WhiteGoesTo::Candidate, WhiteGoesTo::Extended},
    {WhiteGoesTo::Candidate, WhiteGoesTo::Candidate, WhiteGoesTo::Candidate},
    {WhiteGoesTo::Extended, WhiteGoesTo::Extended, WhiteGoesTo::Extended},
    {WhiteGoesTo::Candidate, WhiteGoesTo::Extended, WhiteGoesTo::Candidate},
}};

std::size_t index(int oneBased) {
    return static_cast<std::size_t>(oneBased) - 1;
}

}  // namespace

FirstRoundSearch::FirstRoundSearch(std::vector<long> clubs, FirstRoundRules rules)
    : clubs_(std::move(clubs)),
      count_(static_cast<int>(clubs_.size())),
      half_(count_ / 2),
      rules_(rules),
      board_(rules.clubRuleBoard),
      positions_(clubs_.size() + 1) {
    for (int position = 1; position <= count_; ++position) {
        groups_[index(groupOf(position))].push_back(position);
    }
}

std::vector<PositionPair> FirstRoundSearch::pairs() {
    if (count_ < 2) {
        return {};
    }
    startAfresh();
    for (;;) {
        const int candidate = nextCandidate();
        if (candidate == 0) {
            backtrack();
        } else if (!clubRuleRefuses(candidate)) {
            accept(candidate);
            if (!moveToNextFree()) {
                break;
            }
        }
    }
    std::vector<PositionPair> boards;
    boards.reserve(made_.size());
    for (const MadePair& pair : made_) {
        boards.push_back({pair.first, pair.second});
    }
    return boards;
}

void FirstRoundSearch::startAfresh() {
    for (Candidacy& position : positions_) {
        position = {};
    }
    made_.clear();
    current_ = 1;
}

int FirstRoundSearch::nextCandidate() {
    Candidacy& extended = at(current_);
    for (;;) {
        ++extended.counter;
        const std::vector<int>& group = candidateGroup();
        if (extended.counter > static_cast<int>(group.size())) {
            extended.counter = 0;
            if (++extended.attempt == attemptsSpent) {
                return 0;
            }
            continue;
        }
        const int candidate = extended.attempt < firstBackwardAttempt
                                  ? group[index(extended.counter)]
                                  : group[group.size() - static_cast<std::size_t>(extended.counter)];
        if (candidate != current_ && at(candidate).partner == 0) {
            return candidate;
        }
    }
}

// The refusals count for the whole run, restarts included.
bool FirstRoundSearch::clubRuleRefuses(int candidate) {
    if (refusals_ > refusalLimit) {
        return false;
    }
    const long club = clubAt(current_);
    const int board = static_cast<int>(made_.size()) + 1;
    const bool apart =
        club == clubAt(candidate) && ((club > 0 && board >= board_) || (club < 0 && board <= board_ - 2));
    if (apart) {
        ++refusals_;
    }
    return apart;
}

void FirstRoundSearch::accept(int candidate) {
    const int white = firstSlot(candidate);
    const int black = white == current_ ? candidate : current_;
    made_.push_back({white, black, current_});
    at(current_).partner = candidate;
    at(candidate).partner = current_;
}

bool FirstRoundSearch::moveToNextFree() {
    for (int position = current_ + 1; position <= count_; ++position) {
        if (at(position).partner == 0) {
            current_ = position;
            at(position).attempt = 1;
            at(position).counter = 0;
            return true;
        }
    }
    return false;
}

void FirstRoundSearch::backtrack() {
    if (made_.empty()) {
        board_ = restartBoard;
        startAfresh();
        return;
    }
    takeBackLastPair();
}

// The maker goes on with its next candidate; everyone after it starts its list anew.
void FirstRoundSearch::takeBackLastPair() {
    const MadePair last = made_.back();
    made_.pop_back();
    at(last.first).partner = 0;
    at(last.second).partner = 0;
    for (int position = last.maker + 1; position <= count_; ++position) {
        at(position).attempt = 1;
        at(position).counter = 0;
    }
    current_ = last.maker;
}

int FirstRoundSearch::groupOf(int position) const {
    // Each half splits by the parity of the place within it; which parity makes group 1
    // (and 4) follows the top seed's colour.
    if (position <= half_) {
        const bool odd = position % 2 == 1;
        return odd == rules_.topSeedWhite ? 1 : 2;
    }
    const bool odd = (position - half_) % 2 == 1;
    return odd == rules_.topSeedWhite ? 4 : 3;
}

const std::vector<int>& FirstRoundSearch::candidateGroup() const {
    const Candidacy& extended = at(current_);
    return groups_[index(candidateGroups[index(groupOf(current_))][index(extended.attempt)])];
}

int FirstRoundSearch::firstSlot(int candidate) const {
    const int attempt = at(current_).attempt;
    if (attempt == ownGroupAttempt) {
        return current_;
    }
    const WhiteGoesTo white = whiteSlots[index(groupOf(current_))][index(attempt)];
    return white == WhiteGoesTo::Candidate ? candidate : current_;
}

}  // namespace swiss::prepare
