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

} // namespace merlin
