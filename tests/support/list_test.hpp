#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "store/dialogue/frame.hpp"
#include "support/desk_fixture.hpp"
#include "support/test_tournament.hpp"

namespace swiss::testing {

// The tests of one list program over the small tournament: run it with the typed lines and
// read what it printed.
template <ProgramEntry (*entry)()>
class ListProgramTest : public ::testing::Test {
protected:
    void SetUp() override { smallTournament().write(desk.slot()); }

    Ending run(std::vector<std::string> typed) { return desk.run(entry(), std::move(typed)); }
    [[nodiscard]] std::string paper() const { return readable(desk.printer.paper()); }

    DeskFixture desk;
};

}  // namespace swiss::testing
