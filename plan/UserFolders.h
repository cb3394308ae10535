// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's folders as the program keeps its files under them: the home, and the folders a
// configuration or data home may be made in. The parts that ask the system are the platform's
// (posix/, win32/); on Windows the folders are the user's own by the system's design, and
// nothing checks who owns them.

#include "plan/RegularFile.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace merlin {

// HOME, else the home of the password entry; empty when there is neither. Safe on any thread:
// exchanges on several threads may look at the same time.
std::string HomeFolder();

// A folder is there at the path (a link to one counts).
bool IsFolder(const std::string& path);

// The path of `name` in `folder`, joined with the system's separator.
std::string PathIn(const std::string& folder, const std::string& name);

// Where the path's last part (the name without its folders) starts: after the last separator
// (on Windows '\\' and '/', or a drive's ':').
std::size_t NameStart(std::string_view path);

// The folder that holds the path's last part: "/" for "/a", empty for a path without a slash.
std::string ParentOf(const std::string& path);

// The path without trailing slashes ("/" stays "/").
std::string WithoutTrailingSlash(std::string path);

// The folder that must already exist for a missing user folder (a data or configuration home)
// to be made: the home when the folder lies inside it, else the folder's parent. Nothing is made
// in the root folder: where the parent is the root (a home of "/" included), the folder itself
// must exist. Both paths absolute and without trailing slashes; empty when `folder` is.
std::string CreationBase(const std::string& folder, const std::string& home);

// Makes each missing folder from `base` (which must exist) down to `folder`, private to the user
// (mode 0700; on Windows the folder's own permissions). Empty when `folder` is there, else why not
// ("… does not exist", "… is not a folder", or the path that failed and the system's reason).
std::string MakeFolders(const std::string& base, const std::string& folder);

// A folder opened for files of the user's own to be made in it, known to be the user's alone:
// owned by the user and writable by nobody else, so that no other user can plant a link or a
// file in it or take a name away. Either fd is open, or error (the errno of the open) or problem
// (why the folder is not trusted, such as "… is writable by other users") says why not. On
// Windows only the open is checked.
struct OwnFolder {
    UniqueFd fd;
    int error = 0;
    std::string problem;
};
OwnFolder OpenOwnFolder(const std::string& path);

} // namespace merlin
