#include "prepare/winner_tree/winner_tree.hpp"

namespace swiss::prepare {
namespace {

constexpr std::size_t emptyNode = 0;

// Nodes 1..2S-1: the leaves first, then each level of matches after the one below it, the
// root last. A node holds a leaf number (list position + 1) or `emptyNode`. A level of s
// nodes that starts after node b pairs node b+j with node b+s/2+j, so on the leaf level a
// leaf meets the one half the tree away, not its neighbour; that is what gives tied entries
// their bit-reversed order.
class WinnerTree {
public:
    WinnerTree(std::size_t n, const RightBeatsLeft& rightBeats)
        : leaves_(leafCount(n)), nodes_(2 * leaves_, emptyNode), rightBeats_(rightBeats) {
        for (std::size_t leaf = 1; leaf <= n; ++leaf) {
            nodes_[leaf] = leaf;
        }
        build();
    }

    // Takes the entry at the root out of the tree and lets the next one rise.
    std::size_t extract() {
        const std::size_t leaf = nodes_[root()];
        nodes_[leaf] = emptyNode;
        replayFrom(leaf);
        return leaf - 1;
    }

private:
    [[nodiscard]] std::size_t root() const { return 2 * leaves_ - 1; }

    void build() {
        std::size_t base = 0;
        for (std::size_t size = leaves_; size > 1; size /= 2) {
            for (std::size_t j = 1; j <= size / 2; ++j) {
                play(base + j, base + size / 2 + j, base + size + j);
            }
            base += size;
        }
    }

    // Only the matches on the way from that leaf to the root can have changed.
    void replayFrom(std::size_t node) {
        std::size_t base = 0;
        for (std::size_t size = leaves_; size > 1; size /= 2) {
            const std::size_t half = size / 2;
            const std::size_t left = node > base + half ? node - half : node;
            const std::size_t parent = left + size;
            play(left, left + half, parent);
            node = parent;
            base += size;
        }
    }

    // The right node goes up when it holds an entry that beats the left one, or when the
    // left node is empty; a tie and an empty pair leave the left node's content.
    void play(std::size_t left, std::size_t right, std::size_t parent) {
        const std::size_t l = nodes_[left];
        const std::size_t r = nodes_[right];
        const bool rightGoesUp = r != emptyNode && (l == emptyNode || rightBeats_(l - 1, r - 1));
        nodes_[parent] = rightGoesUp ? r : l;
    }

    std::size_t leaves_;
    std::vector<std::size_t> nodes_;  // node 0 unused
    const RightBeatsLeft& rightBeats_;
};

}  // namespace

std::size_t leafCount(std::size_t n) {
    std::size_t leaves = 2;
    while (leaves < n) {
        leaves *= 2;
    }
    return leaves;
}

std::vector<std::size_t> extractionOrder(std::size_t n, const RightBeatsLeft& rightBeats) {
    std::vector<std::size_t> order;
    if (n <= 1) {
        for (std::size_t position = 0; position < n; ++position) {
            order.push_back(position);
        }
        return order;
    }
    WinnerTree tree(n, rightBeats);
    order.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        order.push_back(tree.extract());
    }
    return order;
}

}  // namespace swiss::prepare
