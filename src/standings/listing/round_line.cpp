#include "standings/listing/round_line.hpp"

#include "store/text/numbers.hpp"
#include "store/text/text_names.hpp"

namespace swiss::standings {
namespace {

const std::string emptyBlock(RoundEntry::width, ' ');

std::string withLetter(std::string block, const ColourLetters& letters) {
    if (block[0] == 'W') {
        block.replace(0, 1, letters.white);
    } else if (block[0] == 'S') {
        block.replace(0, 1, letters.black);
    }
    return block;
}

std::string block(const RoundEntry& entry, const RankTable& ranks, const ColourLetters& letters, ByeColour bye) {
    if (entry.opponent == RoundEntry::byeOpponent) {
        return bye == ByeColour::AsStored ? entry.text() : withLetter(entry.text(), letters);
    }
    const int opponent = entry.opponentNumber();
    if (opponent == 0) {
        return emptyBlock;
    }
    return withLetter(std::string{entry.colour, entry.result} + rightAligned(ranks.of(opponent), 3) + " ", letters);
}

}  // namespace

ColourLetters ColourLetters::load(const ScreenTexts& texts) {
    return {texts[text::WhiteKey], texts[text::BlackKey]};
}

std::string roundLine(const GameHistory& history, int postedRounds, const RankTable& ranks,
                      const ColourLetters& letters, ByeColour bye) {
    std::string line = " ";
    for (int round = 1; round <= maxRounds; ++round) {
        line += round <= postedRounds ? block(history.entry(round), ranks, letters, bye) : emptyBlock;
    }
    return line;
}

}  // namespace swiss::standings
