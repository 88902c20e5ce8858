#pragma once

#include <optional>
#include <string>
#include <vector>

#include "scoring/resfix/corrections.hpp"
#include "store/dialogue/desk.hpp"
#include "store/records/record_file.hpp"

namespace swiss::scoring {

// The correction screen: the director names a player and a round and types the entry anew,
// or clears it. Nothing is written here; the accepted corrections and the entries they
// touch are collected for the caller.
class CorrectionDialogue {
public:
    // One run takes corrections until it holds this many (a pending pair may pass it by one).
    static constexpr std::size_t limit = 27;

    CorrectionDialogue(Desk& desk, const std::vector<GameHistory>& histories, const RecordFile& names,
                       const TitleLines& titles, int rounds);

    // Asks until the director finishes or the limit is reached. Throws EndOfInput when the
    // keyboard runs dry.
    void run();

    [[nodiscard]] const std::vector<Correction>& corrections() const { return corrections_; }
    [[nodiscard]] const std::vector<CheckedEntry>& checks() const { return checks_; }

private:
    enum class Outcome { Finished, Again, Dropped, Confirmed };
    // The opponent as typed: a player, none (the text " FF"), or a cleared entry.
    struct Opponent {
        bool clears = false;
        int number = 0;
        std::string text;
    };

    void showHead(bool dropped);
    Outcome oneCorrection();
    std::optional<int> askPlayer();
    std::optional<int> askRound();
    bool isPending(int player, int round) const;
    void refusePending();
    Opponent askOpponent(int player);
    char askColour();
    char askResult(const Opponent& opponent, char colour);
    bool confirmEntry(const RoundEntry& entry);
    bool confirmPendingPair(int player, const RoundEntry& entry, int opponent, const RoundEntry& mirror);
    void accept(int player, int round, const RoundEntry& entry);

    // The name of a player with the question whether he is the one meant, on its row.
    bool isTheOneMeant(int row, int player);
    [[nodiscard]] std::string keysHint(std::string_view after) const;
    [[nodiscard]] std::string entryLine(int player, const RoundEntry& entry) const;
    [[nodiscard]] const std::string& text(TextId id) const { return desk_.texts()[id]; }

    Desk& desk_;
    const std::vector<GameHistory>& histories_;
    const RecordFile& names_;
    const TitleLines& titles_;
    int players_;
    int rounds_;
    std::vector<Correction> corrections_;
    std::vector<CheckedEntry> checks_;
};

}  // namespace swiss::scoring
