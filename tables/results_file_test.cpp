#include "tables/results_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class ResultsFiles : public testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("results-file-test-" + std::to_string(getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override {
        fs::permissions(folder, fs::perms::owner_all);
        fs::remove_all(folder);
    }
    std::string Path(const char* name) const { return (folder / name).string(); }
    static std::string Contents(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    static void Write(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    std::size_t Files() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }

    fs::path folder;
};

// Until the commit the earlier file is whole, and nothing new is made before the first byte.
TEST_F(ResultsFiles, TheEarlierFileStaysAsItWasUntilEveryByteIsWritten) {
    const std::string path = Path("立面A_计算结果.csv");
    Write(path, "earlier results");
    {
        ResultsFile results(path);
        EXPECT_EQ(Files(), 1u);
        ASSERT_TRUE(results.Write("new "));
        ASSERT_TRUE(results.Write("results"));
        EXPECT_EQ(Contents(path), "earlier results");
        ASSERT_TRUE(results.Commit()) << static_cast<int>(results.Problem().what);
    }
    EXPECT_EQ(Contents(path), "new results");
    EXPECT_EQ(Files(), 1u);
}

TEST_F(ResultsFiles, ResultsNeverCommittedLeaveNothingBehind) {
    const std::string path = Path("results.csv");
    Write(path, "earlier results");
    {
        ResultsFile results(path);
        ASSERT_TRUE(results.Write("half of the new"));
    }
    EXPECT_EQ(Contents(path), "earlier results");
    EXPECT_EQ(Files(), 1u);
    {
        ResultsFile nothing(Path("never.csv"));
        EXPECT_TRUE(nothing.Commit());
    }
    EXPECT_EQ(Files(), 1u);
}

TEST_F(ResultsFiles, AFailedWriteIsSaidAndCreatesNothing) {
    ResultsFile missingFolder(Path("no such folder/results.csv"));
    EXPECT_FALSE(missingFolder.Write("results"));
    EXPECT_EQ(missingFolder.Problem().what, TableFault::NoFolder);
    EXPECT_FALSE(missingFolder.Commit());
    EXPECT_EQ(Files(), 0u);

    // A full disk: the bytes cannot all be written, and the commit says so.
    ResultsFile full("/dev/full");
    const bool written = full.Write(std::string(1 << 20, 'x'));
    EXPECT_FALSE(written && full.Commit());
    EXPECT_EQ(full.Problem().what, TableFault::DiskFull);
}

TEST_F(ResultsFiles, AReadOnlyFolderKeepsItsFile) {
    const std::string path = Path("results.csv");
    Write(path, "earlier results");
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // Root writes anywhere: the save is tried as another user, as a user meets a read-only folder.
    const pid_t child = fork();
    if (child == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
        ResultsFile results(path);
        const bool refused = !(results.Write("new results") && results.Commit()) && results.Problem();
        _exit(refused ? 0 : 1);
    }
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(Contents(path), "earlier results");
    EXPECT_EQ(Files(), 1u);
}

// A replaced file keeps its permissions, and a link stays a link to the file it names.
TEST_F(ResultsFiles, TheReplacedFileKeepsItsPermissionsAndItsLinks) {
    const std::string path = Path("results.csv"), link = Path("link.csv");
    Write(path, "earlier results");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink(path, link);
    EXPECT_FALSE(SaveWhole(link, "new results"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Contents(path), "new results");
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(ResultsFiles, TheSameFileByAnyNameOrLink) {
    const std::string schedule = Path("立面A.csv");
    Write(schedule, "w,La,Lb,Gk\n");
    Write(Path("other.csv"), "w,La,Lb,Gk\n");
    fs::create_symlink(schedule, Path("symbolic.csv"));
    fs::create_hard_link(schedule, Path("hard.csv"));
    EXPECT_TRUE(SameFile(schedule, schedule));
    EXPECT_TRUE(SameFile(schedule, (folder / "." / "立面A.csv").string()));
    EXPECT_TRUE(SameFile(schedule, Path("symbolic.csv")));
    EXPECT_TRUE(SameFile(schedule, Path("hard.csv")));
    EXPECT_FALSE(SameFile(schedule, Path("other.csv")));
    EXPECT_FALSE(SameFile(schedule, Path("not yet.csv")));
    std::FILE* open = std::fopen(schedule.c_str(), "rb");
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(SameFile(open, Path("hard.csv")));
    EXPECT_FALSE(SameFile(open, Path("other.csv")));
    std::fclose(open);
    EXPECT_TRUE(FileExists(schedule));
    EXPECT_FALSE(FileExists(Path("not yet.csv")));
}

}  // namespace
