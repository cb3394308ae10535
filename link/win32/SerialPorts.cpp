// SPDX-License-Identifier: GPL-3.0-or-later
// Port index i is \\.\COM(i + 1) on Windows.

#include "link/SerialPorts.h"

#include "plan/RegularFile.h"

#include <cerrno>

namespace merlin {

std::optional<std::string> PortDevicePath(int index) {
    if (index < 0 || index >= kPortIndexCount)
        return std::nullopt;
    return "\\\\.\\COM" + std::to_string(index + 1);
}

// The system does not tell who has a COM port open.
std::string PortErrorReason(int error, std::string_view busyReason) {
    std::string text = ErrorText(error);
    if (error == EBUSY)
        text +=
            " (" + std::string(busyReason.empty() ? "in use by another program" : busyReason) + ")";
    return text;
}

} // namespace merlin
