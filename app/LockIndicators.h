#pragma once
// Whether Caps Lock, Num Lock and Scroll Lock are on, as the keyboard LEDs under
// /sys/class/leds report them. Without such LEDs (a remote or virtual display) all read off.

#include <array>
#include <string>

namespace merlin {

enum LockKey { kCapsLock = 0, kNumLock = 1, kScrollLock = 2 };

class CLockIndicators {
public:
    explicit CLockIndicators(std::string ledFolder = "/sys/class/leds");
    std::array<bool, 3> Read() const;

private:
    std::array<std::string, 3> m_brightnessFiles; // empty when that LED was not found
};

} // namespace merlin
