// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether Caps Lock, Num Lock and Scroll Lock are on. On an X display the server's keyboard
// extension knows, whichever program the key was pressed in; elsewhere the keyboard LEDs under
// /sys/class/leds tell, and without such LEDs (a remote display, or Wayland on a machine
// without them) all read off.

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace merlin {

enum LockKey { kCapsLock = 0, kNumLock = 1, kScrollLock = 2 };
using LockStates = std::array<bool, 3>; // by LockKey

class ILockKeyState {
public:
    virtual ~ILockKeyState() = default;
    virtual LockStates Read() const = 0;
    // Calls changed whenever a lock may have changed, from the user-interface thread, where the
    // source can tell; the panes also read again when a lock key is released in the window.
    virtual void Watch(std::function<void()> changed) { (void)changed; }
};

class CLedLockState : public ILockKeyState {
public:
    explicit CLedLockState(std::string ledFolder = "/sys/class/leds");
    LockStates Read() const override;

private:
    std::array<std::string, 3> m_brightnessFiles; // empty when that LED was not found
};

// The X server's state on an X display with the keyboard extension, else the LEDs'.
std::unique_ptr<ILockKeyState> MakeLockKeyState();

} // namespace merlin
