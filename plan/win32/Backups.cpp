// SPDX-License-Identifier: GPL-3.0-or-later
// Where the backups are on Windows: %LOCALAPPDATA%\merlin\backups, beside the machine's other
// per-user data that does not roam with the profile.

#include "plan/Backups.h"

#include "plan/UserFolders.h"
#include "plan/win32/SystemText.h"

namespace merlin {

BackupHome FindBackupHome() {
    const auto local = win32::EnvironmentValue(L"LOCALAPPDATA");
    if (!local)
        return {};
    return {PathIn(PathIn(*local, "merlin"), "backups"), *local};
}

BackupFolder MakeBackupFolder() {
    const BackupHome home = FindBackupHome();
    if (home.folder.empty())
        return {{}, "there is no local application data folder (LOCALAPPDATA) to keep it in"};
    return MakeBackupFolder(home);
}

} // namespace merlin
