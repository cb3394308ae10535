// SPDX-License-Identifier: GPL-3.0-or-later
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

// How a write goes: the radio backed up first unless told not to, read back and compared with
// the file after the write with verify, and written again up to `retries` more times after a
// failure or a difference (which reads back too).
struct WriteVerbOptions {
    bool verify = false;
    bool backup = true;
    int retries = 0;
};

// 0 when the radio was written (and, read back, matches), 2 when the last read back still
// differs, 1 otherwise.
int RunWrite(const std::string& path, std::optional<int> port,
             const WriteVerbOptions& options = {});
// Writes a backup back to the radio: the one named, else the newest of the port taken by a read or
// before a write (never one a restore took). The radio's plan is backed up first, as
// ...-before-restore.mrl, unless options say not to. Exit status as RunWrite's.
int RunRestore(const std::optional<std::string>& backup, std::optional<int> port,
               const WriteVerbOptions& options);
// Reads the radio (without a backup) and prints one line per difference from the file.
// With json, one document on standard output instead (nothing there when the radio was not read).
int RunVerify(const std::string& path, std::optional<int> port, bool json = false);
int RunSearch();
int RunPorts(bool json = false);

// Several radios at once: one exchange per port, side by side, and one result line per port on
// standard output. The read saves each radio's plan as COMn.mrl in the folder, each file checked
// before anything is read as a single read checks its file. 0 only when every port completed.
int RunReadEach(const std::string& folder, const std::vector<int>& ports, bool force);
int RunWriteEach(const std::string& path, const std::vector<int>& ports,
                 const WriteVerbOptions& options);

} // namespace merlin
