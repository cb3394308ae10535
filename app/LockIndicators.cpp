// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LockIndicators.h"

#include <QGuiApplication>

#include <dirent.h>
#include <fstream>

namespace merlin {

#if defined(MERLIN_HAVE_XKB) && QT_CONFIG(xcb)
// LockIndicatorsXkb.cpp: none when the server lacks the extension.
std::unique_ptr<ILockKeyState> OpenXkbLockState(xcb_connection_t* connection);
#endif

namespace {
// In LockKey order, so index i here, in m_brightnessFiles and in LockStates is the same key.
constexpr std::array<const char*, 3> kSuffix = {"::capslock", "::numlock", "::scrolllock"};

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
} // namespace

// An unreadable folder leaves every file empty, so every lock reads off. For each key the first
// matching entry wins, e.g. "input3::capslock" gives "<folder>/input3::capslock/brightness".
CLedLockState::CLedLockState(std::string ledFolder) {
    DIR* dir = opendir(ledFolder.c_str());
    if (dir == nullptr)
        return;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        for (std::size_t i = 0; i < kSuffix.size(); ++i)
            if (m_brightnessFiles[i].empty() && EndsWith(name, kSuffix[i]))
                m_brightnessFiles[i] = ledFolder + "/" + name + "/brightness";
    }
    closedir(dir);
}

LockStates CLedLockState::Read() const {
    LockStates on{};
    for (std::size_t i = 0; i < on.size(); ++i) {
        if (m_brightnessFiles[i].empty())
            continue;
        std::ifstream in(m_brightnessFiles[i]);
        int level = 0;
        // A file that is missing, unreadable or not a number reads off; any brightness above 0
        // reads on.
        on[i] = (in >> level) && level > 0;
    }
    return on;
}

std::unique_ptr<ILockKeyState> MakeLockKeyState() {
#if defined(MERLIN_HAVE_XKB) && QT_CONFIG(xcb)
    // Only an X11 application has a connection; with none, or when the server lacks the extension,
    // the LEDs are read instead.
    if (const auto* x11 =
            qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr) {
        if (auto xkb = OpenXkbLockState(x11->connection()))
            return xkb;
    }
#endif
    return std::make_unique<CLedLockState>();
}

} // namespace merlin
