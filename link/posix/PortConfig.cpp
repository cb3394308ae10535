// SPDX-License-Identifier: GPL-3.0-or-later
// Where the configuration file is on Linux: under the XDG configuration home.

#include "link/PortConfig.h"

#include "plan/UserFolders.h"

#include <cstdlib>

namespace merlin {

ConfigHome FindConfigHome(const char* xdgConfigHome, const char* home) {
    const std::string homeFolder = WithoutTrailingSlash(home ? home : "");
    std::string path;
    // XDG_CONFIG_HOME counts only when it is an absolute path; otherwise home/.config is used, and
    // a home of "/" gives "/.config" rather than "//.config". With neither, the path stays empty.
    if (xdgConfigHome && *xdgConfigHome == '/')
        path = WithoutTrailingSlash(xdgConfigHome);
    else if (!homeFolder.empty())
        path = (homeFolder == "/" ? "" : homeFolder) + "/.config";
    return {path, CreationBase(path, homeFolder)};
}

PortConfigPlace FindPortConfig() {
    const std::string homeFolder = HomeFolder();
    const ConfigHome home = FindConfigHome(std::getenv("XDG_CONFIG_HOME"), homeFolder.c_str());
    // An empty path means no home folder was found, so nothing is created.
    if (home.path.empty())
        return {{}, "there is no home folder to keep it in"};
    const std::string folder = home.path + "/merlin";
    if (std::string problem = MakeFolders(home.base, folder); !problem.empty())
        return {{}, std::move(problem)};
    return {folder + "/Merlin.CFG", {}};
}

} // namespace merlin
