#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tables/results_file.h"

namespace {

namespace fs = std::filesystem;

// Results written whole or not at all, as Windows has a user meet a file that cannot be replaced:
// the earlier results open in a spreadsheet that shares them for reading only. (A read-only folder
// or file cannot be had under Wine run as root, which writes through both.)
class WindowsResultsFiles : public testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("results-file-test-" + std::to_string(GetCurrentProcessId()));
        fs::create_directories(folder);
        std::ofstream(folder / L"立面A_计算结果.csv", std::ios::binary) << "earlier results";
    }
    void TearDown() override { fs::remove_all(folder); }
    std::string Contents() const {
        std::ifstream file(folder / L"立面A_计算结果.csv", std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    std::size_t Files() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }
    // The save as the program makes it: true when the new results were refused and said to be.
    bool Refused() const {
        ResultsFile results(
            std::string(reinterpret_cast<const char*>((folder / L"立面A_计算结果.csv").u8string().c_str())));
        return !(results.Write("new results") && results.Commit()) && results.Problem();
    }

    fs::path folder;
};

TEST_F(WindowsResultsFiles, AFileOpenElsewhereKeepsItsResults) {
    const HANDLE open = CreateFileW((folder / L"立面A_计算结果.csv").c_str(), GENERIC_READ, FILE_SHARE_READ,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(open, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(Refused());
    CloseHandle(open);
    EXPECT_EQ(Contents(), "earlier results");
    EXPECT_EQ(Files(), 1u);  // no temporary file left beside it
}

}  // namespace
