/*
 * Lays out the fixed-width standings export as a single string. exportFile builds the rank table
 * once, then joins the title line, a line for each rank and the footer, each brought to its fixed
 * width before the line end is added.
 */
#include "standings/standexp/export_lines.hpp"

#include "store/text/numbers.hpp"

namespace swiss::standings {
namespace {

constexpr std::size_t titleLineWidth = 192;
constexpr std::size_t lineWidth = 195;
constexpr std::size_t clubWidth = 18;
constexpr std::size_t roundsShown = 102;
constexpr std::size_t pointsWidth = 5;

std::string field(const RecordFile& file, int player) {
    return file.record(player);
}

// A name longer than 18 characters is cut and a shorter one is not padded here. A code without a
// name gives an empty string, so the fields after it move left.
std::string club(const ExportSources& sources, long code) {
    const std::string* name = sources.clubs.find(code);
    return name == nullptr ? std::string() : name->substr(0, clubWidth);
}

// The number stands at the left: 9 half points become "4.5" followed by two blanks.
std::string points(long halfPoints) {
    return leftAligned(numberString(static_cast<float>(halfPoints) / 2.0F), pointsWidth);
}

}  // namespace

std::string exportTitleLine(const TitleLines& lines) {
    return leftAligned(lines.stored[0] + lines.stored[1], titleLineWidth);
}

std::string exportRankLine(const ExportSources& sources, const RankTable& ranks, const ColourLetters& letters,
                           int rank) {
    // The rank leads to the player number, and from there on everything is looked up by player:
    // the vectors at p - 1, the record files at p.
    const int p = sources.ranking[static_cast<std::size_t>(rank - 1)].player;
    const auto at = static_cast<std::size_t>(p - 1);
    const std::string rounds =
        roundLine(sources.histories[at], sources.postedRounds, ranks, letters, ByeColour::AsStored);
    const std::string line = "/ " + rightAligned(rank, 3) + ". " + field(sources.names, p) + " " +
                             club(sources, sources.clubCodes[at]) + " " + field(sources.federations, p) + " " +
                             field(sources.nationalIds, p) + " " + field(sources.internationalIds, p) + " " +
                             field(sources.birthDates, p) + " " + rightAligned(sources.nationalRatings[at], 4) + " " +
                             rightAligned(static_cast<long>(sources.fideRatings.integer(p)), 4) + " " +
                             rounds.substr(0, roundsShown) + " " + points(sources.decidedScores[at]);
    return leftAligned(line, lineWidth);
}

std::string exportFooterLine(const ListFooter& footer) {
    return leftAligned(footer.first + footer.second, lineWidth);
}

std::string exportFile(const TitleLines& lines, const ExportSources& sources, const ColourLetters& letters,
                       const ListFooter& footer) {
    // Made from the same ranking that the loop walks, so the ranks given to the round text agree
    // with the line numbers.
    const RankTable ranks(sources.ranking);
    std::string content = exportTitleLine(lines) + "\r\n";
    for (int rank = 1; rank <= static_cast<int>(sources.ranking.size()); ++rank) {
        content += exportRankLine(sources, ranks, letters, rank) + "\r\n";
    }
    return content + exportFooterLine(footer) + "\r\n";
}

}  // namespace swiss::standings
