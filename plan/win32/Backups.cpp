// Where the backups are on Windows: %LOCALAPPDATA%\merlin\backups, beside the machine's other
// per-user data that does not roam with the profile.

#include "plan/Backups.h"

#include "plan/UserFolders.h"
#include "plan/win32/SystemText.h"

namespace merlin {

BackupFolder MakeBackupFolder() {
    const auto local = win32::EnvironmentValue(L"LOCALAPPDATA");
    if (!local)
        return {{}, "there is no local application data folder (LOCALAPPDATA) to keep it in"};
    return MakeBackupFolder({PathIn(PathIn(*local, "merlin"), "backups"), *local});
}

} // namespace merlin
