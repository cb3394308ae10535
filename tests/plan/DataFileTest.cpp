// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/ChannelTableLayout.h"
#include "plan/FileCommands.h"
#include "plan/KSDataMng.h"
#include "plan/RegularFile.h"
#include "tests/support/Unprivileged.h"

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace merlin;
namespace fs = std::filesystem;
namespace L = DataFileLayout;

namespace {
using Bytes = std::vector<std::uint8_t>;

// Reads a whole file as bytes; a file that cannot be opened reads as empty.
Bytes ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}
// Replaces a file's contents, making the file if it is absent.
void WriteAll(const fs::path& p, const Bytes& b) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}
// Gives the same bytes for the same seed, so a test can rebuild what it wrote.
Bytes Noise(std::size_t size, unsigned seed) {
    Bytes b(size);
    std::mt19937 rng(seed);
    for (auto& x : b)
        x = static_cast<std::uint8_t>(rng());
    return b;
}
// Lists a folder's entry names, used to show that a save leaves no extra file behind.
std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}
// Uses lstat, so a link is described itself and not its target; a failing call is reported and
// yields zeros.
struct stat StatOf(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
    return st;
}

// While it lives, writing a file past `bytes` fails with EFBIG, as writing to a full disk fails.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // Ignoring SIGXFSZ first turns a write past the limit into a failed call instead of ending
        // the process; the old limit is kept for the destructor.
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_handler);
    }
    // Not copyable, so the old limit and handler are restored exactly once.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_handler)(int) = nullptr;
};

// The form as it stands after start-up.
struct Form {
    CPlanDocument plan;
    // plan is declared before table, so it is built first and can be handed to the table's
    // constructor.
    CDocumentTable table{plan};
    Form() { plan.StartUpOptions(); }
    // Both Save and Open act on this form's plan.
    DataFileResult Save(const fs::path& p) { return SavePlanFile(p, plan); }
    DataFileResult Open(const fs::path& p) { return OpenPlanFile(p, plan); }
};

struct DataFile : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        // Each test gets its own folder, named by process id and test name, cleared before use and
        // removed after.
        dir = fs::temp_directory_path() /
              ("merlin-datafile-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // What a new plan's Save writes over `old`.
    Bytes Saved(const Bytes& old) {
        // Save keeps the bytes it does not write, so the expected result depends on the old file
        // and is made by a save over a copy of it.
        WriteAll(dir / "expected.mrl", old);
        EXPECT_TRUE(Form().Save(dir / "expected.mrl").Ok());
        Bytes b = ReadAll(dir / "expected.mrl");
        fs::remove(dir / "expected.mrl");
        return b;
    }
};
} // namespace

TEST_F(DataFile, NewPlanSavesByteExact) {
    Form f;
    ASSERT_TRUE(f.Save(dir / "new.mrl").Ok());
    const Bytes b = ReadAll(dir / "new.mrl");
    ASSERT_EQ(b.size(), 2048u);

    // Every byte of a fresh 2048-byte save is fixed. The banner starts at 0, the version at 32,
    // the format id at 128 and the options at 144. Ten 11-byte records fill 256 to 365, and the
    // system block starts at 1792 with two doubles at 1815 and 1823. The last byte is 0xFF, and
    // all other bytes are zero.
    Bytes expected(2048, 0);
    const std::string banner = "This is di-150,450 data file.", version = "01.00.01.02";
    std::copy(banner.begin(), banner.end(), expected.begin());
    std::copy(version.begin(), version.end(), expected.begin() + 32);
    std::copy(L::kFormatIdBytes.begin(), L::kFormatIdBytes.end(), expected.begin() + 128);
    const Bytes options = {4,  0,                                        // format
                           1,  0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, // sel 0..7
                           4,  0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 2,    5,    // sel 8..15
                           82, 0,    140,  72,   0x06, 0};               // adjust..model
    std::copy(options.begin(), options.end(), expected.begin() + 144);
    for (int k = 0; k < 10; ++k) {
        const Bytes rec = {static_cast<std::uint8_t>(k + 1), 0xFF, 0xFF, 0, 1, 0, 0, 0, 0, 0, 0};
        std::copy(rec.begin(), rec.end(), expected.begin() + 256 + 11 * k);
    }
    expected[1792 + 2] = 1;
    expected[1792 + 21] = 30;
    const double a = 569.1, bb = 321.7;
    std::memcpy(expected.data() + 1815, &a, 8); // the test host is little-endian
    std::memcpy(expected.data() + 1823, &bb, 8);
    expected[2047] = 0xFF;
    EXPECT_EQ(b, expected);
}

TEST_F(DataFile, SaveThenOpenRestoresEverything) {
    Form a;
    a.table.SetCellText(3, kColumnFrequency, "29.9950");
    a.table.SetCellText(3, kColumnDecode, "[012] 100.0");
    a.table.SetCellText(3, kColumnScan, "N");
    a.plan.SelectOption(5, 3); // control 1009
    a.plan.SelectOption(kPKeyOption, 17);
    a.plan.MutableOptions().adjust = {255, 7, 200, 0};
    a.plan.SetFlags({true, false, true, false, true, true});
    a.plan.m_SystemBlock[7] = 0x42;
    a.plan.m_ToneFreqA = 123.25;
    ASSERT_TRUE(a.Save(dir / "plan.mrl").Ok());
    // Save copies the selection into saved and leaves the file name unchanged.
    EXPECT_EQ(a.plan.Options().saved[5], 3);
    EXPECT_EQ(a.plan.m_FileName, "");

    Form b;
    ASSERT_TRUE(b.Open(dir / "plan.mrl").Ok());
    // Open keeps only the name of the file, without its folder.
    EXPECT_EQ(b.plan.m_FileName, "plan.mrl");
    EXPECT_EQ(b.plan.Options().selection, a.plan.Options().selection);
    EXPECT_EQ(b.plan.Options().adjust, a.plan.Options().adjust);
    EXPECT_EQ(b.plan.Options().flags, a.plan.Options().flags);
    EXPECT_EQ(b.plan.m_SystemBlock, a.plan.m_SystemBlock);
    EXPECT_EQ(b.plan.m_ToneFreqA, 123.25);
    EXPECT_EQ(b.plan.Options().saved, a.plan.Options().saved);
    for (int row = 1; row <= 10; ++row)
        for (int col = kColumnFrequency; col <= kColumnScan; ++col)
            EXPECT_EQ(b.table.CellText(row, col), a.table.CellText(row, col)) << row << col;
    EXPECT_EQ(b.table.CellText(3, kColumnFrequency), "29.9950");
    // The title ends with the name stripped of its extension.
    EXPECT_EQ(OpenedTitle(b.plan.m_FileName), "Merlin Zidivazeve Ver 1.0.1 - plan");
}

TEST_F(DataFile, SaveOverLargerFileKeepsWhatItDoesNotWrite) {
    Bytes old(4096);
    std::mt19937 rng(7);
    for (auto& x : old)
        x = static_cast<std::uint8_t>(rng());
    WriteAll(dir / "big.mrl", old);
    Form f;
    ASSERT_TRUE(f.Save(dir / "big.mrl").Ok());
    const Bytes b = ReadAll(dir / "big.mrl");
    ASSERT_EQ(b.size(), 4096u);
    // Only the fields are rewritten. The bytes past 2048, between the version and the format id,
    // and between the records' end at 366 and the system block at 1792 keep the old noise, and the
    // result still opens.
    EXPECT_TRUE(std::equal(b.begin() + 2048, b.end(), old.begin() + 2048));
    EXPECT_TRUE(std::equal(b.begin() + 48, b.begin() + 128, old.begin() + 48)); // gap kept
    EXPECT_TRUE(std::equal(b.begin() + 366, b.begin() + 1792, old.begin() + 366));
    EXPECT_EQ(b[144], 4);
    EXPECT_EQ(b[2047], 0xFF);
    Form g;
    EXPECT_TRUE(g.Open(dir / "big.mrl").Ok());
}

TEST_F(DataFile, ShortFileReadsAsFarAsItGoes) {
    Form a;
    a.table.SetCellText(1, kColumnFrequency, "27.0000");
    a.plan.m_ToneFreqB = 99.5;
    ASSERT_TRUE(a.Save(dir / "full.mrl").Ok());
    Bytes b = ReadAll(dir / "full.mrl");
    b.resize(256 + 11 + 5); // first record complete, second cut inside
    WriteAll(dir / "short.mrl", b);

    Form f;
    f.plan.SetWord(1, FrequencyWord{0x1518}); // second record before the Open
    f.plan.SetDecode(1, 7);
    // Tone B keeps the start-up 321.7, because offset 1823 lies past the cut; Open reads what the
    // file holds and leaves the rest alone.
    ASSERT_TRUE(f.Open(dir / "short.mrl").Ok());
    EXPECT_EQ(f.table.CellText(1, kColumnFrequency), "27.0000");
    EXPECT_TRUE(f.plan.Row(1).word.IsEmpty()); // bytes 1..4 were in the file
    EXPECT_EQ(f.plan.Row(1).decode, 7);        // byte 5 was not
    EXPECT_EQ(f.plan.m_ToneFreqB, 321.7);      // not in the file
}

TEST_F(DataFile, RejectsWhatIsNotADataFile) {
    Bytes good = [&] {
        Form a;
        EXPECT_TRUE(a.Save(dir / "good.mrl").Ok());
        return ReadAll(dir / "good.mrl");
    }();
    Bytes wrongMinor = good;
    // Byte 145 is the second format byte of the options block, and byte 130 lies inside the format
    // id; both are checked.
    wrongMinor[145] = 1;
    Bytes wrongId = good;
    wrongId[130] ^= 0xFF;
    Bytes noise(1 << 20);
    std::mt19937 rng(11);
    for (auto& x : noise)
        x = static_cast<std::uint8_t>(rng());
    Bytes otherBanner = good;
    otherBanner[0] = 'X';

    struct Case {
        const char* name;
        Bytes bytes;
        DataFileStatus status;
    };
    // A file too short to reach the second format byte is refused, but one missing only the end
    // mark opens, and the banner is not checked.
    const Case cases[] = {
        {"plan.mrl", wrongMinor, DataFileStatus::BadFile},
        {"id.mrl", wrongId, DataFileStatus::BadFile},
        {"empty.mrl", {}, DataFileStatus::BadFile},
        {"one.mrl", {4}, DataFileStatus::BadFile},
        {"upto145.mrl", Bytes(good.begin(), good.begin() + 145), DataFileStatus::BadFile},
        {"noise.mrl", noise, DataFileStatus::BadFile},
        {"2047.mrl", Bytes(good.begin(), good.begin() + 2047), DataFileStatus::Ok},
        {"banner.mrl", otherBanner, DataFileStatus::Ok},
    };
    for (const auto& c : cases) {
        WriteAll(dir / c.name, c.bytes);
        Form f;
        f.table.SetCellText(1, kColumnFrequency, "28.0000");
        const DataFileResult r = f.Open(dir / c.name);
        EXPECT_EQ(r.status, c.status) << c.name;
        // The name is taken even when the file is refused, so the message can quote it.
        EXPECT_EQ(f.plan.m_FileName, c.name);
        if (c.status == DataFileStatus::BadFile) {
            EXPECT_EQ(r.Message(f.plan.m_FileName), "\"" + std::string(c.name) + "\" bad file!.");
            // A refused file leaves the table as it was.
            EXPECT_EQ(f.table.CellText(1, kColumnFrequency), "28.0000") << c.name;
        }
    }
}

TEST_F(DataFile, SystemFailuresGiveTheirMessages) {
    Form f;
    // A missing file or a folder cannot be read, and neither a path into missing folders nor a
    // folder can be made. A FIFO is refused rather than opened, since opening it for reading would
    // wait for a writer.
    EXPECT_EQ(f.Open(dir / "missing.mrl").Message("missing.mrl"), "Can't read file.");
    EXPECT_EQ(f.Open(dir).status, DataFileStatus::CantRead);
    EXPECT_EQ(f.Save(dir / "no" / "such" / "dir.mrl").Message(""), "Can't make file.");
    EXPECT_EQ(f.Save(dir).status, DataFileStatus::CantMake);
    ASSERT_EQ(::mkfifo((dir / "fifo.mrl").c_str(), 0600), 0);
    EXPECT_EQ(f.Open(dir / "fifo.mrl").status, DataFileStatus::CantRead); // must not hang
}

TEST_F(DataFile, FailedSaveLeavesTheOldFileOrNoFile) {
    struct Case {
        const char* name;
        std::size_t oldSize; // 0: no file yet
        rlim_t limit;        // where writing fails
    };
    const Case cases[] = {
        {"new.mrl", 0, 1000},      // inside the first 2048 bytes
        {"short.mrl", 300, 1000},  // an old file shorter than the fields
        {"long.mrl", 8192, 1000},  // before the old file's tail
        {"tail.mrl", 8192, 5000},  // in the middle of the tail
        {"other.mrl", 2048, 2047}, // at the end mark
    };
    for (const auto& c : cases) {
        const Bytes old = Noise(c.oldSize, 3);
        if (c.oldSize)
            WriteAll(dir / c.name, old);
        const auto before = Names(dir);
        // The old file is written before the limit applies, and the inner braces lift the limit
        // before anything is read back.
        DataFileResult r;
        {
            FileSizeLimit limit(c.limit);
            r = Form().Save(dir / c.name);
        }
        EXPECT_EQ(r.status, DataFileStatus::WriteError) << c.name;
        // Writing past the limit fails with EFBIG, whose system text is File too large.
        EXPECT_EQ(r.Message(c.name), "An error occurred while writing \"" + std::string(c.name) +
                                         "\": File too large.");
        EXPECT_EQ(Names(dir), before) << c.name << ": nothing is left behind";
        if (c.oldSize) {
            EXPECT_EQ(ReadAll(dir / c.name), old) << c.name;
        }
    }
}

TEST_F(DataFile, SaveReplacesTheFileAndKeepsItsModeOwnerAndLinks) {
    const Bytes old = Noise(3000, 5);
    // The bytes a save over this 3000-byte file must leave.
    const Bytes saved = Saved(old);
    ASSERT_EQ(saved.size(), 3000u);

    // A file with its own mode, and, where the test may give it away, its own owner.
    WriteAll(dir / "plan.mrl", old);
    ASSERT_EQ(::chmod((dir / "plan.mrl").c_str(), 0640), 0);
    // Only root may give the file to another user, so chown is tried only then.
    const bool root = ::geteuid() == 0;
    const test::UnprivilegedUser other;
    if (root) {
        ASSERT_EQ(::chown((dir / "plan.mrl").c_str(), other.uid, other.gid), 0);
    }
    const struct stat before = StatOf(dir / "plan.mrl");
    ASSERT_TRUE(Form().Save(dir / "plan.mrl").Ok());
    const struct stat after = StatOf(dir / "plan.mrl");
    EXPECT_EQ(ReadAll(dir / "plan.mrl"), saved);
    // The save writes a new file and puts it in the old one's place, so the inode changes while
    // the mode and owner carry over.
    EXPECT_NE(after.st_ino, before.st_ino) << "a new file takes the old one's place";
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);

    // Two links in a row, relative to where each lies: both stay, their target is replaced.
    fs::create_directories(dir / "data");
    WriteAll(dir / "data/target.mrl", old);
    fs::create_symlink("hop.mrl", dir / "link.mrl");
    fs::create_symlink("data/target.mrl", dir / "hop.mrl");
    // Each relative link is followed from the folder it lies in, and only the final target is
    // replaced.
    ASSERT_TRUE(Form().Save(dir / "link.mrl").Ok());
    EXPECT_EQ(fs::read_symlink(dir / "link.mrl"), "hop.mrl");
    EXPECT_EQ(fs::read_symlink(dir / "hop.mrl"), "data/target.mrl");
    EXPECT_EQ(ReadAll(dir / "data/target.mrl"), saved);

    // A link to a file not yet there makes the file.
    fs::create_symlink("data/new.mrl", dir / "dangling.mrl");
    ASSERT_TRUE(Form().Save(dir / "dangling.mrl").Ok());
    EXPECT_TRUE(fs::is_symlink(dir / "dangling.mrl"));
    EXPECT_EQ(ReadAll(dir / "data/new.mrl").size(), 2048u);

    // A new file gets the mode the user's umask leaves, as any new file does.
    const mode_t mask = ::umask(027);
    const DataFileResult made = Form().Save(dir / "masked.mrl");
    ::umask(mask);
    ASSERT_TRUE(made.Ok());
    // umask 027 clears group write and every permission for others.
    EXPECT_EQ(StatOf(dir / "masked.mrl").st_mode & 07777, 0640u);

    // No temporary file remains in either folder.
    EXPECT_EQ(Names(dir), (std::set<std::string>{"data", "dangling.mrl", "hop.mrl", "link.mrl",
                                                 "masked.mrl", "plan.mrl"}));
    EXPECT_EQ(Names(dir / "data"), (std::set<std::string>{"new.mrl", "target.mrl"}));
}

TEST_F(DataFile, WhatIsNotARegularFileIsRefusedWithoutWaiting) {
    ASSERT_EQ(::mkfifo((dir / "fifo.mrl").c_str(), 0600), 0);
    fs::create_directories(dir / "folder.mrl");
    fs::create_symlink(dir / "fifo.mrl", dir / "fifo-link.mrl");
    struct Case {
        fs::path path;
        const char* reason;
    };
    const Case cases[] = {
        {dir / "fifo.mrl", "not a regular file"},
        {dir / "fifo-link.mrl", "not a regular file"},
        {dir / "folder.mrl", "Is a directory"},
        {"/dev/null", "not a regular file"},
    };
    // Each path that is not a regular file is refused before any read or write. The diagnostic
    // gives the system's text for the folder and a fixed text for the rest.
    for (const auto& c : cases) {
        Form f;
        const DataFileResult saved = f.Save(c.path);
        EXPECT_EQ(saved.status, DataFileStatus::CantMake) << c.path;
        EXPECT_EQ(saved.Diagnostic(""), "Can't make file. (" + std::string(c.reason) + ")");
        const DataFileResult opened = f.Open(c.path);
        EXPECT_EQ(opened.status, DataFileStatus::CantRead) << c.path;
        EXPECT_EQ(opened.Diagnostic(""), "Can't read file. (" + std::string(c.reason) + ")");
    }
    // Nothing was replaced: the FIFO and the device keep their kinds and the folder stays empty.
    EXPECT_TRUE(fs::is_fifo(dir / "fifo.mrl"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_EQ(Names(dir), (std::set<std::string>{"fifo.mrl", "fifo-link.mrl", "folder.mrl"}));
    EXPECT_TRUE(fs::is_empty(dir / "folder.mrl"));
}

TEST_F(DataFile, OrdinaryUserMeetsThePermissionsOfFileAndFolder) {
    const Bytes old = Noise(3000, 9);
    const Bytes saved = Saved(old);
    test::GiveToUnprivileged(dir);
    // The folder is handed to an unprivileged user, and the checks run as that user, so the file
    // and folder permissions apply.
    test::RunUnprivileged(dir, [&] {
        // A folder that takes no new file: an existing file it may write is saved in place.
        fs::create_directories(dir / "locked");
        WriteAll(dir / "locked/plan.mrl", old);
        fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec);
        const ino_t inode = StatOf(dir / "locked/plan.mrl").st_ino;
        EXPECT_TRUE(Form().Save(dir / "locked/plan.mrl").Ok());
        EXPECT_EQ(ReadAll(dir / "locked/plan.mrl"), saved);
        // The inode is unchanged, so the file was written in place rather than replaced.
        EXPECT_EQ(StatOf(dir / "locked/plan.mrl").st_ino, inode);
        const DataFileResult made = Form().Save(dir / "locked/new.mrl");
        // A new file needs write permission on the folder, so the save fails with its reason and
        // nothing is made.
        EXPECT_EQ(made.Diagnostic("new.mrl"), "Can't make file. (Permission denied)");
        EXPECT_EQ(Names(dir / "locked"), std::set<std::string>{"plan.mrl"});
        fs::permissions(dir / "locked", fs::perms::owner_all);

        // A file the user may not write stays so, although its folder would take a new one.
        WriteAll(dir / "readonly.mrl", old);
        fs::permissions(dir / "readonly.mrl", fs::perms::owner_read);
        // A file the user may not write is refused, not replaced, although a new file could take
        // its place.
        EXPECT_EQ(Form().Save(dir / "readonly.mrl").status, DataFileStatus::CantMake);
        EXPECT_EQ(ReadAll(dir / "readonly.mrl"), old);

        // One the user may write but not read cannot be copied: it is patched in place.
        WriteAll(dir / "writeonly.mrl", old);
        fs::permissions(dir / "writeonly.mrl", fs::perms::owner_write);
        EXPECT_TRUE(Form().Save(dir / "writeonly.mrl").Ok());
        // Read permission is given back only to check the contents.
        fs::permissions(dir / "writeonly.mrl", fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(ReadAll(dir / "writeonly.mrl"), saved);

        WriteAll(dir / "closed.mrl", Bytes(2048));
        fs::permissions(dir / "closed.mrl", fs::perms::none);
        Form f;
        // With no permission at all, neither Open nor Save works.
        EXPECT_EQ(f.Open(dir / "closed.mrl").status, DataFileStatus::CantRead);
        EXPECT_EQ(f.Save(dir / "closed.mrl").status, DataFileStatus::CantMake);

        EXPECT_EQ(Names(dir),
                  (std::set<std::string>{"closed.mrl", "locked", "readonly.mrl", "writeonly.mrl"}));
    });
}

TEST_F(DataFile, FileOfAnotherUserInAStickyFolderIsSavedInPlace) {
    // Only root can set up a file owned by another user in a folder the unprivileged user can
    // reach.
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can set up another user's file to be saved";
    // The folder lets the user write the file but not replace it.
    fs::create_directories(dir / "shared");
    // The sticky bit lets only a file's owner rename or remove it, so the user may write the
    // world-writable file but not replace it.
    ASSERT_EQ(::chmod((dir / "shared").c_str(), 01777), 0);
    const Bytes old = Noise(2048, 13);
    const Bytes saved = Saved(old);
    WriteAll(dir / "shared/plan.mrl", old);
    ASSERT_EQ(::chmod((dir / "shared/plan.mrl").c_str(), 0666), 0);
    test::RunUnprivileged(dir / "shared", [&] {
        EXPECT_TRUE(Form().Save(dir / "shared/plan.mrl").Ok());
        EXPECT_EQ(ReadAll(dir / "shared/plan.mrl"), saved);
        // Saved in place: the owner stays root, and no temporary file is left.
        EXPECT_EQ(StatOf(dir / "shared/plan.mrl").st_uid, 0u);
        EXPECT_EQ(Names(dir / "shared"), std::set<std::string>{"plan.mrl"});
    });
}

TEST(DataFileResult, TerminalLinesGiveTheReasonOnce) {
    struct Case {
        DataFileStatus status;
        int error;
        const char* line;
    };
    // WriteError and ReadError quote the file and end with the system's text for the error and a
    // full stop. CantMake and CantRead add the reason in parentheses, left out when the error is
    // 0, and kNotRegularFile has its own text. BadFile ignores the error.
    const Case cases[] = {
        {DataFileStatus::WriteError, ENOSPC,
         "An error occurred while writing \"a.mrl\": No space left on device."},
        {DataFileStatus::ReadError, EIO,
         "An error occurred while reading \"a.mrl\": Input/output error."},
        {DataFileStatus::CantMake, EACCES, "Can't make file. (Permission denied)"},
        {DataFileStatus::CantRead, kNotRegularFile, "Can't read file. (not a regular file)"},
        {DataFileStatus::CantMake, 0, "Can't make file."},
        {DataFileStatus::BadFile, 0, "\"a.mrl\" bad file!."},
    };
    for (const auto& c : cases)
        EXPECT_EQ((DataFileResult{c.status, c.error}.Diagnostic("a.mrl")), c.line);
}
