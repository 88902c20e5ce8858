#include <algorithm>
#include <array>
#include <map>
#include <numeric>

#include "standings/tiebreaks/primary_systems.hpp"
#include "standings/tiebreaks/ranking.hpp"

namespace swiss::standings {
namespace {

// Ratings from here up are never left out by a pass; FIDE ratings stay below it.
constexpr long ratingCeiling = 3000;

struct Contender {
    long points = 0;
    std::vector<long> ratings;  // the opponent's FIDE rating in each round, 0 for none
    std::vector<long> running;  // the running score after each round
    long ratingSum = 0;         // 0: he met someone unrated, or no one
    long progressive = 0;
    bool inRatingGroup = false;
    int passes = 0;
    bool settled = false;

    [[nodiscard]] long groupValue() const { return inRatingGroup ? ratingSum : progressive; }
    [[nodiscard]] std::array<long, 2> key() const { return {points, groupValue()}; }
};

Contender contender(const std::vector<RoundEntry>& rounds, long points, const PlayerTable& fideRatings) {
    Contender c;
    c.points = points;
    long running = 0;
    for (const RoundEntry& entry : rounds) {
        c.ratings.push_back(valueOf(fideRatings, entry.opponentNumber()));
        running += entry.halfPoints();
        c.running.push_back(running);
    }
    c.progressive = std::accumulate(c.running.begin(), c.running.end(), 0L);
    const bool everyOpponentRated = std::none_of(c.ratings.begin(), c.ratings.end(), [](long r) { return r == 0; });
    if (everyOpponentRated && !c.ratings.empty()) {
        c.ratingSum = std::accumulate(c.ratings.begin(), c.ratings.end(), 0L) -
                      *std::min_element(c.ratings.begin(), c.ratings.end());
    }
    return c;
}

// A points group is ranked by rating sums only if every member has one.
void markRatingGroups(std::vector<Contender>& contenders) {
    std::map<long, bool> everyoneHasSum;
    for (std::size_t p = 1; p < contenders.size(); ++p) {
        auto [group, fresh] = everyoneHasSum.try_emplace(contenders[p].points, true);
        group->second = group->second && contenders[p].ratingSum != 0;
    }
    for (std::size_t p = 1; p < contenders.size(); ++p) {
        contenders[p].inRatingGroup = everyoneHasSum[contenders[p].points];
    }
}

// The sum of the ratings after leaving out the `count` lowest, one at a time.
long ratingsLeft(std::vector<long> ratings, int count) {
    for (int k = 0; k < count; ++k) {
        auto lowest = ratings.end();
        for (auto r = ratings.begin(); r != ratings.end(); ++r) {
            if (*r > 0 && *r < ratingCeiling && (lowest == ratings.end() || *r < *lowest)) {
                lowest = r;
            }
        }
        if (lowest == ratings.end()) {
            break;
        }
        *lowest = 0;
    }
    return std::accumulate(ratings.begin(), ratings.end(), 0L);
}

// Breaks the ties that remain among players of equal key, pass by pass: pass n leaves out the
// n + 1 lowest ratings, or the running scores of the first n rounds, and reorders each tied run
// by what is left. A player is settled once nobody of his run keeps his value, or when the
// passes run out of rounds.
class TiePasses {
public:
    TiePasses(std::vector<Contender>& contenders, std::vector<int>& order, int rounds)
        : contenders_(contenders), order_(order), rounds_(rounds) {}

    void settleAll() {
        while (std::any_of(order_.begin(), order_.end(), [&](int p) { return !of(p).settled; })) {
            scan();
        }
    }

private:
    Contender& of(int player) { return contenders_[static_cast<std::size_t>(player)]; }

    void scan() {
        std::size_t first = 0;
        while (first < order_.size()) {
            if (of(order_[first]).settled) {
                ++first;
                continue;
            }
            const std::size_t last = runEnd(first);
            if (last == first) {
                of(order_[first]).settled = true;
            } else {
                pass(first, last);
            }
            first = last + 1;
        }
    }

    // The last position of the run of unsettled players with equal keys that starts at `first`.
    std::size_t runEnd(std::size_t first) {
        std::size_t last = first;
        while (last + 1 < order_.size() && !of(order_[last + 1]).settled &&
               of(order_[last + 1]).key() == of(order_[first]).key()) {
            ++last;
        }
        return last;
    }

    [[nodiscard]] int lastPass(const Contender& c) const { return c.inRatingGroup ? rounds_ - 1 : rounds_; }

    long cutValue(const Contender& c) {
        if (c.inRatingGroup) {
            return ratingsLeft(c.ratings, c.passes + 1);
        }
        const auto left = static_cast<std::ptrdiff_t>(std::min(c.running.size(), static_cast<std::size_t>(c.passes)));
        return c.progressive - std::accumulate(c.running.begin(), c.running.begin() + left, 0L);
    }

    void pass(std::size_t first, std::size_t last) {
        const auto begin = order_.begin() + static_cast<std::ptrdiff_t>(first);
        const auto end = order_.begin() + static_cast<std::ptrdiff_t>(last) + 1;
        for (auto p = begin; p != end; ++p) {
            Contender& c = of(*p);
            c.settled = ++c.passes >= lastPass(c);
        }
        if (of(order_[last]).settled) {
            return;
        }
        std::map<int, long> cuts;
        for (auto p = begin; p != end; ++p) {
            cuts[*p] = cutValue(of(*p));
        }
        std::stable_sort(begin, end, [&](int a, int b) { return cuts[a] < cuts[b]; });
        for (auto p = begin; p != end; ++p) {
            const auto sharing = std::count_if(begin, end, [&](int q) { return cuts[q] == cuts[*p]; });
            of(*p).settled = of(*p).settled || sharing == 1;
        }
    }

    std::vector<Contender>& contenders_;
    std::vector<int>& order_;
    int rounds_;
};

}  // namespace

std::vector<StandingsRecord> rankByRatingSum(const Games& games, const PlayerTable& points,
                                             const PlayerTable& fideRatings) {
    std::vector<Contender> contenders(static_cast<std::size_t>(games.players()) + 1);
    for (int p = 1; p <= games.players(); ++p) {
        contenders[static_cast<std::size_t>(p)] = contender(games.of(p), valueOf(points, p), fideRatings);
    }
    markRatingGroups(contenders);
    const auto of = [&](int p) -> const Contender& { return contenders[static_cast<std::size_t>(p)]; };
    std::vector<int> order = fromLowest(games.players(), [&](int a, int b) { return of(a).key() < of(b).key(); });
    TiePasses(contenders, order, games.rounds()).settleAll();
    return ranked(order, [&](int player) {
        const Contender& c = of(player);
        const double first =
            c.inRatingGroup ? static_cast<double>(c.ratingSum) : static_cast<double>(c.progressive) / 2;
        return StandingsRecord{player, first, 0, 0};
    });
}

}  // namespace swiss::standings
