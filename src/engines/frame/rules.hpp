#pragma once

#include "engines/frame/opponent_history.hpp"
#include "engines/frame/player_values.hpp"

namespace swiss::engines {

// The smaller colour value has the first claim to White; below 0 the player seeks White.
inline int colourValue(const PlayerValues& p) {
    return 5 * p.colourDifference + p.colourRun;
}

// Absolute colours: two more Whites than Blacks, or two Whites in a row, and he must have
// Black; the mirror for White. Both can hold for one player, each applied on its own.
inline bool mustPlayBlack(const PlayerValues& p) {
    return p.colourDifference >= 2 || p.colourRun >= 2;
}
inline bool mustPlayWhite(const PlayerValues& p) {
    return p.colourDifference <= -2 || p.colourRun <= -2;
}

// The test every engine makes before it lets two players meet.
class MeetingRule {
public:
    MeetingRule(const Field& field, const OpponentHistory& history) : field_(field), history_(history) {}

    // Refused when `b` stands among `a`'s opponents. From the second round on, unless the
    // colours are relaxed, also when both must play Black or both must play White.
    [[nodiscard]] bool mayMeet(int a, int b, bool coloursRelaxed) const;

    [[nodiscard]] const Field& field() const { return field_; }
    [[nodiscard]] const OpponentHistory& history() const { return history_; }

private:
    const Field& field_;
    const OpponentHistory& history_;
};

// Two members of the same club may not meet on a board numbered `clubRuleBoard` or higher;
// the number is the place the new board would take in the engine's commit order.
inline bool clubRuleForbids(const PlayerValues& a, const PlayerValues& b, int board, int clubRuleBoard) {
    return a.club > 0 && a.club == b.club && board >= clubRuleBoard;
}

}  // namespace swiss::engines
