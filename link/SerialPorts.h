#pragma once
// Which device a port index names. Index i is shown to the user as COM(i + 1).
//
// MERLIN_SERIAL_PORTS, when set, is a colon-separated list of paths: entry i is index i and
// indexes past its end do not exist. Otherwise 0-31 are /dev/ttyUSB0-31, 32-63 /dev/ttyACM0-31
// and 64-255 /dev/ttyS0-191.

#include <optional>
#include <string>

namespace merlin {

inline constexpr int kPortIndexCount = 256;

std::optional<std::string> PortDevicePath(int index);

// Why a port did not open, for errno `error`: the system's text, and a hint where the user can
// do something about it.
std::string PortErrorReason(int error);

} // namespace merlin
