// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/SerialPorts.h"

#include "plan/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace merlin {

std::optional<std::string> PortDevicePath(int index) {
    if (index < 0)
        return std::nullopt;
    // When MERLIN_SERIAL_PORTS is set, it replaces the device names with a colon-separated list
    // whose index-th entry is the port. For example, "a:b" gives "b" for index 1 and nothing for
    // index 2.
    if (const char* list = std::getenv("MERLIN_SERIAL_PORTS")) {
        std::string_view rest(list);
        for (int i = 0;; ++i) {
            const auto colon = rest.find(':');
            if (i == index)
                return std::string(rest.substr(0, colon));
            if (colon == std::string_view::npos)
                return std::nullopt;
            rest.remove_prefix(colon + 1);
        }
    }
    // Without the list, indexes 0–31 are ttyUSB0–31, 32–63 are ttyACM0–31, and 64 up to
    // kPortIndexCount are ttyS counted from 0; index 33, for instance, is /dev/ttyACM1.
    if (index < 32)
        return "/dev/ttyUSB" + std::to_string(index);
    if (index < 64)
        return "/dev/ttyACM" + std::to_string(index - 32);
    if (index < kPortIndexCount)
        return "/dev/ttyS" + std::to_string(index - 64);
    return std::nullopt;
}

std::string PortErrorReason(int error, std::string_view busyReason) {
    std::string text = ErrorText(error);
    if (error == EACCES || error == EPERM)
        text += " (is the user in the 'dialout' group? Log in again after adding it)";
    else if (error == EBUSY && !busyReason.empty())
        text += " (" + std::string(busyReason) + ")";
    return text;
}

std::optional<long> LockHolder(std::string_view locks, unsigned long device, unsigned long inode) {
    // "1: FLOCK  ADVISORY  WRITE 4242 00:1b:3 0 EOF": the device as hexadecimal major:minor.
    const unsigned long major = ::major(device), minor = ::minor(device);
    std::istringstream lines{std::string(locks)};
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string number, type, kind, mode, file;
        long pid = 0;
        // In the kernel's locks list, a second field of "->" marks a process waiting for a lock
        // rather than holding it, so that line is skipped.
        if (!(fields >> number >> type) || type == "->")
            continue;
        if (!(fields >> kind >> mode >> pid >> file))
            continue;
        unsigned long fileMajor = 0, fileMinor = 0, fileInode = 0;
        char tail = 0;
        // The file field must be exactly major:minor:inode, with major and minor in hexadecimal
        // and the inode in decimal. Any trailing character is read into tail, which makes the
        // count 4, so the line is not taken.
        if (std::sscanf(file.c_str(), "%lx:%lx:%lu%c", &fileMajor, &fileMinor, &fileInode, &tail) ==
                3 &&
            fileMajor == major && fileMinor == minor && fileInode == inode)
            return pid;
    }
    return std::nullopt;
}

std::string BusyPortReason(const std::string& path, bool lockRefused,
                           const std::string& locksFile) {
    constexpr std::string_view kInUse = "in use by another program";
    struct stat st {};
    std::optional<long> holder;
    if (::stat(path.c_str(), &st) == 0) {
        std::ifstream in(locksFile);
        const std::string locks{std::istreambuf_iterator<char>(in), {}};
        holder = LockHolder(locks, st.st_dev, st.st_ino);
    }
    // When the port cannot be stat'ed or no lock matches it, the wording depends on how the open
    // failed: a refused flock means another program holds the port, and otherwise the port was
    // left in exclusive mode.
    if (!holder)
        return std::string(lockRefused ? kInUse
                                       : "left in exclusive use by a program that ended without "
                                         "closing it; unplug the adapter, or restart the program "
                                         "at its other end");
    std::string text(kInUse);
    // The process that took the lock may have ended and left it to another that shares the open
    // port: it is named only while it runs.
    std::string name;
    // Only a positive pid is looked up under /proc. Control characters in the name become spaces,
    // and an empty name leaves just "in use by another program".
    if (*holder > 0) {
        std::ifstream comm("/proc/" + std::to_string(*holder) + "/comm");
        std::getline(comm, name);
        std::replace_if(
            name.begin(), name.end(), [](char c) { return c >= 0 && c < ' '; }, ' ');
    }
    if (!name.empty())
        text += ": " + name + ", process " + std::to_string(*holder);
    return text;
}

} // namespace merlin
