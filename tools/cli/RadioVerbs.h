#pragma once
// The radio verbs of merlin-cli: the window's transfer commands on a headless form. Each returns
// the process's exit status.

#include <optional>
#include <string>
#include <vector>

namespace merlin {

// Without force, a file already at path is refused before the radio is read, and again at the
// save in case it appeared meanwhile.
int RunRead(const std::string& path, std::optional<int> port, bool force);
// The status of a verify or diff whose two plans differ.
inline constexpr int kExitDiffers = 2;

// With verify, the radio is read back after the write and compared with the file.
int RunWrite(const std::string& path, std::optional<int> port, bool verify = false);
// Reads the radio (without a backup) and prints one line per difference from the file.
// With json, one document on standard output instead (nothing there when the radio was not read).
int RunVerify(const std::string& path, std::optional<int> port, bool json = false);
int RunSearch();
int RunPorts(bool json = false);

// Several radios at once: one exchange per port, side by side, and one result line per port on
// standard output. The read saves each radio's plan as COMn.mrl in the folder, each file checked
// before anything is read as a single read checks its file. 0 only when every port completed.
int RunReadEach(const std::string& folder, const std::vector<int>& ports, bool force);
int RunWriteEach(const std::string& path, const std::vector<int>& ports, bool verify);

} // namespace merlin
