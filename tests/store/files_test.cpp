#include <gtest/gtest.h>

#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <vector>

#include "store/platform/files.hpp"
#include "store/platform/run_time_error.hpp"
#include "support/desk_fixture.hpp"

namespace swiss {
namespace {

class FilesTest : public ::testing::Test {
protected:
    void write(const std::string& name, const std::string& content) const {
        std::ofstream(folder.root / name, std::ios::binary) << content;
    }
    [[nodiscard]] bool onDisk(const std::string& name) const { return std::filesystem::exists(folder.root / name); }

    testing::DeskFixture folder;
};

TEST_F(FilesTest, NamesMatchInAnyLetterCaseAndKeepTheirSpelling) {
    write("probe.tn3", "x");
    Directory files(folder.root);
    EXPECT_EQ(files.read("PROBE.TN3"), "x");
    files.replace("Probe.Tn3", "y");
    EXPECT_TRUE(onDisk("probe.tn3"));
    EXPECT_FALSE(onDisk("PROBE.TN3"));
    files.replace("new.tn3", "z");
    EXPECT_TRUE(onDisk("NEW.TN3"));
}

TEST_F(FilesTest, AMissingFileIsErrorFiftyThreeNamingIt) {
    Directory files(folder.root);
    try {
        (void)files.readExisting("nothing.tn1");
        FAIL();
    } catch (const RunTimeError& error) {
        EXPECT_EQ(error.code(), ErrorCode::FileNotFound);
        EXPECT_EQ(error.file(), "NOTHING.TN1");
    }
}

// A file that is there but cannot be read is no missing file: the director is told which
// file stands in the way and what the system says of it. A folder in a file's place stops
// every reader, the superuser too; a locked file only the others.
TEST_F(FilesTest, AFileThatCannotBeReadIsNamedWithTheSystemsReason) {
    struct Case {
        std::string name;
        std::string reason;
    };
    std::vector<Case> cases = {{"FOLDER.TN1", std::strerror(EISDIR)}};
    std::filesystem::create_directory(folder.root / "FOLDER.TN1");
    if (::geteuid() != 0) {
        write("LOCKED.TN1", "x");
        std::filesystem::permissions(folder.root / "LOCKED.TN1", std::filesystem::perms::none);
        cases.push_back({"LOCKED.TN1", std::strerror(EACCES)});
    }
    Directory files(folder.root);
    for (const Case& c : cases) {
        try {
            (void)files.readExisting(c.name);
            ADD_FAILURE() << c.name << " was read";
        } catch (const RunTimeError& error) {
            EXPECT_NE(error.code(), ErrorCode::FileNotFound) << c.name;
            EXPECT_EQ(error.file(), c.name);
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
        }
    }
}

// What is in the way is the staged name, not the file the director knows, which is sound.
TEST_F(FilesTest, AStagedNameThatCannotBeWrittenIsTheFileNamed) {
    Directory files(folder.root);
    files.replace("A.TN1", "old a");
    std::filesystem::create_directory(folder.root / "A.TN1~");
    const std::vector<std::function<void()>> writes = {
        [&] { files.replace("A.TN1", "new a"); },
        [&] {
            Commit commit(files);
            commit.put("A.TN1", "new a");
            commit.apply();
        },
        // A journal of the build before the marks takes whatever stands under the staged name.
        [&] {
            write(std::string(Commit::journalName), "put A.TN1\n");
            files.recover();
        },
    };
    for (const auto& attempt : writes) {
        try {
            attempt();
            ADD_FAILURE() << "the staged name was written";
        } catch (const RunTimeError& error) {
            EXPECT_EQ(error.code(), ErrorCode::WriteFailed);
            EXPECT_EQ(error.file(), "A.TN1~");
            EXPECT_NE(std::string(error.what()).find(std::strerror(EISDIR)), std::string::npos) << error.what();
        }
    }
    EXPECT_EQ(files.read("A.TN1"), "old a");
}

// A journal that does not read whole (cut short, emptied, foreign bytes, a line no commit
// writes, a folder in its place) cannot tell what its commit was: acting on the lines that do read would install a
// part of it, and dropping it would delete what it staged. It is left as it is, with every
// file beside it, and named.
TEST_F(FilesTest, AJournalThatDoesNotReadWholeIsNotActedOn) {
    struct Case {
        std::string kind;
        std::string journal;
        std::string error;
    };
    const std::string players = "put PLAYERS.TN1 " + stagedMark("new players") + "\n";
    const std::string control = "put STEUER.TN1 " + stagedMark("new control") + "\n";
    const std::vector<Case> cases = {
        {"old form cut in its second name", "put PLAYERS.TN1\nput ST", "line 2 is cut short"},
        {"cut in its last hash", players + control.substr(0, control.size() - 4), "line 2 is cut short"},
        {"emptied", "", "holds no line"},
        {"other bytes", std::string("\0\xff\x01zz\n", 6), "line 1"},
        {"a verb of no commit", "mov PLAYERS.TN1\n", "line 1"},
        {"a hash of no commit", players + "put STEUER.TN1 11 xyz\n", "line 2"},
        {"a name outside the folder", "del ../PLAYERS.TN1\n", "line 1"},
        {"a folder in its place", "", "cannot be read"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(folder.root);
        std::filesystem::create_directories(folder.root);
        write("PLAYERS.TN1", "new players");  // installed before the cut
        write("STEUER.TN1", "old control");
        write("STEUER.TN1~", "new control");
        write("BASIS0.TN1~", "new clubs");
        if (c.kind == "a folder in its place") {
            std::filesystem::create_directory(folder.root / Commit::journalName);
        } else {
            write(std::string(Commit::journalName), c.journal);
        }
        const auto before = testing::filesIn(folder.root);
        Directory files(folder.root);
        try {
            files.recover();
            ADD_FAILURE() << c.kind << ": recovered";
        } catch (const RunTimeError& error) {
            EXPECT_EQ(error.file(), Commit::journalName) << c.kind;
            EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << c.kind << ": " << error.what();
        }
        EXPECT_TRUE(testing::filesIn(folder.root) == before) << c.kind;
    }
}

TEST_F(FilesTest, ACommitReplacesAndRemovesFilesTogether) {
    Directory files(folder.root);
    files.replace("A.TN1", "old a");
    files.replace("B.TN1", "old b");
    Commit commit(files);
    commit.put("A.TN1", "new a");
    commit.put("C.TN1", "new c");
    commit.remove("B.TN1");
    commit.apply();
    EXPECT_EQ(files.read("A.TN1"), "new a");
    EXPECT_EQ(files.read("C.TN1"), "new c");
    EXPECT_FALSE(files.exists("B.TN1"));
    EXPECT_FALSE(onDisk(std::string(Commit::journalName)));
}

TEST_F(FilesTest, TheLastWordOnANameHolds) {
    Directory files(folder.root);
    files.replace("A.TN1", "old a");
    Commit commit(files);
    commit.remove("A.TN1");
    commit.put("a.tn1", "new a");
    commit.put("B.TN1", "b");
    commit.remove("B.TN1");
    commit.apply();
    EXPECT_EQ(files.read("A.TN1"), "new a");
    EXPECT_FALSE(files.exists("B.TN1"));
    files.recover();  // finishing it again changes nothing
    EXPECT_EQ(files.read("A.TN1"), "new a");
}

// Cut short before its first rename or after it, in a journal as this build writes it and
// in one of the build before, whose put lines carry no length and hash: an upgrade after a
// crash must finish the commit all the same.
TEST_F(FilesTest, AMarkedCommitIsFinishedByTheNextProgram) {
    const std::string current = "put A.TN1 " + stagedMark("new a") + "\nput C.TN1 " + stagedMark("new c") + "\n";
    const std::string previous = "put A.TN1\nput C.TN1\n";
    for (const std::string& puts : {current, previous}) {
        for (const bool firstRenamed : {false, true}) {
            std::filesystem::remove(folder.root / "A.TN1");
            write(firstRenamed ? "A.TN1" : "A.TN1~", "new a");
            write("C.TN1~", "new c");
            write("B.TN1", "old b");
            write(std::string(Commit::journalName), puts + "del B.TN1\n");
            Directory files(folder.root);
            files.recover();
            const std::string row = puts + (firstRenamed ? "after the first rename" : "before it");
            EXPECT_EQ(files.read("A.TN1"), "new a") << row;
            EXPECT_EQ(files.read("C.TN1"), "new c") << row;
            EXPECT_FALSE(files.exists("B.TN1")) << row;
            for (const std::string& left :
                 {std::string("A.TN1~"), std::string("C.TN1~"), std::string(Commit::journalName)}) {
                EXPECT_FALSE(onDisk(left)) << row;
            }
        }
    }
}

// A journal whose removal was lost stands beside what a later program staged: none of that
// may be installed, whether it is cut short, empty or whole.
TEST_F(FilesTest, AJournalInstallsOnlyWhatItsOwnCommitStaged) {
    struct Case {
        std::string staged;
        std::string installed;
        std::optional<std::string> deleted;  // what stays of the file it deletes
    };
    for (const Case& c : {Case{"new a", "new a", std::nullopt},
                          {"new", "old a", "old b"},
                          {"", "old a", "old b"},
                          {"newer a", "old a", "old b"}}) {
        write("A.TN1", "old a");
        write("B.TN1", "old b");
        write("A.TN1~", c.staged);
        write(std::string(Commit::journalName), "put A.TN1 " + stagedMark("new a") + "\ndel B.TN1\n");
        Directory files(folder.root);
        files.recover();
        EXPECT_EQ(files.read("A.TN1"), c.installed) << c.staged;
        EXPECT_EQ(files.read("B.TN1"), c.deleted) << c.staged;
        EXPECT_FALSE(onDisk("A.TN1~")) << c.staged;
        EXPECT_FALSE(onDisk(std::string(Commit::journalName))) << c.staged;
    }
}

TEST_F(FilesTest, AnUnmarkedCommitIsDropped) {
    write("A.TN1", "old a");
    write("A.TN1~", "half of new a");
    Directory files(folder.root);
    files.recover();
    EXPECT_EQ(files.read("A.TN1"), "old a");
    EXPECT_FALSE(onDisk("A.TN1~"));
}

}  // namespace
}  // namespace swiss
