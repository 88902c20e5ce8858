#include "store/platform/launch.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#include <array>
#include <filesystem>
#include <string>

#include "support/desk_fixture.hpp"

namespace swiss {
namespace {

namespace fs = std::filesystem;

// Another chain of programs in the folder: a process that holds the folder's lock until it
// is told to end.
class OtherChain {
public:
    explicit OtherChain(const fs::path& folder) {
        std::array<int, 2> told{};
        std::array<int, 2> ready{};
        if (::pipe(told.data()) != 0 || ::pipe(ready.data()) != 0) {
            return;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(told[1]);
            ::close(ready[0]);
            const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
            const char locked = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 'y' : 'n';
            char any = 0;
            if (::write(ready[1], &locked, 1) == 1) {
                (void)::read(told[0], &any, 1);  // until told, or until the test is gone
            }
            ::_exit(0);
        }
        ::close(told[0]);
        ::close(ready[1]);
        tell_ = told[1];
        char locked = 0;
        holds_ = ::read(ready[0], &locked, 1) == 1 && locked == 'y';
        ::close(ready[0]);
    }
    ~OtherChain() { end(); }
    OtherChain(const OtherChain&) = delete;
    OtherChain& operator=(const OtherChain&) = delete;

    [[nodiscard]] bool holds() const { return holds_; }
    void end() {
        if (pid_ > 0) {
            ::close(tell_);
            int status = 0;
            ::waitpid(pid_, &status, 0);
            pid_ = -1;
        }
    }

private:
    pid_t pid_ = -1;
    int tell_ = -1;
    bool holds_ = false;
};

class FolderLockTest : public ::testing::Test {
protected:
    // Whether a program that starts now, of no chain, could take the folder.
    [[nodiscard]] bool freeForAThird() const {
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        ::close(fd);
        return free;
    }

    testing::DeskFixture desk;  // for a folder of its own
    const fs::path& folder = desk.root;
};

TEST_F(FolderLockTest, TheFirstProgramHoldsTheFolderForItsChainAndAnotherChainIsRefused) {
    {
        OtherChain other(folder);
        ASSERT_TRUE(other.holds());
        EXPECT_FALSE(holdFolder(folder));
    }
    // Started by a program of the chain, it finds the lock among what it was started with.
    const int chain = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(::flock(chain, LOCK_EX | LOCK_NB), 0);
    EXPECT_TRUE(holdFolder(folder));
    ::close(chain);
    EXPECT_TRUE(holdFolder(folder));
    EXPECT_FALSE(freeForAThird());
}

// The other chain ends just after this program found the folder taken. Whatever it then
// decides, it may not go on without the lock: a third program would run beside it.
TEST_F(FolderLockTest, AChainThatEndsWhileTheProgramLooksForItsOwnLeavesItNoUnlockedRun) {
    OtherChain other(folder);
    ASSERT_TRUE(other.holds());
    const bool held = holdFolder(folder, [&] { other.end(); });
    EXPECT_EQ(held, !freeForAThird()) << (held ? "it runs without the lock" : "it refused and kept a lock");
}

}  // namespace
}  // namespace swiss
