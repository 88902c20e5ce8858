#pragma once

#include <string_view>

namespace swiss {

// The programs of the suite, each an executable under its upper-case name. A program ends
// by naming its successor; `None` ends the run.
enum class Program {
    None,
    MainDesk,
    SlotWipe,
    RuleEdit,
    TitlEdit,
    RostEdit,
    Lineup,
    FirstRnd,
    HandPair,
    BoardSeq,
    HueTable,
    PostRnd,
    Derive,
    Pending,
    ResFix,
    SeekPair,
    SeekView,
    MedPair,
    TopPair,
    StandGen,
    StandPrt,
    ClubStnd,
    StandExp,
    GameRept,
    RateTab,
    RateCsv,
    RateCopy,
    Entrants,
    CrossTab,
    ClubRoll,
    PairPrnt,
    PlayCard,
    OrderPrt,
    Results,
    Personal,
    Reset,
    Setup,
};

std::string_view programName(Program program);

}  // namespace swiss
