// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A pseudo-terminal whose far side a program opens as its serial port, while this side plays the
// radio: the master, non-blocking, and a descriptor of the far side held open and raw, so that
// the line stays up while the program closes and reopens it. The simulator and the tests that
// drive the real serial code open theirs here.

#include <string>

namespace merlin::sim {

class CPseudoTerminal {
public:
    CPseudoTerminal() = default;
    ~CPseudoTerminal() { Close(); }
    CPseudoTerminal(const CPseudoTerminal&) = delete;
    CPseudoTerminal& operator=(const CPseudoTerminal&) = delete;

    // False with errno set, and Error() naming what failed.
    bool Open();
    // Hangs the line up, as a radio unplugged.
    void Close();

    int Master() const { return m_master; }
    // The far side's path: what the program opens.
    const std::string& Path() const { return m_path; }
    const std::string& Error() const { return m_error; }

private:
    bool Fail(const std::string& what);

    int m_master = -1;
    int m_hold = -1;
    std::string m_path;
    std::string m_error;
};

} // namespace merlin::sim
