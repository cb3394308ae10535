// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/RegularFile.h"
#include "tests/support/Unprivileged.h"

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace merlin;
namespace fs = std::filesystem;

namespace {
using Bytes = std::vector<std::uint8_t>;

// Each test gets its own empty folder in the system temp folder, named by process id and test name
// so that parallel runs and separate tests never share one; TearDown removes it again.
struct RegularFile : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("merlin-regularfile-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears whatever a run that ended early left under the same name before the test starts.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    void Write(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }
    // Returns the whole file as text; a file that can't be opened gives an empty string.
    std::string Read(const fs::path& p) {
        std::ifstream in(p);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};
} // namespace

// ReadFileStart returns at most limit bytes, whether they were the whole file, and an error that
// is an errno value or kNotRegularFile; a fifo or a device is refused without reading.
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
    // A 5-byte file read with limit 4 gives "1234" and whole false; limit 5 already gives whole
    // true, so the limit only has to reach the file's size.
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

// The new text is shorter than the old, so any old bytes left past it would show up in the read.
TEST_F(RegularFile, WritingWithoutTheOldBytesLeavesJustTheNewOnes) {
    Write(dir / "config", "a much longer text than the new one\n");
    // An uncommon mode, so finding it again after the write shows it was carried over to the new
    // content.
    ASSERT_EQ(::chmod((dir / "config").c_str(), 0604), 0);
    const std::string line = "7\n";
    const FilePatch text[] = {
        {0, std::span(reinterpret_cast<const std::uint8_t*>(line.data()), line.size())}};
    ASSERT_TRUE(WriteFileReplacing(dir / "config", text, false).Ok());
    EXPECT_EQ(Read(dir / "config"), "7\n");
    struct stat st {};
    ASSERT_EQ(::stat((dir / "config").c_str(), &st), 0);
    // The 07777 mask keeps permission, setuid, setgid and sticky bits and drops the file type
    // bits.
    EXPECT_EQ(st.st_mode & 07777, 0604u);

    // A fifo is refused at the Make stage with kNotRegularFile, which ErrorText turns into
    // readable text.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    const FileWriteResult refused = WriteFileReplacing(dir / "fifo", text, false);
    EXPECT_EQ(refused.stage, FileWriteResult::Stage::Make);
    EXPECT_EQ(refused.error, kNotRegularFile);
    EXPECT_EQ(ErrorText(refused.error), "not a regular file");
}

namespace {
// The span points into text, so the string must outlive the patch.
FilePatch TextPatch(const std::string& text) {
    return {0, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size())};
}

// Sets a path's times `seconds` into the past, without following a link.
void Age(const fs::path& p, std::time_t seconds) {
    // times[0] is the access and times[1] the modification time; both go back by the same seconds,
    // with zero nanoseconds.
    const std::time_t then = std::time(nullptr) - seconds;
    const timespec times[2] = {{then, 0}, {then, 0}};
    // An ASSERT in a void helper only returns from the helper, so the calling test carries on
    // after a failure.
    ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << p;
}
} // namespace

// Save resolved links by hand, which the kernel's rule for shared folders never saw: a link that
// another user planted in /tmp led root's save, or `merlin-cli new x.mrl --force`, to replace
// root's own file. Owners other than one's own need root.
TEST_F(RegularFile, ALinkInASharedFolderIsFollowedOnlyWhereTheKernelWould) {
    // chown and lchown to other users need root; any other user skips the test.
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can make links and folders of other users";
    const test::UnprivilegedUser nobody;
    const uid_t third = nobody.uid - 1; // neither root nor the folder's owner
    const std::string text = "new\n";
    const FilePatch patch[] = {TextPatch(text)};
    struct Case {
        const char* what;
        mode_t folderMode;
        uid_t linkOwner;
        bool followed;
    };
    // In these cases a link is refused only when it sits in a sticky folder writable by all and
    // belongs neither to the saving user (root) nor to the folder's owner; the last two cases each
    // drop one of those two folder bits, and the link is followed.
    const Case cases[] = {
        {"another user's link in a sticky folder open to all", 01777, third, false},
        {"the folder owner's link there", 01777, nobody.uid, true},
        {"the user's own link there", 01777, 0, true},
        {"another user's link in a folder without the sticky bit", 00777, third, true},
        {"another user's link in a sticky folder not open to all", 01775, third, true},
    };
    int i = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own shared folder and target, numbered by i, so one case's save can't
        // affect the next.
        const fs::path shared = dir / ("shared" + std::to_string(i));
        const fs::path mine = dir / ("mine" + std::to_string(i++));
        fs::create_directory(shared);
        // The folder belongs to nobody, so in the folder owner's case the link belongs to nobody
        // too.
        ASSERT_EQ(::chown(shared.c_str(), nobody.uid, nobody.gid), 0);
        ASSERT_EQ(::chmod(shared.c_str(), c.folderMode), 0);
        Write(mine, "old\n");
        fs::create_symlink(mine, shared / "x.mrl");
        // lchown sets the owner of the link itself; chown would change its target instead.
        ASSERT_EQ(::lchown((shared / "x.mrl").c_str(), c.linkOwner, nobody.gid), 0);

        const FileWriteResult r = WriteFileReplacing(shared / "x.mrl", patch, false);
        EXPECT_EQ(r.Ok(), c.followed);
        // A followed link gets the new text written to its target; a refused one leaves the
        // target's old text.
        EXPECT_EQ(Read(mine), c.followed ? text : "old\n");
        // Either way the link stays a link and remains the folder's only entry: the save writes
        // the target rather than replacing the link, and leaves no copy behind.
        EXPECT_TRUE(fs::is_symlink(shared / "x.mrl"));
        EXPECT_EQ(std::distance(fs::directory_iterator(shared), fs::directory_iterator()), 1);
        if (!c.followed) {
            EXPECT_EQ(r.stage, FileWriteResult::Stage::Make);
            EXPECT_EQ(r.error, kForeignLink);
            EXPECT_EQ(ErrorText(r.error), "a link another user made in a shared folder");
        }
    }
}

// TemporaryNameOf reads the last nine characters as a dot and eight letters or digits, and the
// rest after the leading dot as the name, so a name that starts with a dot itself, as in
// "..x.zzzzzzzz", still comes back as ".x".
TEST(TemporaryNames, AreADotTheNameADotAndEightLettersOrDigits) {
    const std::pair<const char*, const char*> cases[] = {
        {".plan.mrl.Ab3dEf9x", "plan.mrl"},
        {".Merlin.CFG.00000000", "Merlin.CFG"},
        {"..x.zzzzzzzz", ".x"},
        {".plan.mrl.Ab3dEf9", nullptr},   // seven
        {".plan.mrl.Ab3dEf9xy", nullptr}, // nine: the last nine are no dot and eight
        {".plan.mrl.Ab3d-f9x", nullptr},
        {"plan.mrl.Ab3dEf9x", nullptr},
        {"..Ab3dEf9x", nullptr}, // no name
        {"", nullptr},
    };
    for (const auto& [entry, name] : cases) {
        const auto got = TemporaryNameOf(entry);
        EXPECT_EQ(got.has_value(), name != nullptr) << entry;
        if (got && name) {
            EXPECT_EQ(*got, name) << entry;
        }
    }
    // The name may be up to 200 characters: 200 are taken, 201 refused.
    EXPECT_TRUE(TemporaryNameOf("." + std::string(200, 'n') + ".Ab3dEf9x"));
    EXPECT_FALSE(TemporaryNameOf("." + std::string(201, 'n') + ".Ab3dEf9x"));
}

// A save killed between writing its copy and renaming it left the copy for good.
TEST_F(RegularFile, ASaveRemovesWhatAKilledSaveLeftADayAgoAndNothingElse) {
    // Saving plan.mrl also removes old copies that earlier saves left in its folder: regular files
    // of the temporary form whose names end in .mrl or .CSV, aged two days; one aged an hour,
    // other endings, links and folders stay.
    enum Kind { File, Link, Folder };
    struct Case {
        const char* name;
        Kind kind;
        std::time_t age;
        bool removed;
    };
    // Two days and one hour both lie well away from the one-day age the test's name gives.
    constexpr std::time_t kHour = 60 * 60, kDays = 2 * 24 * kHour;
    const Case cases[] = {
        {".plan.mrl.Ab3dEf9x", File, kDays, true},    // the same file's
        {".other.mrl.Zz000000", File, kDays, true},   // another data file's
        {".list.CSV.aaaaaaaa", File, kDays, true},    // a channel list's
        {".plan.mrl.Ab3dEf9y", File, kHour, false},   // a save under way
        {".notes.txt.Ab3dEf9x", File, kDays, false},  // another program's
        {".plan.mrl.Ab3dEf9", File, kDays, false},    // not of the form
        {"plan.mrl.Ab3dEf9x", File, kDays, false},    // not hidden
        {".plan.mrl.linklink", Link, kDays, false},   // a link is nobody's copy
        {".plan.mrl.folder00", Folder, kDays, false}, // nor is a folder
    };
    // target gives the link case something to point at; its content is checked afterwards to show
    // the removal didn't go through the link.
    Write(dir / "plan.mrl", "old\n");
    Write(dir / "target", "target\n");
    for (const auto& c : cases) {
        if (c.kind == File)
            Write(dir / c.name, "part");
        else if (c.kind == Link)
            fs::create_symlink(dir / "target", dir / c.name);
        else
            fs::create_directory(dir / c.name);
        // Age doesn't follow links, so the link case ages the link itself.
        Age(dir / c.name, c.age);
    }
    // As root, a two-day-old copy owned by another user is added, and it must survive the save.
    const bool root = ::geteuid() == 0;
    if (root) { // another user's copy stays, whatever its age
        Write(dir / ".plan.mrl.theirs00", "part");
        const test::UnprivilegedUser nobody;
        ASSERT_EQ(::chown((dir / ".plan.mrl.theirs00").c_str(), nobody.uid, nobody.gid), 0);
        Age(dir / ".plan.mrl.theirs00", kDays);
    }

    const std::string text = "7\n";
    const FilePatch patch[] = {TextPatch(text)};
    ASSERT_TRUE(WriteFileReplacing(dir / "plan.mrl", patch, false).Ok());
    EXPECT_EQ(Read(dir / "plan.mrl"), text);
    for (const auto& c : cases)
        EXPECT_EQ(fs::exists(fs::symlink_status(dir / c.name)), !c.removed) << c.name;
    EXPECT_EQ(Read(dir / "target"), "target\n");
    if (root) {
        EXPECT_TRUE(fs::exists(dir / ".plan.mrl.theirs00"));
    }
}

// What the backup of a read relies on: it never writes through a name that something holds.
TEST_F(RegularFile, ANewFileTakesTheFirstFreeNameAndFollowsNothing) {
    // n0 to n3 are taken by a file, a link to a file, a link to nothing and a folder; the new file
    // must land on n4 without writing through any of them.
    Write(dir / "secret", "secret\n");
    Write(dir / "n0", "zero\n");
    fs::create_symlink(dir / "secret", dir / "n1");
    fs::create_symlink(dir / "nowhere", dir / "n2");
    fs::create_directory(dir / "n3");
    const auto before = std::distance(fs::directory_iterator(dir), fs::directory_iterator());
    // The folder is passed as an open descriptor, and the new name is made inside it.
    UniqueFd folder(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ASSERT_TRUE(folder);
    const auto nameFor = [](int k) { return "n" + std::to_string(k); };
    const std::string text = "7\n";
    const FilePatch patch[] = {TextPatch(text)};

    // Names come from nameFor(0) upward, up to the count given; the result holds the name used.
    const NewFileResult made = WriteNewFileIn(folder.get(), nameFor, 10, patch);
    ASSERT_TRUE(made.result.Ok()) << ErrorText(made.result.error);
    EXPECT_EQ(made.name, "n4");
    EXPECT_EQ(Read(dir / "n4"), text);
    EXPECT_EQ(Read(dir / "secret"), "secret\n");
    EXPECT_EQ(Read(dir / "n0"), "zero\n");
    // Creating through the dangling link n2 would have made "nowhere".
    EXPECT_FALSE(fs::exists(dir / "nowhere"));
    EXPECT_TRUE(fs::is_symlink(dir / "n1"));
    EXPECT_TRUE(fs::is_symlink(dir / "n2"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), before + 1);

    // With a count of 5, n0 to n4 are now all taken, so the call fails at the Make stage with
    // EEXIST and leaves no new entry.
    const NewFileResult none = WriteNewFileIn(folder.get(), nameFor, 5, patch);
    EXPECT_EQ(none.result.stage, FileWriteResult::Stage::Make);
    EXPECT_EQ(none.result.error, EEXIST);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), before + 1)
        << "nothing left behind";
}
