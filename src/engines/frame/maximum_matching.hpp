#pragma once

#include <cstdint>
#include <vector>

namespace swiss::engines {

// A maximum matching on a general graph, found by augmenting paths with odd cycles
// (blossoms) shrunk as they are met. The engines use it to bound their searches: how many
// pairs the players still free can make at best, whether they can all be paired, and who
// can be left over.
class MaximumMatching {
public:
    static constexpr int unmatched = -1;

    explicit MaximumMatching(int vertices);

    // Vertices are 0..vertices-1; an edge to itself or one given twice does no harm.
    void addEdge(int a, int b);
    // A pair to start from, of an edge given before; `solve` keeps it unless an augmenting
    // path moves it. A matching found before and seeded again is completed quickly.
    void seed(int a, int b);
    // Finds a maximum matching and returns its size.
    int solve() { return solve(vertices()); }
    // The same, but stops as soon as the matching holds `enough` pairs.
    int solve(int enough);

    // Takes a vertex out of the graph with its edges, or puts it back unmatched. A search that
    // tries many subsets of one graph keeps its matching this way: after a few vertices come
    // and go, `solve` only has to mend the matching around them.
    void drop(int v);
    void restore(int v);
    [[nodiscard]] bool present(int v) const { return hasBit(present_, v); }
    // Two vertices kept apart are never matched together, as if the edge between them were
    // gone; a pair of two such is undone when the second is marked. A search whose players
    // fall into a side that may not pair among itself keeps one graph for every split.
    void keepApart(int v, bool apart);
    [[nodiscard]] bool keptApart(int v) const { return hasBit(apart_, v); }

    [[nodiscard]] int vertices() const { return vertices_; }
    [[nodiscard]] int presentVertices() const { return vertices() - dropped_; }
    [[nodiscard]] int size() const { return size_; }
    [[nodiscard]] bool perfect() const { return 2 * size_ == presentVertices(); }
    [[nodiscard]] int mate(int v) const { return mate_[static_cast<std::size_t>(v)]; }
    // After `solve`: the vertices that some maximum matching leaves unmatched (never one that
    // was dropped).
    [[nodiscard]] std::vector<bool> missable();

private:
    void matchGreedily();
    // The unmatched end of an augmenting path from the unmatched `root`, or `unmatched`;
    // either way `outer_` marks the vertices at even distance from the root.
    int searchFrom(int root);
    void shrinkBlossom(int v, int u);
    void markPath(int v, int blossomBase, int child);
    [[nodiscard]] int commonBase(int a, int b);
    using Word = std::uint64_t;
    static constexpr int wordBits = 64;
    [[nodiscard]] static bool hasBit(const std::vector<Word>& bits, int v) {
        return ((bits[static_cast<std::size_t>(v / wordBits)] >> static_cast<unsigned>(v % wordBits)) & 1U) != 0;
    }
    static void setBit(std::vector<Word>& bits, int v, bool on);
    // The neighbours of `v` that are present and may be matched with it, word by word.
    [[nodiscard]] Word joinableWord(int v, int word) const;
    template <class Visit>
    void forEachJoinable(int v, Visit visit) const;
    void buildRows();
    void setRowBit(int v, int u);
    void augment(int end);

    int vertices_;
    int words_;
    std::vector<std::vector<int>> neighbours_;
    // Once vertices come and go, a row of bits per vertex as well: most of a vertex's
    // neighbours may then be out, and a row skips them a word at a time. A graph built for
    // one answer never pays for the rows.
    std::vector<Word> adjacency_;
    std::vector<int> mate_;
    std::vector<int> parent_;
    std::vector<int> base_;
    std::vector<char> outer_;
    std::vector<char> inBlossom_;
    std::vector<int> seen_;
    std::vector<int> queue_;
    std::vector<Word> present_;
    std::vector<Word> apart_;
    std::size_t head_ = 0;
    int stamp_ = 0;
    int size_ = 0;
    int dropped_ = 0;
};

}  // namespace swiss::engines
