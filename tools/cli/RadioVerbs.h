#pragma once
// The radio verbs of merlin-cli: the window's transfer commands on a headless form. Each returns
// the process's exit status.

#include <optional>
#include <string>

namespace merlin {

// Without force, a file already at path is refused before the radio is read, and again at the
// save in case it appeared meanwhile.
int RunRead(const std::string& path, std::optional<int> port, bool force);
int RunWrite(const std::string& path, std::optional<int> port);
int RunSearch();

} // namespace merlin
