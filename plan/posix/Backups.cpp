// SPDX-License-Identifier: GPL-3.0-or-later
// Where the backups are on Linux: under the XDG data home.

#include "plan/Backups.h"

#include "plan/UserFolders.h"

#include <cstdlib>

namespace merlin {

// XDG_DATA_HOME counts only when absolute; otherwise the home's .local/share is used, and with
// neither the home stays empty. A home of "/" yields "/.local/share", not "//.local/share".
BackupHome FindBackupHome(const char* xdgDataHome, const char* home) {
    const std::string homeFolder = WithoutTrailingSlash(home ? home : "");
    std::string data;
    if (xdgDataHome && *xdgDataHome == '/')
        data = WithoutTrailingSlash(xdgDataHome);
    else if (!homeFolder.empty())
        data = (homeFolder == "/" ? "" : homeFolder) + "/.local/share";
    if (data.empty())
        return {};
    return {(data == "/" ? "" : data) + "/merlin/backups", CreationBase(data, homeFolder)};
}

BackupHome FindBackupHome() {
    const std::string home = HomeFolder();
    return FindBackupHome(std::getenv("XDG_DATA_HOME"), home.c_str());
}

BackupFolder MakeBackupFolder() {
    return MakeBackupFolder(FindBackupHome());
}

} // namespace merlin
