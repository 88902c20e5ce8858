#include "engines/frame/maximum_matching.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

namespace swiss::engines {
namespace {

using Edges = std::vector<std::pair<int, int>>;

// The largest matching by trying every way, for graphs small enough.
int bruteForce(int n, const Edges& edges, std::uint32_t used = 0) {
    int best = 0;
    for (const auto& [a, b] : edges) {
        const std::uint32_t both = (1U << static_cast<unsigned>(a)) | (1U << static_cast<unsigned>(b));
        if (a != b && (used & both) == 0) {
            best = std::max(best, 1 + bruteForce(n, edges, used | both));
        }
    }
    return best;
}

Edges withoutVertices(const Edges& edges, std::uint32_t gone) {
    Edges kept;
    for (const auto& e : edges) {
        if (((gone >> static_cast<unsigned>(e.first)) & 1U) == 0 &&
            ((gone >> static_cast<unsigned>(e.second)) & 1U) == 0) {
            kept.push_back(e);
        }
    }
    return kept;
}

Edges withoutVertex(const Edges& edges, int v) {
    return withoutVertices(edges, 1U << static_cast<unsigned>(v));
}

Edges randomGraph(int n, int percent, std::uint64_t& state) {
    Edges edges;
    for (int a = 0; a < n; ++a) {
        for (int b = a + 1; b < n; ++b) {
            state = state * 6364136223846793005ULL + 1442695040888963407ULL;
            if (static_cast<int>((state >> 33U) % 100U) < percent) {
                edges.emplace_back(a, b);
            }
        }
    }
    return edges;
}

MaximumMatching solved(int n, const Edges& edges) {
    MaximumMatching matching(n);
    for (const auto& [a, b] : edges) {
        matching.addEdge(a, b);
    }
    matching.solve();
    return matching;
}

// Odd cycles force the search to shrink blossoms; the graphs are small enough to check every
// answer by brute force: the size, that the mates are edges, and who can be left over (a
// vertex can be missed by a maximum matching exactly when removing it keeps the size).
TEST(MaximumMatching, AgreesWithBruteForceOnRandomGraphs) {
    std::uint64_t state = 7;
    for (int round = 0; round < 300; ++round) {
        const int n = 2 + round % 10;
        const Edges edges = randomGraph(n, 15 + (round * 7) % 60, state);
        MaximumMatching matching = solved(n, edges);
        const int size = bruteForce(n, edges);
        ASSERT_EQ(matching.size(), size) << "graph " << round;
        int matched = 0;
        for (int v = 0; v < n; ++v) {
            const int mate = matching.mate(v);
            if (mate == MaximumMatching::unmatched) {
                continue;
            }
            ++matched;
            EXPECT_EQ(matching.mate(mate), v);
            EXPECT_TRUE(std::find(edges.begin(), edges.end(), std::pair{std::min(v, mate), std::max(v, mate)}) !=
                        edges.end());
        }
        EXPECT_EQ(matched, 2 * size);
        const std::vector<bool> missable = matching.missable();
        for (int v = 0; v < n; ++v) {
            EXPECT_EQ(missable[static_cast<std::size_t>(v)], bruteForce(n, withoutVertex(edges, v)) == size)
                << "graph " << round << ", vertex " << v;
        }
    }
}

// One graph whose vertices come and go, as a search takes and frees players: after every
// change the mended matching is as large as a fresh one on what is left, never uses a vertex
// that is out, and the vertices it can miss are those of the graph that is left.
TEST(MaximumMatching, DroppedVerticesComeAndGoWithoutASecondGraph) {
    std::uint64_t state = 11;
    for (int graph = 0; graph < 60; ++graph) {
        const int n = 4 + graph % 9;
        const Edges edges = randomGraph(n, 30 + (graph * 11) % 60, state);
        MaximumMatching matching = solved(n, edges);
        std::uint32_t gone = 0;
        for (int change = 0; change < 12; ++change) {
            state = state * 6364136223846793005ULL + 1442695040888963407ULL;
            const int v = static_cast<int>((state >> 33U) % static_cast<std::uint64_t>(n));
            const std::uint32_t bit = 1U << static_cast<unsigned>(v);
            if ((gone & bit) != 0) {
                matching.restore(v);
            } else {
                matching.drop(v);
            }
            gone ^= bit;
            const Edges left = withoutVertices(edges, gone);
            const int size = bruteForce(n, left);
            ASSERT_EQ(matching.solve(), size) << "graph " << graph << ", change " << change;
            EXPECT_EQ(matching.presentVertices(), n - std::popcount(gone));
            EXPECT_EQ(matching.perfect(), 2 * size == matching.presentVertices());
            const std::vector<bool> missable = matching.missable();
            for (int u = 0; u < n; ++u) {
                const bool out = ((gone >> static_cast<unsigned>(u)) & 1U) != 0;
                EXPECT_EQ(matching.present(u), !out);
                if (out) {
                    EXPECT_EQ(matching.mate(u), MaximumMatching::unmatched);
                    EXPECT_FALSE(missable[static_cast<std::size_t>(u)]);
                } else {
                    EXPECT_EQ(missable[static_cast<std::size_t>(u)], bruteForce(n, withoutVertex(left, u)) == size)
                        << "graph " << graph << ", change " << change << ", vertex " << u;
                }
            }
        }
    }
}

// The same graph with vertices also kept apart and brought together again, as a search marks
// the players that may not meet each other: the mended matching is as large as a fresh one
// on the edges left, and never pairs two kept apart.
TEST(MaximumMatching, VerticesKeptApartLoseTheEdgesBetweenThem) {
    std::uint64_t state = 13;
    for (int graph = 0; graph < 60; ++graph) {
        const int n = 4 + graph % 9;
        const Edges edges = randomGraph(n, 30 + (graph * 13) % 60, state);
        MaximumMatching matching = solved(n, edges);
        std::uint32_t gone = 0;
        std::uint32_t apart = 0;
        for (int change = 0; change < 16; ++change) {
            state = state * 6364136223846793005ULL + 1442695040888963407ULL;
            const int v = static_cast<int>((state >> 33U) % static_cast<std::uint64_t>(n));
            const std::uint32_t bit = 1U << static_cast<unsigned>(v);
            if (((state >> 20U) & 3U) == 0) {
                (gone & bit) != 0 ? matching.restore(v) : matching.drop(v);
                gone ^= bit;
            } else {
                apart ^= bit;
                matching.keepApart(v, (apart & bit) != 0);
                EXPECT_EQ(matching.keptApart(v), (apart & bit) != 0);
            }
            Edges left;
            for (const auto& [a, b] : withoutVertices(edges, gone)) {
                if (((apart >> static_cast<unsigned>(a)) & (apart >> static_cast<unsigned>(b)) & 1U) == 0) {
                    left.emplace_back(a, b);
                }
            }
            ASSERT_EQ(matching.solve(), bruteForce(n, left)) << "graph " << graph << ", change " << change;
            for (int u = 0; u < n; ++u) {
                const int mate = matching.mate(u);
                if (mate != MaximumMatching::unmatched) {
                    EXPECT_TRUE(std::find(left.begin(), left.end(), std::pair{std::min(u, mate), std::max(u, mate)}) !=
                                left.end())
                        << "graph " << graph << ", change " << change << ", vertex " << u;
                }
            }
        }
    }
}

TEST(MaximumMatching, BlossomOnTheWayToAPerfectMatching) {
    // A triangle 0-1-2 whose corners lead on to 3 and, through 4-5, to 6; matched greedily
    // 0-1 and 2-3 first, the path to 6 runs through the triangle.
    const Edges edges = {{0, 1}, {1, 2}, {0, 2}, {2, 3}, {0, 4}, {4, 5}, {5, 6}, {1, 7}};
    MaximumMatching matching = solved(8, edges);
    EXPECT_EQ(matching.size(), 4);
    EXPECT_TRUE(matching.perfect());
}

TEST(MaximumMatching, GraphsWithoutEdgesOrVertices) {
    MaximumMatching none(0);
    EXPECT_EQ(none.solve(), 0);
    EXPECT_TRUE(none.perfect());
    MaximumMatching lonely(3);
    lonely.addEdge(1, 1);
    EXPECT_EQ(lonely.solve(), 0);
    EXPECT_EQ(lonely.missable(), std::vector<bool>(3, true));
}

}  // namespace
}  // namespace swiss::engines
