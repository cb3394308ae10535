// SPDX-License-Identifier: GPL-3.0-or-later
#include "PseudoTerminal.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace merlin::sim {

bool CPseudoTerminal::Open() {
    Close();
    m_master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_master < 0 || grantpt(m_master) != 0 || unlockpt(m_master) != 0)
        return Fail("posix_openpt");
    const char* name = ptsname(m_master);
    if (!name)
        return Fail("ptsname");
    m_path = name;
    m_hold = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_hold < 0)
        return Fail(m_path);
    termios tio{};
    tcgetattr(m_hold, &tio);
    cfmakeraw(&tio);
    tcsetattr(m_hold, TCSANOW, &tio);
    fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
    return true;
}

void CPseudoTerminal::Close() {
    // The held side first: with it still open, closing the master would leave the far side
    // looking alive to a program that reads it.
    if (m_hold >= 0)
        ::close(m_hold);
    if (m_master >= 0)
        ::close(m_master);
    m_master = m_hold = -1;
}

bool CPseudoTerminal::Fail(const std::string& what) {
    const int error = errno;
    m_error = what + ": " + std::strerror(error);
    Close();
    errno = error;
    return false;
}

} // namespace merlin::sim
