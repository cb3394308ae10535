// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The copy of every plan read from a radio, kept in $XDG_DATA_HOME/merlin/backups (else
// ~/.local/share/merlin/backups) as YYYYMMDD-HHMMSS-COMn.mrl, local time (-2, -3, ... added
// after COMn when the name is taken). A radio read just before it is written is kept the same
// way, its name ending in -before-write.mrl, or -before-restore.mrl when a backup is written back.
// The newest kBackupsKept files of all kinds together stay, and nothing else in the folder is
// touched but what a killed backup left. On Windows the folder is %LOCALAPPDATA%\merlin\backups
// (plan/win32/Backups.cpp); FindBackupHome is Linux's.

#include "plan/PlanDocument.h"

#include <cstddef>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace merlin {

inline constexpr std::size_t kBackupsKept = 200;

// Where the backups belong, from the values of XDG_DATA_HOME and HOME (either may be null), and
// the folder that must already exist for it to be made (CreationBase: the home, for a data home
// inside it; else the data home's parent). A relative XDG_DATA_HOME counts as unset. Empty when
// there is no home.
struct BackupHome {
    std::string folder;
    std::string base;
};
BackupHome FindBackupHome(const char* xdgDataHome, const char* home);
// Where the backups belong for this process's environment, made or not (the platform's).
BackupHome FindBackupHome();

// The folder for this process's environment (the password entry's home when HOME is unset),
// made when missing if its base exists. Empty, with the reason, when there is none to use, or
// when it belongs to another user or others may write to it.
struct BackupFolder {
    std::string path;
    std::string problem;
};
BackupFolder MakeBackupFolder();
BackupFolder MakeBackupFolder(const BackupHome& home);

// What a backup was taken for: a read, or the radio as it was before a write or a restore.
enum class BackupKind { Read, BeforeWrite, BeforeRestore };
// "read", "before write", "before restore".
std::string_view BackupKindText(BackupKind kind);

// The name of a backup; `attempt` k > 0 is the (k+1)th name tried when the ones before were
// taken: YYYYMMDD-HHMMSS-COMn-(k+1)[-before-write].mrl.
std::string BackupName(const std::tm& localTime, int comNumber, int attempt = 0,
                       BackupKind kind = BackupKind::Read);
bool IsBackupName(std::string_view name);

// What a backup's name says: its time as YYYYMMDD-HHMMSS, its port, the number a taken name
// added (1 for none) and its kind.
struct BackupNameParts {
    std::string stamp;
    int comNumber = 0;
    int number = 1;
    BackupKind kind = BackupKind::Read;
};
std::optional<BackupNameParts> ParseBackupName(std::string_view name);

// The backups in a folder (regular files with a backup's name), newest first; only those of
// one port when a COM number is given.
struct BackupEntry {
    std::string path;
    std::string name;
    BackupNameParts parts;
    // When it was written, in nanoseconds: of two backups named in the same second, the later.
    long long written = 0;
};
std::vector<BackupEntry> ListBackups(const std::string& folder,
                                     std::optional<int> comNumber = std::nullopt);

// Removes the oldest files of the backup pattern beyond the newest `keep` (a name's time, then
// the number a taken name added, say which are newest); other entries stay, except temporary
// copies of backups that a killed save left more than a day ago. `spare`, a backup just saved,
// stays and counts as one of them, whatever its name says of its time: a clock set back must not
// lose it.
void PruneBackups(const std::string& folder, std::size_t keep = kBackupsKept,
                  std::string_view spare = {});

// Saves the plan read as Save would save it, into the folder, named after the local time of
// `when` and the port (COM number), then prunes. The folder must be the user's alone
// (OpenOwnFolder). The backup is always a new file: it follows no link and replaces nothing, and
// takes the next free name when its own is taken. The document itself is left as it is. The
// saved path, or why nothing was saved.
struct BackupResult {
    std::string path;
    std::string problem;
    bool Ok() const { return problem.empty(); }
};
BackupResult SaveBackup(const std::string& folder, const CPlanDocument& doc, std::time_t when,
                        int comNumber, BackupKind kind = BackupKind::Read);

// A backup in the folder of this process's environment, then SaveBackup.
BackupResult BackUpRadio(const CPlanDocument& doc, int comNumber, BackupKind kind,
                         std::time_t when = std::time(nullptr));
// The backup of a successful read.
inline BackupResult BackUpRead(const CPlanDocument& doc, int comNumber,
                               std::time_t when = std::time(nullptr)) {
    return BackUpRadio(doc, comNumber, BackupKind::Read, when);
}

// The line to show for a backup that failed.
std::string BackupFailure(const std::string& problem);

} // namespace merlin
