#include "plan/Backups.h"

#include "plan/KSDataMng.h"
#include "plan/RegularFile.h"
#include "plan/UserFolders.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace merlin {

namespace {

bool AllDigits(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

BackupHome FindBackupHome(const char* xdgDataHome, const char* home) {
    if (xdgDataHome && *xdgDataHome == '/')
        return {std::string(xdgDataHome) + "/merlin/backups", ParentOf(xdgDataHome)};
    if (!home || !*home)
        return {};
    return {std::string(home) + "/.local/share/merlin/backups", home};
}

BackupFolder MakeBackupFolder() {
    const std::string home = HomeFolder();
    return MakeBackupFolder(FindBackupHome(std::getenv("XDG_DATA_HOME"), home.c_str()));
}

BackupFolder MakeBackupFolder(const BackupHome& home) {
    if (home.folder.empty())
        return {{}, "there is no home folder to keep it in"};
    if (IsFolder(home.folder))
        return {home.folder, {}};
    if (!IsFolder(home.base)) {
        struct stat st {};
        const bool there = ::stat(home.base.c_str(), &st) == 0;
        return {{}, home.base + (there ? " is not a folder" : " does not exist")};
    }
    // Each missing folder between the base and the backups, private as the data home should be.
    for (std::size_t at = home.base.size() + 1; at <= home.folder.size(); ++at) {
        if (at != home.folder.size() && home.folder[at] != '/')
            continue;
        const std::string step = home.folder.substr(0, at);
        if (::mkdir(step.c_str(), 0700) != 0 && errno != EEXIST)
            return {{}, step + ": " + ErrorText(errno)};
    }
    if (!IsFolder(home.folder))
        return {{}, home.folder + ": " + ErrorText(ENOTDIR)};
    return {home.folder, {}};
}

std::string BackupName(const std::tm& localTime, int comNumber) {
    char stamp[32];
    if (std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &localTime) == 0)
        stamp[0] = '\0';
    return std::string(stamp) + "-COM" + std::to_string(comNumber) + ".mrl";
}

bool IsBackupName(std::string_view name) {
    // YYYYMMDD-HHMMSS-COMn.mrl
    if (name.size() < 24 || !name.ends_with(".mrl"))
        return false;
    const std::string_view com = name.substr(19, name.size() - 19 - 4);
    return AllDigits(name.substr(0, 8)) && name[8] == '-' && AllDigits(name.substr(9, 6)) &&
           name.substr(15, 4) == "-COM" && !com.empty() && com.size() <= 3 && AllDigits(com);
}

void PruneBackups(const std::string& folder, std::size_t keep, std::string_view spare) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    std::vector<std::string> backups;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name == spare && keep > 0) {
            --keep;
            continue;
        }
        struct stat st {};
        if (IsBackupName(name) &&
            ::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(st.st_mode))
            backups.emplace_back(name);
    }
    // The names sort by the time of the read.
    std::sort(backups.begin(), backups.end(), std::greater<>());
    for (std::size_t i = keep; i < backups.size(); ++i)
        (void)::unlinkat(::dirfd(dir), backups[i].c_str(), 0);
    ::closedir(dir);
}

BackupResult SaveBackup(const std::string& folder, const CPlanDocument& doc, std::time_t when,
                        int comNumber) {
    std::tm local{};
    if (!localtime_r(&when, &local))
        return {{}, "the time of the read has no date"};
    const std::string name = BackupName(local, comNumber);
    const std::string path = folder + "/" + name;
    CPlanDocument copy = doc;
    const DataFileResult saved = WriteDataFile(path, copy);
    if (!saved.Ok())
        return {{}, path + ": " + saved.Diagnostic(name)};
    PruneBackups(folder, kBackupsKept, name);
    return {path, {}};
}

BackupResult BackUpRead(const CPlanDocument& doc, int comNumber, std::time_t when) {
    const BackupFolder folder = MakeBackupFolder();
    if (folder.path.empty())
        return {{}, folder.problem};
    return SaveBackup(folder.path, doc, when, comNumber);
}

std::string BackupFailure(const std::string& problem) {
    return "Backup not saved: " + problem;
}

} // namespace merlin
