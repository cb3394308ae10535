// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/ProgrammingLog.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

#include <ctime>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>
#include <vector>

using namespace merlin;
using merlin::test::ScopedEnv;
using merlin::test::TempDir;

namespace {
// Reads the file back as its lines without their line ends; a file that can't be opened gives an
// empty list, because getline fails at once on that stream.
std::vector<std::string> Lines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Entries differ only in result text and confirmed count, so every line a test writes matches past
// its time field.
ProgrammingLogEntry Entry(std::string result, int confirmed = 10) {
    // 2024-01-02 03:04:05 in UTC.
    return {1704164645, "COM3", "A10K7", "/plans/shop.mrl", std::move(result), confirmed};
}
} // namespace

// Plain and empty text pass unchanged; a comma, a double quote, a line feed or a carriage return
// makes the field quoted, with each inner quote doubled: say "hi" becomes "say ""hi""".
TEST(ProgrammingLog, FieldsAreQuotedOnlyWhereCsvNeedsIt) {
    const struct {
        const char* text;
        const char* field;
    } cases[] = {
        {"written", "written"},
        {"", ""},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\r", "\"cr\r\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CsvField(c.text), c.field) << c.text;
}

// The time is written in local time, so TZ is set to UTC only while the line is built; tzset makes
// the C library reread TZ after the change.
TEST(ProgrammingLog, LineHoldsTimePortSerialPlanResultAndChannels) {
    std::string line;
    {
        ScopedEnv env;
        env.Set("TZ", "UTC");
        tzset();
        line = ProgrammingLogLine(Entry("failed: Timeout Occur, Check Power State", 4));
    }
    // tzset again so the C library rereads TZ once ScopedEnv's block has ended and later tests see
    // their own zone.
    tzset();
    // Only the result holds a comma, so only it is quoted; the confirmed count comes last.
    EXPECT_EQ(line, "2024-01-02 03:04:05,COM3,A10K7,/plans/shop.mrl,\"failed: Timeout Occur, "
                    "Check Power State\",4");
}

// Eight threads append 25 entries each to one new file at once; the result must be a single header
// and 200 whole lines, so the header is written once and no two appends mix.
TEST(ProgrammingLog, HeaderOnceThenOneLinePerEntryFromManyThreads) {
    const TempDir dir;
    const std::string path = dir.Path() + "/log.csv";
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&path] {
            for (int k = 0; k < 25; ++k)
                EXPECT_EQ(AppendProgrammingLog(path, Entry("written")), "");
        });
    for (auto& t : threads)
        t.join();
    const auto lines = Lines(path);
    // One header plus 8 × 25 = 200 entry lines.
    ASSERT_EQ(lines.size(), 1u + 200u);
    EXPECT_EQ(lines[0], kProgrammingLogHeader);
    for (std::size_t i = 1; i < lines.size(); ++i)
        ASSERT_EQ(lines[i].substr(19), ",COM3,A10K7,/plans/shop.mrl,written,10") << i;
}

TEST(ProgrammingLog, AppendsToALogThatIsThereAndKeepsWhatItHeld) {
    const TempDir dir;
    const std::string path = dir.Path() + "/log.csv";
    // The temporary ofstream is flushed and closed at the end of this statement, before the append
    // opens the file.
    std::ofstream(path) << kProgrammingLogHeader << "\nearlier line\n";
    // The file already starts with the header, so only the new line is added and the earlier one
    // stays.
    EXPECT_EQ(AppendProgrammingLog(path, Entry("written and verified")), "");
    const auto lines = Lines(path);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "earlier line");
    // Only the tail is checked, because the time field depends on the local zone.
    EXPECT_NE(lines[2].find(",written and verified,10"), std::string::npos);
}

TEST(ProgrammingLog, AFolderOrAMissingFolderIsToldAndNothingIsMade) {
    const TempDir dir;
    // Both a folder given as the log path and a path under folders that don't exist give a
    // nonempty problem; for the missing folders the text names the path.
    EXPECT_NE(AppendProgrammingLog(dir.Path(), Entry("written")), "");
    const std::string missing = dir.Path() + "/no/such/log.csv";
    const std::string problem = AppendProgrammingLog(missing, Entry("written"));
    EXPECT_NE(problem.find(missing), std::string::npos) << problem;
}

// With a data folder given, the log sits in its merlin subfolder; without one, under the home
// folder's .local/share; with neither, the path is empty.
TEST(ProgrammingLog, LivesBesideTheBackupsFolder) {
    const BackupHome home = FindBackupHome("/data", "/home/u");
    EXPECT_EQ(ProgrammingLogPath(home), "/data/merlin/programming-log.csv");
    EXPECT_EQ(ProgrammingLogPath(FindBackupHome(nullptr, "/home/u")),
              "/home/u/.local/share/merlin/programming-log.csv");
    EXPECT_EQ(ProgrammingLogPath(FindBackupHome(nullptr, nullptr)), "");
}

// The data folder doesn't exist beforehand, and appending fails on a missing folder, so the append
// working here shows FindProgrammingLog made the folder.
TEST(ProgrammingLog, TheDataFolderIsMadeForIt) {
    const TempDir dir;
    ScopedEnv env;
    // Set returns the ScopedEnv, so calls chain.
    env.Set("XDG_DATA_HOME", dir.Path() + "/data").Set("HOME", dir.Path());
    const ProgrammingLogFolder log = FindProgrammingLog();
    ASSERT_EQ(log.problem, "");
    EXPECT_EQ(log.path, dir.Path() + "/data/merlin/programming-log.csv");
    EXPECT_EQ(AppendProgrammingLog(log.path, Entry("written")), "");
}
