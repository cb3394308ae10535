#pragma once
// The user's folders as the program keeps its files under them: the home, and the folders a
// configuration or data home may be made in.

#include <string>

namespace merlin {

// HOME, else the home of the password entry; empty when there is neither. Safe on any thread:
// exchanges on several threads may look at the same time.
std::string HomeFolder();

// A folder is there at the path (a link to one counts).
bool IsFolder(const std::string& path);

// The folder that holds the path's last part: "/" for "/a", empty for a path without a slash.
std::string ParentOf(const std::string& path);

} // namespace merlin
