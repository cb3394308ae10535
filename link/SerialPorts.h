// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which device a port index names. Index i is shown to the user as COM(i + 1).
//
// MERLIN_SERIAL_PORTS, when set, is a colon-separated list of paths: entry i is index i and
// indexes past its end do not exist. Otherwise 0-31 are /dev/ttyUSB0-31, 32-63 /dev/ttyACM0-31
// and 64-255 /dev/ttyS0-191. On Windows index i is \\.\COM(i + 1), and the variable is not read.

#include <optional>
#include <string>
#include <string_view>

namespace merlin {

inline constexpr int kPortIndexCount = 256;

std::optional<std::string> PortDevicePath(int index);

// Why a port did not open, for errno `error`: the system's text, and a hint where the user can
// do something about it; for EBUSY, busyReason (see BusyPortReason) where there is one.
std::string PortErrorReason(int error, std::string_view busyReason = {});

// Linux: why a device refused with EBUSY, as far as the system tells. A process holding the
// device's advisory lock (in the kernel's list of locks: open() refuses a terminal in exclusive
// mode before any lock is tried) is "in use by another program", named with its process number
// where the list shows it; exclusive mode with no lock holder is a program that ended without
// closing the port. lockRefused: the device opened and its lock was refused, so a program holds it
// even where the list does not show it.
std::string BusyPortReason(const std::string& path, bool lockRefused,
                           const std::string& locksFile = "/proc/locks");

// Linux: the process that holds an advisory lock on the file with this device and inode, from the
// text of /proc/locks: its number (0 or less where the kernel shows none), or nothing when the list
// holds no lock on the file. Waiting requests ("->") hold nothing.
std::optional<long> LockHolder(std::string_view locks, unsigned long device, unsigned long inode);

} // namespace merlin
