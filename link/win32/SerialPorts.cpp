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

std::string PortErrorReason(int error) {
    std::string text = ErrorText(error);
    if (error == EBUSY)
        text += " (another program has the port open)";
    return text;
}

} // namespace merlin
