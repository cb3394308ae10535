#pragma once
// The radio verbs of merlin-cli: the window's transfer commands on a headless form. Each returns
// the process's exit status.

#include <optional>
#include <string>

namespace merlin {

// Without force, a file already at path is refused before the radio is read, and again at the
// save in case it appeared meanwhile.
int RunRead(const std::string& path, std::optional<int> port, bool force);
// The status of a verify whose radio and file differ.
inline constexpr int kExitDiffers = 2;

// With verify, the radio is read back after the write and compared with the file.
int RunWrite(const std::string& path, std::optional<int> port, bool verify = false);
// Reads the radio (without a backup) and prints one line per difference from the file.
int RunVerify(const std::string& path, std::optional<int> port);
int RunSearch();

} // namespace merlin
