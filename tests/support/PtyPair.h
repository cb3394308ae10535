// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A pseudo-terminal for tests that drive the real serial code.

#include "PseudoTerminal.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace merlin::test {

// A pseudo-terminal: the program opens Path(), the test plays the other end on the master.
class PtyPair {
public:
    PtyPair() { m_terminal.Open(); }
    const std::string& Path() const { return m_terminal.Path(); }
    void Send(const std::vector<std::uint8_t>& bytes) {
        [[maybe_unused]] auto n = write(m_terminal.Master(), bytes.data(), bytes.size());
    }
    // What the program has written: waits (up to two seconds) for at least `expected` bytes,
    // then takes whatever has arrived.
    std::vector<std::uint8_t> Take(std::size_t expected) {
        std::vector<std::uint8_t> all;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        const auto look = [&](int timeoutMs) {
            pollfd p{m_terminal.Master(), POLLIN, 0};
            if (poll(&p, 1, timeoutMs) <= 0)
                return false;
            std::uint8_t buffer[256];
            const ssize_t n = read(m_terminal.Master(), buffer, sizeof buffer);
            if (n > 0)
                all.insert(all.end(), buffer, buffer + n);
            return n > 0;
        };
        while (all.size() < expected && std::chrono::steady_clock::now() < deadline)
            look(50);
        while (look(0)) {
        }
        return all;
    }
    // Hangs up the line, as a radio unplugged.
    void CloseMaster() { m_terminal.Close(); }

private:
    sim::CPseudoTerminal m_terminal;
};

} // namespace merlin::test
