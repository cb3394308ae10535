// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/Backups.h"
#include "plan/ChannelTableLayout.h"
#include "plan/FileCommands.h"
#include "plan/UserFolders.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"
#include "tests/support/Unprivileged.h"

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <pwd.h>
#include <set>
#include <stdlib.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

using namespace merlin;
using merlin::test::GiveToUnprivileged;
using merlin::test::RunUnprivileged;
using merlin::test::ScopedEnv;
using merlin::test::TempDir;
using merlin::test::UnprivilegedUser;
namespace fs = std::filesystem;

namespace {
// Names every entry, whether file, folder or link, and collects them in a set so tests compare
// contents whatever the iteration order.
std::set<std::string> Names(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// Creates or truncates the file with the single byte x, which the test with planted links reads
// back to show its target was not overwritten.
void Touch(const std::string& path) {
    std::ofstream(path) << "x";
}

// The name of a backup `seconds` after 2024-01-02 03:04:05.
std::string NameAt(int seconds, int com = 1) {
    std::tm t{};
    t.tm_year = 124;
    t.tm_mon = 0;
    t.tm_mday = 2;
    t.tm_hour = 3;
    t.tm_min = 4;
    t.tm_sec = 5 + seconds;
    // timegm folds out-of-range fields into a real date and time, so NameAt(-1000) names 02:47:25
    // and NameAt(365 days) names 2025-01-01 03:04:05, because 2024 is a leap year.
    timegm(&t); // normalises the fields
    return BackupName(t, com);
}

// Local time is what names a backup; the tests fix the zone so that the names are known.
struct FixedZone {
    // Declared before env, so it is destroyed after env has put TZ back, and tzset then rereads
    // the restored zone.
    struct ZoneRead {
        ~ZoneRead() { tzset(); }
    } readAgain; // once the zone is back
    ScopedEnv env;
    FixedZone() {
        // UTC0 makes local time equal UTC, so a save at 1704164645 is named 20240102-030405.
        env.Set("TZ", "UTC0");
        tzset();
    }
};
} // namespace

// An unset, empty or relative data home falls back to the home's .local/share. base is the home
// when the data home lies under it, compared by whole components, so /hx is not under /h and
// trailing slashes do not count. Otherwise base is the data home's first component. With no usable
// path, folder and base are empty, and base is never the root itself.
TEST(Backups, TheFolderComesFromTheDataHomeOrTheHome) {
    const struct {
        const char *xdg, *home;
        const char *folder, *base;
    } cases[] = {
        {"/x/data", "/h", "/x/data/merlin/backups", "/x"},
        {nullptr, "/h", "/h/.local/share/merlin/backups", "/h"},
        {"", "/h", "/h/.local/share/merlin/backups", "/h"},
        {"relative/data", "/h", "/h/.local/share/merlin/backups", "/h"},
        {nullptr, nullptr, "", ""},
        {"relative", "", "", ""},
        // A data home inside the home is made from the home down, as a new account needs.
        {"/h/.local/share", "/h", "/h/.local/share/merlin/backups", "/h"},
        {"/h/data/", "/h/", "/h/data/merlin/backups", "/h"},
        {"/hx/data", "/h", "/hx/data/merlin/backups", "/hx"},
        // Nothing is made in the root folder.
        {nullptr, "/", "/.local/share/merlin/backups", "/.local"},
        {"/data", "/h", "/data/merlin/backups", "/data"},
        {"/", "/h", "/merlin/backups", ""},
    };
    for (const auto& c : cases) {
        const BackupHome home = FindBackupHome(c.xdg, c.home);
        EXPECT_EQ(home.folder, c.folder) << (c.xdg ? c.xdg : "(unset)");
        EXPECT_EQ(home.base, c.base) << (c.xdg ? c.xdg : "(unset)");
    }
}

// A non-empty HOME wins; an empty or unset one falls back to the password entry of the real user.
TEST(Backups, TheHomeIsHomeElseThePasswordEntrys) {
    ScopedEnv env;
    const passwd* pw = getpwuid(getuid());
    ASSERT_NE(pw, nullptr);
    const std::string entry = pw->pw_dir;
    env.Set("HOME", "/somewhere/else");
    EXPECT_EQ(HomeFolder(), "/somewhere/else");
    env.Set("HOME", "");
    EXPECT_EQ(HomeFolder(), entry);
    env.Unset("HOME");
    EXPECT_EQ(HomeFolder(), entry);
}

// Creation starts only from a folder that exists. The home's missing .local chain is made with
// mode 0700, and a second call returns the same path. A missing home is named and left uncreated.
// A regular file in the path, or a file called merlin in the way, is reported as a problem naming
// the offending path.
TEST(Backups, TheFolderIsMadeOnlyUnderAHomeThatExists) {
    TempDir dir;
    fs::create_directory(dir / "home");
    const BackupFolder made = MakeBackupFolder(FindBackupHome(nullptr, (dir / "home").c_str()));
    EXPECT_EQ(made.path, dir / "home/.local/share/merlin/backups");
    EXPECT_TRUE(made.problem.empty());
    EXPECT_TRUE(fs::is_directory(made.path));
    struct stat st {};
    ASSERT_EQ(::stat((dir / "home/.local").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(MakeBackupFolder(FindBackupHome(nullptr, (dir / "home").c_str())).path, made.path);

    const BackupFolder data = MakeBackupFolder(FindBackupHome((dir / "data").c_str(), nullptr));
    EXPECT_EQ(data.path, dir / "data/merlin/backups");

    const BackupFolder none = MakeBackupFolder(FindBackupHome(nullptr, (dir / "gone").c_str()));
    EXPECT_EQ(none.path, "");
    EXPECT_EQ(none.problem, dir / "gone" + " does not exist");
    EXPECT_FALSE(fs::exists(dir / "gone"));
    EXPECT_EQ(MakeBackupFolder(BackupHome{}).problem, "there is no home folder to keep it in");

    Touch(dir / "file");
    const BackupFolder blocked =
        MakeBackupFolder(FindBackupHome((dir / "file/data").c_str(), nullptr));
    EXPECT_EQ(blocked.path, "");
    EXPECT_EQ(blocked.problem, dir / "file" + " is not a folder");
    fs::create_directory(dir / "data2");
    Touch(dir / "data2/merlin");
    const BackupFolder inTheWay =
        MakeBackupFolder(FindBackupHome((dir / "data2").c_str(), nullptr));
    EXPECT_EQ(inTheWay.path, "");
    // When making a folder fails because a file sits in its place, the system's error text is
    // appended to the path.
    EXPECT_EQ(inTheWay.problem, dir / "data2/merlin/backups" + ": Not a directory");
}

// XDG_DATA_HOME=$HOME/.local/share on a new account, where ~/.local is not there yet: the
// backup was refused although the same folder is made when the variable is unset.
TEST(Backups, ADataHomeInsideAnExistingHomeIsMade) {
    // Every level made under the home gets mode 0700. A data home outside the home whose parent is
    // missing is not made, and neither is one under a home that does not exist; each reports the
    // first missing folder.
    TempDir dir;
    fs::create_directory(dir / "home");
    const BackupFolder made = MakeBackupFolder(
        FindBackupHome((dir / "home/.local/share").c_str(), (dir / "home").c_str()));
    EXPECT_EQ(made.problem, "");
    EXPECT_EQ(made.path, dir / "home/.local/share/merlin/backups");
    for (const char* step : {"home/.local", "home/.local/share", "home/.local/share/merlin"}) {
        struct stat st {};
        ASSERT_EQ(::stat((dir / step).c_str(), &st), 0) << step;
        EXPECT_EQ(st.st_mode & 0777, 0700u) << step;
    }
    const BackupFolder outside =
        MakeBackupFolder(FindBackupHome((dir / "elsewhere/data").c_str(), (dir / "home").c_str()));
    EXPECT_EQ(outside.problem, dir / "elsewhere" + " does not exist");
    EXPECT_FALSE(fs::exists(dir / "elsewhere"));
    const BackupFolder noHome = MakeBackupFolder(
        FindBackupHome((dir / "gone/.local/share").c_str(), (dir / "gone").c_str()));
    EXPECT_EQ(noHome.problem, dir / "gone" + " does not exist");
    EXPECT_FALSE(fs::exists(dir / "gone"));
}

// A name is an eight-digit date, a six-digit time, COM with one to three digits, an optional -N
// with N from 2 to 9999 and no leading zero, and a lowercase .mrl ending.
TEST(Backups, NamesFollowTheirPattern) {
    EXPECT_EQ(NameAt(0, 3), "20240102-030405-COM3.mrl");
    EXPECT_EQ(NameAt(60 * 60 * 24 * 365, 256), "20250101-030405-COM256.mrl");
    std::tm t{};
    t.tm_year = 124;
    t.tm_mday = 2;
    // The third argument counts collisions from 0: 1 gives the suffix -2 and 9 gives -10.
    EXPECT_EQ(BackupName(t, 3, 1), "20240102-000000-COM3-2.mrl");
    EXPECT_EQ(BackupName(t, 3, 9), "20240102-000000-COM3-10.mrl");
    for (const char* name :
         {"20240102-030405-COM3.mrl", "00000000-000000-COM1.mrl", "20240102-030405-COM256.mrl",
          "20240102-030405-COM3-2.mrl", "20240102-030405-COM256-9999.mrl"})
        EXPECT_TRUE(IsBackupName(name)) << name;
    for (const char* name :
         {"20240102-030405-COM3.mrl.tmp", "20240102-030405-COM3.MRL", "20240102-030405-COM.mrl",
          "20240102-030405-COM1234.mrl", "2024010-2030405-COM3.mrl", "20240102-03040a-COM3.mrl",
          "x20240102-030405-COM3.mrl", "20240102-030405-com3.mrl", "plan.mrl", "",
          "20240102-030405-COM3-.mrl", "20240102-030405-COM3-0.mrl", "20240102-030405-COM3-02.mrl",
          "20240102-030405-COM3-10000.mrl", "20240102-030405-COM3-2x.mrl",
          "20240102-030405-COM-2.mrl", "20240102-030405-COM3-2-2.mrl"})
        EXPECT_FALSE(IsBackupName(name)) << name;
}

// A kind other than Read adds -before-write or -before-restore after any number and must end the
// name. A name with no number parses as number 1, and -before-read is rejected.
TEST(Backups, TheKindOfABackupEndsItsName) {
    std::tm t{};
    t.tm_year = 124;
    t.tm_mday = 2;
    EXPECT_EQ(BackupName(t, 3, 0, BackupKind::BeforeWrite),
              "20240102-000000-COM3-before-write.mrl");
    EXPECT_EQ(BackupName(t, 3, 1, BackupKind::BeforeRestore),
              "20240102-000000-COM3-2-before-restore.mrl");
    const struct {
        const char* name;
        int com, number;
        BackupKind kind;
    } names[] = {
        {"20240102-030405-COM3.mrl", 3, 1, BackupKind::Read},
        {"20240102-030405-COM12-4.mrl", 12, 4, BackupKind::Read},
        {"20240102-030405-COM3-before-write.mrl", 3, 1, BackupKind::BeforeWrite},
        {"20240102-030405-COM256-9999-before-write.mrl", 256, 9999, BackupKind::BeforeWrite},
        {"20240102-030405-COM1-before-restore.mrl", 1, 1, BackupKind::BeforeRestore},
        {"20240102-030405-COM1-2-before-restore.mrl", 1, 2, BackupKind::BeforeRestore},
    };
    for (const auto& n : names) {
        const auto parts = ParseBackupName(n.name);
        ASSERT_TRUE(parts) << n.name;
        EXPECT_EQ(parts->stamp, "20240102-030405") << n.name;
        EXPECT_EQ(parts->comNumber, n.com) << n.name;
        EXPECT_EQ(parts->number, n.number) << n.name;
        EXPECT_EQ(parts->kind, n.kind) << n.name;
    }
    for (const char* name :
         {"20240102-030405-COM3-before-write-2.mrl", "20240102-030405-COM3-before-read.mrl",
          "20240102-030405-COM-before-write.mrl",
          "20240102-030405-COM3-before-write-before-write.mrl",
          "20240102-030405-COM3before-write.mrl", "20240102-030405-COM3-before-restore.mrl.tmp"})
        EXPECT_FALSE(IsBackupName(name)) << name;
}

// Backups before writes and restores count with the reads' against the one limit.
TEST(Backups, PruningKeepsTheNewestOfAllKindsTogether) {
    TempDir dir;
    const BackupKind kinds[] = {BackupKind::Read, BackupKind::BeforeWrite,
                                BackupKind::BeforeRestore};
    std::set<std::string> kept;
    const std::time_t base = 1704164645;
    // Here 205 backups one second apart cycle through the three kinds. With the default limit the
    // 200 newest stay, so only i 0 to 4 go, whatever their kind.
    for (int i = 0; i < 205; ++i) {
        const std::time_t when = base + i;
        std::tm t{};
        // gmtime_r names them in UTC without depending on the process zone.
        gmtime_r(&when, &t);
        const std::string name = BackupName(t, 1, 0, kinds[i % 3]);
        Touch(dir / name);
        if (i >= 5)
            kept.insert(name);
    }
    PruneBackups(dir.Path());
    EXPECT_EQ(Names(dir.Path()), kept);
}

// Names in the same second are ordered by modification time, newest first. notes.txt and a folder
// with a backup's name are left out, the port filter drops COM2, and a missing folder yields an
// empty list.
TEST(Backups, TheListIsNewestFirstAndMayBeOfOnePort) {
    TempDir dir;
    const char* names[] = {"20240102-030405-COM1.mrl", "20240102-030406-COM2-before-write.mrl",
                           "20240102-030406-COM1-before-write.mrl",
                           "20240102-030406-COM1-2-before-restore.mrl", "notes.txt"};
    const auto now = fs::file_time_type::clock::now();
    int age = 10;
    for (const char* name : names) {
        Touch(dir / name);
        // age-- writes each later name one second newer, with ages running from 10 down to 6.
        fs::last_write_time(dir / name, now - std::chrono::seconds(age--));
    }
    fs::create_directory(dir / "20240102-030407-COM1.mrl");
    std::vector<std::string> all, one;
    for (const auto& e : ListBackups(dir.Path()))
        all.push_back(e.name);
    for (const auto& e : ListBackups(dir.Path(), 1)) {
        one.push_back(e.name);
        EXPECT_EQ(e.path, dir / e.name);
    }
    // Named in the same second, the one written later is the newer.
    EXPECT_EQ(all, (std::vector<std::string>{names[3], names[2], names[1], names[0]}));
    EXPECT_EQ(one, (std::vector<std::string>{names[3], names[2], names[0]}));
    EXPECT_TRUE(ListBackups(dir / "missing").empty());
}

// Here 205 backups over ports 1 to 3 sit beside things the pattern rejects or that are not regular
// files: a .tmp, an uppercase .MRL, and a folder and a link with backup names. Only the 5 oldest
// backups go, and a second prune with an explicit limit of 200 removes nothing more.
TEST(Backups, PruningKeepsTheNewestOfThePatternAndTouchesNothingElse) {
    TempDir dir;
    std::set<std::string> kept;
    for (int i = 0; i < 205; ++i) {
        Touch(dir / NameAt(i, i % 3 + 1));
        if (i >= 5)
            kept.insert(NameAt(i, i % 3 + 1));
    }
    // Other things, some with a backup's name, all older than any backup.
    const std::string others[] = {"notes.txt", NameAt(0) + ".tmp", "20000101-000000-COM1.MRL",
                                  "20000101-000000-COM2.mrl", "20000101-000000-COM3.mrl"};
    for (const auto& name : others)
        kept.insert(name);
    Touch(dir / others[0]);
    Touch(dir / others[1]);
    Touch(dir / others[2]);
    fs::create_directory(dir / others[3]);
    // The link points at a real backup, and it is kept although its own name sorts oldest of all.
    fs::create_symlink(dir / NameAt(0, 1), dir / others[4]);

    PruneBackups(dir.Path());
    EXPECT_EQ(Names(dir.Path()), kept);
    PruneBackups(dir.Path(), 200);
    EXPECT_EQ(Names(dir.Path()), kept);
}

// The saved file is named from the time in the fixed zone and the port, and the plan's options are
// left as they were. With 200 older backups already present, the total stays 200 and NameAt(-1000)
// is gone. Reopening gives back every cell and P-key 13.
TEST(Backups, ABackupIsThePlanAsSaveSavesItNamedAfterTheReadAndThePort) {
    FixedZone utc;
    TempDir dir;
    CPlanDocument plan;
    plan.StartUpOptions();
    CDocumentTable table(plan);
    table.SetCellText(2, kColumnFrequency, "27.1850");
    table.SetCellText(2, kColumnDecode, "[008]  88.5");
    table.SetCellText(3, kColumnScan, "N");
    plan.SelectOption(kPKeyOption, 13);
    const auto before = plan.Options();
    for (int i = 0; i < 200; ++i) // older backups: the oldest goes
        Touch(dir / NameAt(-1000 + i));

    const std::time_t when = 1704164645; // 2024-01-02 03:04:05 UTC
    const BackupResult saved = SaveBackup(dir.Path(), plan, when, 3);
    ASSERT_TRUE(saved.Ok()) << saved.problem;
    EXPECT_EQ(saved.path, dir / "20240102-030405-COM3.mrl");
    EXPECT_EQ(plan.Options(), before) << "the plan read stays as it is";
    EXPECT_EQ(Names(dir.Path()).size(), 200u);
    EXPECT_FALSE(fs::exists(dir / NameAt(-1000)));

    CPlanDocument opened;
    CDocumentTable openedTable(opened);
    ASSERT_TRUE(OpenPlanFile(saved.path, opened).Ok());
    for (int row = 1; row <= kChannelCount; ++row)
        for (int column = kColumnFrequency; column <= kColumnScan; ++column)
            EXPECT_EQ(openedTable.CellText(row, column), table.CellText(row, column));
    EXPECT_EQ(opened.Options().selection[kPKeyOption], 13);
}

// A clock set back (a machine without a battery-backed clock, a wrong date fixed later) names
// the new backup older than those kept: pruning took it at once, and the read said it was saved.
TEST(Backups, ABackupNamedOlderThanAFullFolderIsKept) {
    FixedZone utc;
    TempDir dir;
    for (int i = 0; i < 200; ++i)
        Touch(dir / NameAt(365 * 24 * 60 * 60 + i));
    const BackupResult saved = SaveBackup(dir.Path(), CPlanDocument(), 1704164645, 2);
    ASSERT_TRUE(saved.Ok()) << saved.problem;
    EXPECT_TRUE(fs::exists(saved.path)) << saved.path;
    EXPECT_EQ(Names(dir.Path()).size(), 200u);
    EXPECT_FALSE(fs::exists(dir / NameAt(365 * 24 * 60 * 60))) << "the oldest of the others goes";
}

TEST(Backups, ABackupThatCannotBeWrittenSaysWhy) {
    FixedZone utc;
    TempDir dir;
    Touch(dir / "file");
    // A regular file is given as the folder, so the problem names the would-be backup path and the
    // system error, and BackupFailure prefixes it.
    const BackupResult failed = SaveBackup(dir / "file", CPlanDocument(), 1704164645, 1);
    EXPECT_FALSE(failed.Ok());
    EXPECT_EQ(failed.problem,
              dir / "file/20240102-030405-COM1.mrl: Can't make file. (Not a directory)");
    EXPECT_EQ(BackupFailure(failed.problem), "Backup not saved: " + failed.problem);
}

// Names taken within one second are newer the higher their number; and the copy a killed read
// left in the folder goes once it is a day old.
TEST(Backups, PruningCountsTakenNamesAsNewerAndRemovesWhatAKilledBackupLeft) {
    // Three names share one second, numbered 1, 2 and 10, and one more is a second earlier. With a
    // limit of 2, the -10 and -2 names stay as the newest.
    TempDir dir;
    std::tm t{}; // the second of NameAt(0)
    t.tm_year = 124;
    t.tm_mday = 2;
    t.tm_hour = 3;
    t.tm_min = 4;
    t.tm_sec = 5;
    const std::string base = BackupName(t, 1), second = BackupName(t, 1, 1),
                      tenth = BackupName(t, 1, 9);
    for (const auto& name : {base, second, tenth, NameAt(-1)})
        Touch(dir / name);
    const std::time_t twoDays = 2 * 24 * 60 * 60;
    // A hidden temporary is a dot, a backup name, a dot and a suffix; only one carrying a backup's
    // name and older than a day is removed.
    const std::pair<std::string, std::time_t> temporaries[] = {
        {"." + base + ".Ab3dEf9x", twoDays}, // goes
        {"." + base + ".Ab3dEf9y", 60},      // a backup being written: stays
        {".notes.txt.Ab3dEf9x", twoDays},    // not a backup's: stays
    };
    for (const auto& [name, age] : temporaries) {
        Touch(dir / name);
        const std::time_t then = std::time(nullptr) - age;
        // Both the access and the modification time are set back by the entry's age.
        const timespec times[2] = {{then, 0}, {then, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, (dir / name).c_str(), times, 0), 0);
    }
    PruneBackups(dir.Path(), 2);
    EXPECT_EQ(Names(dir.Path()),
              (std::set<std::string>{tenth, second, temporaries[1].first, temporaries[2].first}));
}

// With XDG_DATA_HOME on a folder others may write to, another user planted links under the
// next seconds' backup names, and the backup of root's read replaced the file they led to.
TEST(Backups, ABackupFollowsNoLinkAndReplacesNothingButTakesTheNextFreeName) {
    // Links already sit under the first two names, one to a real file and one dangling. The save
    // opens neither and takes -3. secret still reads x, the dangling target is not created, and
    // the folder ends with three entries.
    FixedZone utc;
    TempDir dir;
    Touch(dir / "secret");
    const std::string backups = dir / "backups";
    ASSERT_EQ(::mkdir(backups.c_str(), 0700), 0);
    const std::string taken = "20240102-030405-COM1.mrl";
    fs::create_symlink(dir / "secret", backups + "/" + taken);
    fs::create_symlink(dir / "gone", backups + "/20240102-030405-COM1-2.mrl");
    CPlanDocument plan;
    plan.StartUpOptions();
    CDocumentTable table(plan);
    table.SetCellText(1, kColumnFrequency, "27.1850");
    const BackupResult saved = SaveBackup(backups, plan, 1704164645, 1);
    ASSERT_TRUE(saved.Ok()) << saved.problem;
    EXPECT_EQ(saved.path, backups + "/20240102-030405-COM1-3.mrl");
    std::ifstream secret(dir / "secret");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(secret), {}), "x");
    EXPECT_FALSE(fs::exists(dir / "gone"));
    EXPECT_EQ(Names(backups).size(), 3u);

    CPlanDocument opened;
    CDocumentTable openedTable(opened);
    ASSERT_TRUE(OpenPlanFile(saved.path, opened).Ok());
    EXPECT_EQ(openedTable.CellText(1, kColumnFrequency), "27.1850");
}

// A backup folder that is not the user's alone is refused before anything is written in it;
// the read that asked for the backup still succeeds (its callers only report this).
TEST(Backups, AFolderOthersMayWriteToOrOfAnotherUserIsRefused) {
    // Each mode gives group or others write permission, with or without the sticky bit, and each
    // is refused with nothing written. MakeBackupFolder refuses an existing 0777 folder the same
    // way.
    FixedZone utc;
    TempDir dir;
    CPlanDocument plan;
    plan.StartUpOptions();
    for (const mode_t mode : {0777, 0770, 0703, 01777}) {
        SCOPED_TRACE(mode);
        const std::string folder = dir / ("open" + std::to_string(mode));
        ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
        ASSERT_EQ(::chmod(folder.c_str(), mode), 0);
        const BackupResult refused = SaveBackup(folder, plan, 1704164645, 1);
        EXPECT_EQ(BackupFailure(refused.problem),
                  "Backup not saved: " + folder + " is writable by other users");
        EXPECT_TRUE(Names(folder).empty());
    }

    // The same through the folder the environment names.
    const std::string backups = dir / "data/merlin/backups";
    ASSERT_TRUE(MakeBackupFolder(FindBackupHome((dir / "data").c_str(), nullptr)).problem.empty());
    ASSERT_EQ(::chmod(backups.c_str(), 0777), 0);
    EXPECT_EQ(MakeBackupFolder(FindBackupHome((dir / "data").c_str(), nullptr)).problem,
              backups + " is writable by other users");

    // As an ordinary user: another user's folder (the root folder is root's), and a folder of
    // one's own, which works until others may write to it.
    GiveToUnprivileged(dir.Path());
    // As the unprivileged user, the root folder is another user's. An own 0700 folder takes one
    // backup, but after chmod 0777 a second save is refused, leaving one file.
    RunUnprivileged(dir.Path(), [&] {
        EXPECT_EQ(SaveBackup("/", plan, 1704164645, 1).problem, "/ belongs to another user");
        const std::string own = dir / "own";
        ASSERT_EQ(::mkdir(own.c_str(), 0700), 0);
        EXPECT_TRUE(SaveBackup(own, plan, 1704164645, 1).Ok());
        ASSERT_EQ(::chmod(own.c_str(), 0777), 0);
        EXPECT_EQ(SaveBackup(own, plan, 1704164646, 1).problem,
                  own + " is writable by other users");
        EXPECT_EQ(Names(own).size(), 1u);
    });
    // chown to another user needs root, so this case runs only with effective uid 0.
    if (::geteuid() == 0) {
        const std::string theirs = dir / "theirs";
        ASSERT_EQ(::mkdir(theirs.c_str(), 0700), 0);
        const UnprivilegedUser nobody;
        ASSERT_EQ(::chown(theirs.c_str(), nobody.uid, nobody.gid), 0);
        EXPECT_EQ(SaveBackup(theirs, plan, 1704164645, 1).problem,
                  theirs + " belongs to another user");
        EXPECT_TRUE(Names(theirs).empty());
    }
}
