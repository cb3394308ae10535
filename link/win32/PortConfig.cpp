// SPDX-License-Identifier: GPL-3.0-or-later
// Where the configuration file is on Windows: %APPDATA%\merlin\Merlin.CFG. The file's own place,
// C:\Merlin.CFG, needs an administrator's rights on current Windows.

#include "link/PortConfig.h"

#include "plan/UserFolders.h"
#include "plan/win32/SystemText.h"

namespace merlin {

PortConfigPlace FindPortConfig() {
    const auto roaming = win32::EnvironmentValue(L"APPDATA");
    if (!roaming)
        return {{}, "there is no application data folder (APPDATA) to keep it in"};
    const std::string folder = PathIn(*roaming, "merlin");
    if (std::string problem = MakeFolders(*roaming, folder); !problem.empty())
        return {{}, std::move(problem)};
    return {PathIn(folder, "Merlin.CFG"), {}};
}

} // namespace merlin
