/*
 * Decides whether two players may meet. Earlier opponents are refused before the colours are
 * looked at, so relaxing the colours cannot bring a pair together again.
 */
#include "engines/frame/rules.hpp"

namespace swiss::engines {

bool MeetingRule::mayMeet(int a, int b, bool coloursRelaxed) const {
    if (history_.met(a, b)) {
        return false;
    }
    if (history_.rounds() < 2 || coloursRelaxed) {
        return true;
    }
    const PlayerValues& first = field_[a];
    const PlayerValues& second = field_[b];
    if (mustPlayBlack(first) && mustPlayBlack(second)) {
        return false;
    }
    return !(mustPlayWhite(first) && mustPlayWhite(second));
}

}  // namespace swiss::engines
