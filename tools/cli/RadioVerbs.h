#pragma once
// The radio verbs of merlin-cli: the window's transfer commands on a headless form. Each returns
// the process's exit status.

#include <optional>
#include <string>

namespace merlin {

int RunRead(const std::string& path, std::optional<int> port);
int RunWrite(const std::string& path, std::optional<int> port);
int RunSearch();

} // namespace merlin
