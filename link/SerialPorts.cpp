/*
 * Maps a port index to a device path and builds the text shown when a port fails to open. When
 * MERLIN_SERIAL_PORTS is set, the path comes from that list. Otherwise it comes from fixed index
 * ranges of USB, ACM and on-board serial devices.
 */
#include "link/SerialPorts.h"

#include "plan/RegularFile.h"

#include <cerrno>
#include <cstdlib>
#include <string_view>

namespace merlin {

std::optional<std::string> PortDevicePath(int index) {
    if (index < 0)
        return std::nullopt;
    if (const char* list = std::getenv("MERLIN_SERIAL_PORTS")) {
        std::string_view rest(list);
        // Entry i is the text after i colons, up to the next one. For "a:b", index 1 skips "a:"
        // and returns "b" because substr with npos takes the rest. Index 2 finds no colon at i = 1
        // and returns nothing.
        for (int i = 0;; ++i) {
            const auto colon = rest.find(':');
            if (i == index)
                return std::string(rest.substr(0, colon));
            if (colon == std::string_view::npos)
                return std::nullopt;
            rest.remove_prefix(colon + 1);
        }
    }
    // For example, index 40 gives /dev/ttyACM8 and index 70 gives /dev/ttyS6.
    if (index < 32)
        return "/dev/ttyUSB" + std::to_string(index);
    if (index < 64)
        return "/dev/ttyACM" + std::to_string(index - 32);
    if (index < kPortIndexCount)
        return "/dev/ttyS" + std::to_string(index - 64);
    return std::nullopt;
}

std::string PortErrorReason(int error) {
    std::string text = ErrorText(error);
    if (error == EACCES || error == EPERM)
        text += " (is the user in the 'dialout' group? Log in again after adding it)";
    else if (error == EBUSY)
        text += " (another program has the port open)";
    return text;
}

} // namespace merlin
