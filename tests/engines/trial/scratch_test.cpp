#include "engines/trial/scratch.hpp"

#include <gtest/gtest.h>
#include <unistd.h>
#include <fstream>
#include <string>

namespace fs = std::filesystem;
using swiss::engines::trial::scratchFolder;

namespace {

std::string unique(const std::string& name) {
    return name + "-" + std::to_string(::getpid());
}

}  // namespace

// A folder that exists but in which nobody, root included, can make anything: a bare root's
// memory folder that its user cannot write behaves the same.
TEST(ScratchFolder, MadeInTheTemporaryFolderWhereTheMemoryFolderRefusesIt) {
    const fs::path unwritable = "/proc";
    if (!fs::is_directory(unwritable)) {
        GTEST_SKIP() << "no /proc here";
    }
    const std::string name = unique("swiss-scratch-refused");
    const fs::path folder = scratchFolder(name, unwritable);
    EXPECT_EQ(folder, fs::temp_directory_path() / name);
    EXPECT_TRUE(fs::is_directory(folder));
    fs::remove_all(folder);
}

// What an earlier, broken-off run left there is gone.
TEST(ScratchFolder, MadeEmptyInTheMemoryFolderWhereItCanBe) {
    const fs::path memory = fs::temp_directory_path() / unique("swiss-scratch-memory");
    fs::create_directories(memory / "left" / "inner");
    std::ofstream(memory / "left" / "inner" / "file") << "stale";
    const fs::path folder = scratchFolder("left", memory);
    EXPECT_EQ(folder, memory / "left");
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(fs::is_empty(folder));
    fs::remove_all(memory);
}
