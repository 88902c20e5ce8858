/*
 * Finds a program's upper-case name by a linear search of a constant table.
 */
#include "store/dialogue/programs.hpp"

#include <array>
#include <utility>

namespace swiss {

std::string_view programName(Program program) {
    // The search goes by value, so the rows need not follow the enum's order. A program added to
    // the enum needs a row here and a larger array size: without the row its name comes back
    // empty, and with more rows than the size allows the code does not compile.
    static constexpr std::array<std::pair<Program, std::string_view>, 36> names = {{
        {Program::MainDesk, "MAINDESK"}, {Program::SlotWipe, "SLOTWIPE"}, {Program::RuleEdit, "RULEEDIT"},
        {Program::TitlEdit, "TITLEDIT"}, {Program::RostEdit, "ROSTEDIT"}, {Program::Lineup, "LINEUP"},
        {Program::FirstRnd, "FIRSTRND"}, {Program::HandPair, "HANDPAIR"}, {Program::BoardSeq, "BOARDSEQ"},
        {Program::HueTable, "HUETABLE"}, {Program::PostRnd, "POSTRND"},   {Program::Derive, "DERIVE"},
        {Program::Pending, "PENDING"},   {Program::ResFix, "RESFIX"},     {Program::SeekPair, "SEEKPAIR"},
        {Program::SeekView, "SEEKVIEW"}, {Program::MedPair, "MEDPAIR"},   {Program::TopPair, "TOPPAIR"},
        {Program::StandGen, "STANDGEN"}, {Program::StandPrt, "STANDPRT"}, {Program::ClubStnd, "CLUBSTND"},
        {Program::StandExp, "STANDEXP"}, {Program::GameRept, "GAMEREPT"}, {Program::RateTab, "RATETAB"},
        {Program::RateCsv, "RATECSV"},   {Program::RateCopy, "RATECOPY"}, {Program::Entrants, "ENTRANTS"},
        {Program::CrossTab, "CROSSTAB"}, {Program::ClubRoll, "CLUBROLL"}, {Program::PairPrnt, "PAIRPRNT"},
        {Program::PlayCard, "PLAYCARD"}, {Program::OrderPrt, "ORDERPRT"}, {Program::Results, "RESULTS"},
        {Program::Personal, "PERSONAL"}, {Program::Reset, "RESET"},       {Program::Setup, "SETUP"},
    }};
    for (const auto& [p, name] : names) {
        if (p == program) {
            return name;
        }
    }
    // Reached for Program::None, which has no row.
    return {};
}

}  // namespace swiss
