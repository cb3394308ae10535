// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows parts of the core, on the system's own calls: files replaced whole with the bytes
// the layout does not write kept, names outside ASCII, devices refused, the configuration and
// backup folders of the user's profile, the COM names and the system's errors as the user reads
// them.

#include "link/EndSignals.h"
#include "link/PortConfig.h"
#include "link/SerialLink.h"
#include "link/SerialPorts.h"
#include "plan/Backups.h"
#include "plan/FileCommands.h"
#include "plan/KSDataMng.h"
#include "plan/RegularFile.h"
#include "plan/UserFolders.h"
#include "plan/win32/SystemText.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <windows.h>

using namespace merlin;
namespace fs = std::filesystem;

namespace {

// UTF-8 names as the core takes them, and the same file as the C++ library reaches it.
fs::path Native(const std::string& utf8) {
    // Converts the UTF-8 text with win32::Wide and takes its value, so a string Wide cannot
    // convert throws std::bad_optional_access here instead of reaching the file system.
    return fs::path(win32::Wide(utf8).value());
}

// Reads the whole file as raw bytes; if the file cannot be opened, the stream iterator starts at
// its end and the result is an empty vector.
std::vector<std::uint8_t> Bytes(const std::string& path) {
    std::ifstream in(Native(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Creates or truncates the file and writes the bytes in binary mode, so no newline is translated;
// a failed write is not reported, so a test that depends on it reads the file back.
void Put(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(Native(path), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// The fixed seed gives the same n bytes on every call and every run, so a test can compare a file
// against its own copy and a failure repeats; each byte is the low 8 bits of one 32-bit draw.
std::vector<std::uint8_t> Noise(std::size_t n) {
    std::mt19937 random(7);
    std::vector<std::uint8_t> bytes(n);
    for (auto& b : bytes)
        b = static_cast<std::uint8_t>(random());
    return bytes;
}

// Lists only the folder's own entries, converted back to UTF-8 and sorted, so comparisons do not
// depend on the system's listing order; a missing folder throws from directory_iterator.
std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Native(folder)))
        names.push_back(win32::Narrow(entry.path().filename().wstring()));
    std::sort(names.begin(), names.end());
    return names;
}

// Each test gets a fresh folder with a non-ASCII name under the TEMP that the test main set up, so
// every path the core takes also crosses the UTF-8 to UTF-16 conversion.
class WindowsFiles : public ::testing::Test {
protected:
    WindowsFiles() {
        folder = win32::EnvironmentValue(L"TEMP").value() + "\\files-\u00e9t\u00e9";
        // Removing first clears anything left by an earlier run whose destructor did not run.
        fs::remove_all(Native(folder));
        fs::create_directories(Native(folder));
    }
    ~WindowsFiles() override {
        // The error_code form keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        fs::remove_all(Native(folder), ec);
    }
    // Saves a default plan, so the tests look at the file and the path handling, not at plan
    // contents.
    DataFileResult Save(const std::string& path) {
        CPlanDocument plan;
        return SavePlanFile(path, plan);
    }
    std::string folder;
};

} // namespace

TEST_F(WindowsFiles, SaveReplacesAFileWholeAndKeepsWhatTheLayoutDoesNotWrite) {
    const std::string path = PathIn(folder, "plan.mrl");
    const auto old = Noise(3000);
    // The old file is longer than the layout, so the test can see that bytes past the layout's end
    // survive the save.
    Put(path, old);
    ASSERT_TRUE(Save(path).Ok());
    const auto now = Bytes(path);
    // The size stays the old file's 3000, not the layout's: the save keeps the file's own length
    // and replaces bytes within it.
    ASSERT_EQ(now.size(), 3000u);
    namespace L = DataFileLayout;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(now.data()), L::kBannerText.size()),
              L::kBannerText);
    // Bytes 48..127 and everything after the 2048 the layout has stay the old file's.
    EXPECT_TRUE(std::equal(old.begin() + 48, old.begin() + 128, now.begin() + 48));
    EXPECT_TRUE(std::equal(old.begin() + 2048, old.end(), now.begin() + 2048));
    // kEndMark indexes a single byte that the layout sets.
    EXPECT_EQ(now[L::kEndMark], L::kEndMarkValue);
    // Only plan.mrl remains: whatever the save wrote before replacing the file is gone.
    EXPECT_EQ(Entries(folder), std::vector<std::string>{"plan.mrl"}) << "a copy was left behind";
}

TEST_F(WindowsFiles, SaveMakesANewFileOfTheLayoutAlone) {
    const std::string path = PathIn(folder, "new.mrl");
    ASSERT_TRUE(Save(path).Ok());
    // With no old file, the result is exactly the layout's size and reads back without error.
    EXPECT_EQ(Bytes(path).size(), DataFileLayout::kFileSize);
    CPlanDocument plan;
    EXPECT_TRUE(ReadDataFile(path, plan).Ok());
}

TEST_F(WindowsFiles, NamesOutsideAsciiReachTheSystemWhole) {
    // Latin, CJK and Cyrillic letters and a space, so a name that passed through a local code page
    // would show up as a missing or renamed file.
    const std::string name = "Pl\u00e4ne \u65e5\u672c \u0416.mrl";
    const std::string path = PathIn(folder, name);
    ASSERT_TRUE(Save(path).Ok());
    EXPECT_TRUE(fs::exists(Native(path)));
    // The name comes back byte for byte in UTF-8.
    EXPECT_EQ(FileNameOf(path), name);
    CPlanDocument plan;
    EXPECT_TRUE(ReadDataFile(path, plan).Ok());
    EXPECT_EQ(KindOfEntry(path), EntryKind::Regular);
}

TEST_F(WindowsFiles, DevicesAndFoldersAreRefusedUntouched) {
    // Reserved device names in either case, and the device namespace form, must be classed as
    // Other and refused by both read and save.
    for (const std::string device : {"NUL", "COM1", "con", "\\\\.\\COM1"}) {
        SCOPED_TRACE(device);
        CPlanDocument plan;
        EXPECT_EQ(ReadDataFile(device, plan).error, kNotRegularFile);
        EXPECT_EQ(Save(device).error, kNotRegularFile);
        EXPECT_EQ(KindOfEntry(device), EntryKind::Other);
    }
    // A folder is refused with EISDIR rather than kNotRegularFile, so a caller can tell the two
    // apart.
    EXPECT_EQ(Save(folder).error, EISDIR);
    EXPECT_EQ(KindOfEntry(folder), EntryKind::Folder);
    // A path that does not exist is None, not an error.
    EXPECT_EQ(KindOfEntry(PathIn(folder, "none.mrl")), EntryKind::None);
}

TEST_F(WindowsFiles, AReadOnlyFileIsRefusedAndKept) {
    const std::string path = PathIn(folder, "locked.mrl");
    const auto old = Noise(100);
    Put(path, old);
    SetFileAttributesW(Native(path).c_str(), FILE_ATTRIBUTE_READONLY);
    // Probes whether this user can still open the file for writing; if so, the refusal under test
    // cannot happen, and the attribute is cleared before skipping so the fixture can delete the
    // file.
    const HANDLE writable =
        CreateFileW(Native(path).c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (writable != INVALID_HANDLE_VALUE) {
        CloseHandle(writable);
        SetFileAttributesW(Native(path).c_str(), FILE_ATTRIBUTE_NORMAL);
        GTEST_SKIP() << "the system lets this user write a read-only file (Wine run as root)";
    }
    const DataFileResult r = Save(path);
    // Cleared before the checks, so the file stays removable by the fixture whatever they find.
    SetFileAttributesW(Native(path).c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(r.status, DataFileStatus::CantMake);
    // The diagnostic uses the name it is given and adds the system's reason in parentheses.
    EXPECT_EQ(r.Diagnostic("locked.mrl"), "Can't make file. (Permission denied)");
    EXPECT_EQ(Bytes(path), old);
}

TEST_F(WindowsFiles, ANewFileInAFolderTakesTheNextFreeNameAndReplacesNothing) {
    const OpenedFile dir = OpenFolder(folder);
    ASSERT_TRUE(dir.fd);
    // b0 is taken, so the first free name the namer offers is b1.
    Put(PathIn(folder, "b0"), {1});
    const std::uint8_t data[] = {7, 8, 9};
    // One patch: the three bytes at offset 0.
    const FilePatch patch[] = {{0, data}};
    const NewFileResult made = WriteNewFileIn(
        dir.fd.get(), [](int k) { return "b" + std::to_string(k); }, 5, patch);
    ASSERT_TRUE(made.result.Ok());
    EXPECT_EQ(made.name, "b1");
    EXPECT_EQ(Bytes(PathIn(folder, "b0")), std::vector<std::uint8_t>{1});
    EXPECT_EQ(Bytes(PathIn(folder, "b1")), (std::vector<std::uint8_t>{7, 8, 9}));
    // With a limit of 2, b0 and b1 are both taken, so the call fails with EEXIST instead of
    // overwriting either of them.
    const NewFileResult full = WriteNewFileIn(
        dir.fd.get(), [](int k) { return "b" + std::to_string(k); }, 2, patch);
    EXPECT_EQ(full.result.error, EEXIST);
    // The failed call leaves no new entry behind.
    EXPECT_EQ(Entries(folder), (std::vector<std::string>{"b0", "b1"}));
}

TEST_F(WindowsFiles, StaleCopiesOfKilledSavesGoAndFreshOnesStay) {
    const std::string stale = ".plan.mrl.Ab12Cd34", fresh = ".plan.mrl.Zz99Yy88";
    Put(PathIn(folder, stale), {1});
    Put(PathIn(folder, fresh), {2});
    Put(PathIn(folder, ".other.txt.Ab12Cd34"), {3});
    // Forty-eight hours back makes these two copies old; the fresh copy keeps the current time.
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(48);
    fs::last_write_time(Native(PathIn(folder, stale)), old);
    fs::last_write_time(Native(PathIn(folder, ".other.txt.Ab12Cd34")), old);
    // Saving plan.mrl is expected to remove the old copy of plan.mrl but neither the equally old
    // copy named for another file nor the recent copy of plan.mrl.
    ASSERT_TRUE(Save(PathIn(folder, "plan.mrl")).Ok());
    EXPECT_EQ(Entries(folder),
              (std::vector<std::string>{".other.txt.Ab12Cd34", fresh, "plan.mrl"}));
}

TEST(WindowsPaths, JoinAndSplitWithEitherSeparator) {
    EXPECT_EQ(PathIn("C:\\a", "b.mrl"), "C:\\a\\b.mrl");
    EXPECT_EQ(PathIn("C:\\a\\", "b.mrl"), "C:\\a\\b.mrl");
    // A bare drive stays drive-relative: no separator is added after the colon.
    EXPECT_EQ(PathIn("C:", "b.mrl"), "C:b.mrl");
    // An empty folder gives the bare name.
    EXPECT_EQ(PathIn("", "b.mrl"), "b.mrl");
    // The name is expected after the last backslash, slash or drive colon, UNC paths included.
    for (const auto& [path, name] :
         std::vector<std::pair<std::string, std::string>>{{"C:\\a\\b.mrl", "b.mrl"},
                                                          {"C:/a/b.mrl", "b.mrl"},
                                                          {"C:b.mrl", "b.mrl"},
                                                          {"b.mrl", "b.mrl"},
                                                          {"\\\\host\\share\\c.mrl", "c.mrl"}})
        EXPECT_EQ(FileNameOf(path), name) << path;
}

TEST(WindowsFolders, TheConfigurationAndTheBackupsLiveInTheProfile) {
    const std::string roaming = win32::EnvironmentValue(L"APPDATA").value();
    const std::string local = win32::EnvironmentValue(L"LOCALAPPDATA").value();
    const PortConfigPlace config = FindPortConfig();
    // APPDATA points into the profile the test main made, so the configuration path and its folder
    // land there.
    EXPECT_EQ(config.path, roaming + "\\merlin\\Merlin.CFG");
    EXPECT_TRUE(IsFolder(roaming + "\\merlin"));

    const CPlanDocument plan;
    const std::time_t when = 1700000000;
    // The same plan, arguments and time twice, so the second backup must take a name different
    // from the first.
    const BackupResult first = BackUpRead(plan, 3, when);
    const BackupResult second = BackUpRead(plan, 3, when);
    ASSERT_TRUE(first.Ok()) << first.problem;
    ASSERT_TRUE(second.Ok()) << second.problem;
    const std::string backups = local + "\\merlin\\backups";
    // ParentOf is applied on both sides, so separator style and a trailing separator do not
    // matter.
    EXPECT_EQ(ParentOf(first.path), ParentOf(backups + "\\x")) << first.path;
    EXPECT_TRUE(IsBackupName(first.path.substr(NameStart(first.path))));
    EXPECT_TRUE(second.path.ends_with("-COM3-2.mrl")) << second.path;
    // Keeping 1 leaves only the second, newer backup.
    PruneBackups(backups, 1);
    EXPECT_EQ(Entries(backups),
              std::vector<std::string>{second.path.substr(NameStart(second.path))});
}

TEST_F(WindowsFiles, TheBackupListIsNewestFirstBySecondThenByWriteTime) {
    // Three named in the same second: their last-write times, 100 ms apart, order them.
    const std::vector<std::string> names = {
        "20240102-030405-COM1.mrl", "20240102-030406-COM1-before-write.mrl",
        "20240102-030406-COM2-before-write.mrl", "20240102-030406-COM1-before-restore.mrl"};
    // The C++ library sets whole seconds here; the system's own call sets the ticks.
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string path = PathIn(folder, names[i]);
        Put(path, {1});
        ULARGE_INTEGER ticks{};
        ticks.LowPart = now.dwLowDateTime;
        ticks.HighPart = now.dwHighDateTime;
        // FILETIME counts 100 ns ticks, so 1,000,000 ticks are 100 ms; file i is set (4 - i) × 100
        // ms before now, so names[0] is 400 ms back and names[3] 100 ms back, the newest.
        ticks.QuadPart -= 1000000ULL * (names.size() - i); // 100 ms apart
        const FILETIME written{ticks.LowPart, ticks.HighPart};
        // FILE_WRITE_ATTRIBUTES is enough for SetFileTime; only the last-write time is passed, and
        // the creation and access times are left as they are.
        const HANDLE h = CreateFileW(win32::Wide(path).value().c_str(), FILE_WRITE_ATTRIBUTES, 0,
                                     nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(h, INVALID_HANDLE_VALUE);
        EXPECT_TRUE(SetFileTime(h, nullptr, nullptr, &written));
        CloseHandle(h);
    }
    // A file that does not have a backup name and a folder that does are both expected to be left
    // out of the list.
    Put(PathIn(folder, "notes.txt"), {1});
    fs::create_directory(Native(PathIn(folder, "20240102-030407-COM1.mrl")));
    std::vector<std::string> all, one;
    for (const BackupEntry& entry : ListBackups(folder))
        all.push_back(entry.name);
    // The second argument is expected to keep only the COM1 entries here, in the same newest-first
    // order.
    for (const BackupEntry& entry : ListBackups(folder, 1)) {
        one.push_back(entry.name);
        EXPECT_EQ(entry.path, PathIn(folder, entry.name));
    }
    // The three from second 030406 come first, ordered by write time from names[3] to names[1];
    // names[0], from the earlier second 030405, is last.
    EXPECT_EQ(all, (std::vector<std::string>{names[3], names[2], names[1], names[0]}));
    EXPECT_EQ(one, (std::vector<std::string>{names[3], names[1], names[0]}));
    // A missing folder gives an empty list rather than an error.
    EXPECT_TRUE(ListBackups(PathIn(folder, "missing")).empty());
}

TEST(WindowsFolders, AMissingProfileFolderIsSaidSo) {
    const std::string saved = win32::EnvironmentValue(L"LOCALAPPDATA").value();
    // On the C runtime, _putenv_s with an empty value removes the variable, so MakeBackupFolder
    // finds no LOCALAPPDATA.
    _wputenv_s(L"LOCALAPPDATA", L"");
    const BackupFolder none = MakeBackupFolder();
    // Restored before the checks, so that later tests still have the variable.
    _wputenv_s(L"LOCALAPPDATA", win32::Wide(saved).value().c_str());
    EXPECT_TRUE(none.path.empty());
    EXPECT_NE(none.problem.find("LOCALAPPDATA"), std::string::npos) << none.problem;
}

TEST(WindowsPorts, IndexIIsComIPlusOne) {
    EXPECT_EQ(PortDevicePath(0), "\\\\.\\COM1");
    EXPECT_EQ(PortDevicePath(2), "\\\\.\\COM3");
    EXPECT_EQ(PortDevicePath(255), "\\\\.\\COM256");
    // Indexes 0 to 255 map to COM1 to COM256; anything outside that range gives nullopt.
    EXPECT_EQ(PortDevicePath(256), std::nullopt);
    EXPECT_EQ(PortDevicePath(-1), std::nullopt);
}

TEST(WindowsPorts, APortThatIsNotThereOrNoPortIsRefusedWithTheSystemsReason) {
    CSerialLink link;
    // A COM number with no device behind it is expected to fail with ENOENT, and the error text is
    // expected to name the path.
    EXPECT_FALSE(link.Open("\\\\.\\COM200", 9600));
    EXPECT_FALSE(link.IsOpen());
    EXPECT_EQ(link.LastError(), ENOENT);
    EXPECT_EQ(link.LastErrorText(), "\\\\.\\COM200: No such file or directory");
    link.Close();

    // A file is no serial line, whatever its name.
    const std::string file = win32::EnvironmentValue(L"TEMP").value() + "\\not-a-port";
    Put(file, {1, 2, 3});
    EXPECT_FALSE(link.Open(file, 9600));
    // An ordinary file opens but is no serial line, so the expected error is ENOTTY and not
    // ENOENT.
    EXPECT_EQ(link.LastError(), ENOTTY);
    // The test expects EINVAL at 4800 whether or not this machine has a COM1.
    EXPECT_FALSE(link.Open("\\\\.\\COM1", 4800));
    EXPECT_EQ(link.LastError(), EINVAL);
}

TEST(WindowsErrors, TheSystemsErrorsReadAsOnLinuxOrInTheSystemsWords) {
    EXPECT_EQ(ErrorText(win32::ErrnoOf(ERROR_FILE_NOT_FOUND)), "No such file or directory");
    EXPECT_EQ(ErrorText(win32::ErrnoOf(ERROR_ACCESS_DENIED)), "Permission denied");
    EXPECT_EQ(ErrorText(win32::ErrnoOf(ERROR_DISK_FULL)), "No space left on device");
    EXPECT_EQ(PortErrorReason(EBUSY), "Device or resource busy (in use by another program)");
    // An error with no POSIX match is expected to map at or below kSystemError and still have
    // text.
    const int kept = win32::ErrnoOf(ERROR_SEM_TIMEOUT);
    EXPECT_LE(kept, win32::kSystemError);
    EXPECT_FALSE(ErrorText(kept).empty());
    // An invalid byte sequence is refused with nullopt rather than being replaced.
    EXPECT_EQ(win32::Wide("\xff\xfe"), std::nullopt);
    // UTF-8 to UTF-16 and back gives the same bytes.
    EXPECT_EQ(win32::Narrow(win32::Wide("\u00e4\u65e5").value()), "\u00e4\u65e5");
}

// Wake ends a wait with 0 and leaves nothing to take. Ctrl+C itself comes through Wine's console
// only to a program that runs in one: scripts/test-windows.sh sends it to merlin-cli.exe.
TEST(WindowsEndSignals, WakeEndsAWaitAndNamesAreTheConsoles) {
    CEndSignals signals;
    ASSERT_TRUE(signals.Ok());
    // On Windows there is no descriptor to poll, so Fd is -1.
    EXPECT_EQ(signals.Fd(), -1);
    EXPECT_EQ(signals.Take(), 0);
    // The wake comes before the wait and is kept, so the Wait that follows returns 0 at once
    // without blocking.
    signals.Wake();
    EXPECT_EQ(signals.Wait(), 0);
    // Neither the wake nor the wait leaves a signal to take.
    EXPECT_EQ(signals.Take(), 0);
    EXPECT_STREQ(CEndSignals::Name(SIGINT), "Ctrl+C");
    EXPECT_STREQ(CEndSignals::Name(SIGTERM), "the console closing");
}
