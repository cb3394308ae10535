#include "plan/RegularFile.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace merlin;
namespace fs = std::filesystem;

namespace {
using Bytes = std::vector<std::uint8_t>;

struct RegularFile : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("merlin-regularfile-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    void Write(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }
    std::string Read(const fs::path& p) {
        std::ifstream in(p);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};
} // namespace

TEST_F(RegularFile, ReadsNoMoreThanItsLimitAndTellsWhetherThatWasAll) {
    Write(dir / "five", "12345");
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    struct Case {
        fs::path path;
        std::size_t limit;
        std::string bytes;
        bool whole;
        int error;
    };
    const Case cases[] = {
        {dir / "five", 4, "1234", false, 0},
        {dir / "five", 5, "12345", true, 0},
        {dir / "five", 64, "12345", true, 0},
        {dir / "none", 4, "", false, ENOENT},
        {dir / "fifo", 4, "", false, kNotRegularFile}, // would wait for a writer
        {"/dev/zero", 4, "", false, kNotRegularFile},  // would never end
        {dir, 4, "", false, EISDIR},
    };
    for (const auto& c : cases) {
        const FileStart start = ReadFileStart(c.path, c.limit);
        EXPECT_EQ(std::string(start.bytes.begin(), start.bytes.end()), c.bytes) << c.path;
        EXPECT_EQ(start.whole, c.whole) << c.path;
        EXPECT_EQ(start.error, c.error) << c.path;
    }
}

TEST_F(RegularFile, WritingWithoutTheOldBytesLeavesJustTheNewOnes) {
    Write(dir / "config", "a much longer text than the new one\n");
    ASSERT_EQ(::chmod((dir / "config").c_str(), 0604), 0);
    const std::string line = "7\n";
    const FilePatch text[] = {
        {0, std::span(reinterpret_cast<const std::uint8_t*>(line.data()), line.size())}};
    ASSERT_TRUE(WriteFileReplacing(dir / "config", text, false).Ok());
    EXPECT_EQ(Read(dir / "config"), "7\n");
    struct stat st {};
    ASSERT_EQ(::stat((dir / "config").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0604u);

    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    const FileWriteResult refused = WriteFileReplacing(dir / "fifo", text, false);
    EXPECT_EQ(refused.stage, FileWriteResult::Stage::Make);
    EXPECT_EQ(refused.error, kNotRegularFile);
    EXPECT_EQ(ErrorText(refused.error), "not a regular file");
}
