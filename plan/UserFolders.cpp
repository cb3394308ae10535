// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/UserFolders.h"

namespace merlin {

// Trailing slashes are skipped before the last slash is found: "/a/b/" gives "/a", "/a" gives "/",
// and both "a" and "/" give empty.
std::string ParentOf(const std::string& path) {
    const auto end = path.find_last_not_of('/');
    const auto slash = end == std::string::npos ? std::string::npos : path.rfind('/', end);
    return slash == std::string::npos ? std::string() : slash == 0 ? "/" : path.substr(0, slash);
}

std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

std::string CreationBase(const std::string& folder, const std::string& home) {
    if (folder.empty() || folder == "/")
        return {};
    // The character after the home must be a slash or the end, so "/home/uu" is not inside
    // "/home/u".
    if (home.size() > 1 && folder.starts_with(home) &&
        (folder.size() == home.size() || folder[home.size()] == '/'))
        return home;
    const std::string parent = ParentOf(folder);
    return parent == "/" || parent.empty() ? folder : parent;
}

} // namespace merlin
