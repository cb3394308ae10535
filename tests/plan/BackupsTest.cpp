#include "plan/Backups.h"
#include "plan/ChannelTableLayout.h"
#include "plan/FileCommands.h"
#include "plan/UserFolders.h"
#include "tests/support/TempDir.h"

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
using merlin::test::TempDir;
namespace fs = std::filesystem;

namespace {
std::set<std::string> Names(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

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
    timegm(&t); // normalises the fields
    return BackupName(t, com);
}

// Local time is what names a backup; the tests fix the zone so that the names are known.
struct FixedZone {
    std::string old;
    bool had;
    FixedZone() : had(getenv("TZ") != nullptr) {
        if (had)
            old = getenv("TZ");
        setenv("TZ", "UTC0", 1);
        tzset();
    }
    ~FixedZone() {
        if (had)
            setenv("TZ", old.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
};
} // namespace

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
    };
    for (const auto& c : cases) {
        const BackupHome home = FindBackupHome(c.xdg, c.home);
        EXPECT_EQ(home.folder, c.folder) << (c.xdg ? c.xdg : "(unset)");
        EXPECT_EQ(home.base, c.base) << (c.xdg ? c.xdg : "(unset)");
    }
}

TEST(Backups, TheHomeIsHomeElseThePasswordEntrys) {
    const char* set = getenv("HOME");
    const std::string old = set ? set : "";
    const passwd* pw = getpwuid(getuid());
    ASSERT_NE(pw, nullptr);
    const std::string entry = pw->pw_dir;
    setenv("HOME", "/somewhere/else", 1);
    EXPECT_EQ(HomeFolder(), "/somewhere/else");
    setenv("HOME", "", 1);
    EXPECT_EQ(HomeFolder(), entry);
    unsetenv("HOME");
    EXPECT_EQ(HomeFolder(), entry);
    if (set)
        setenv("HOME", old.c_str(), 1);
}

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
    EXPECT_EQ(inTheWay.problem, dir / "data2/merlin/backups" + ": Not a directory");
}

TEST(Backups, NamesFollowTheirPattern) {
    EXPECT_EQ(NameAt(0, 3), "20240102-030405-COM3.mrl");
    EXPECT_EQ(NameAt(60 * 60 * 24 * 365, 256), "20250101-030405-COM256.mrl");
    for (const char* name :
         {"20240102-030405-COM3.mrl", "00000000-000000-COM1.mrl", "20240102-030405-COM256.mrl"})
        EXPECT_TRUE(IsBackupName(name)) << name;
    for (const char* name :
         {"20240102-030405-COM3.mrl.tmp", "20240102-030405-COM3.MRL", "20240102-030405-COM.mrl",
          "20240102-030405-COM1234.mrl", "2024010-2030405-COM3.mrl", "20240102-03040a-COM3.mrl",
          "x20240102-030405-COM3.mrl", "20240102-030405-com3.mrl", "plan.mrl", ""})
        EXPECT_FALSE(IsBackupName(name)) << name;
}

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
    fs::create_symlink(dir / NameAt(0, 1), dir / others[4]);

    PruneBackups(dir.Path());
    EXPECT_EQ(Names(dir.Path()), kept);
    PruneBackups(dir.Path(), 200);
    EXPECT_EQ(Names(dir.Path()), kept);
}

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
    const BackupResult failed = SaveBackup(dir / "file", CPlanDocument(), 1704164645, 1);
    EXPECT_FALSE(failed.Ok());
    EXPECT_EQ(failed.problem,
              dir / "file/20240102-030405-COM1.mrl: Can't make file. (Not a directory)");
    EXPECT_EQ(BackupFailure(failed.problem), "Backup not saved: " + failed.problem);
}
