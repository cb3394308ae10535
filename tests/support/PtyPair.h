#pragma once
// A pseudo-terminal for tests that drive the real serial code.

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
    PtyPair() {
        m_master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        grantpt(m_master);
        unlockpt(m_master);
        m_path = ptsname(m_master);
        // Hold the line up and raw while the program opens and closes its side.
        m_hold = open(m_path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        termios tio{};
        tcgetattr(m_hold, &tio);
        cfmakeraw(&tio);
        tcsetattr(m_hold, TCSANOW, &tio);
        fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
    }
    ~PtyPair() {
        CloseMaster();
        if (m_hold >= 0)
            close(m_hold);
    }
    const std::string& Path() const { return m_path; }
    void Send(const std::vector<std::uint8_t>& bytes) {
        [[maybe_unused]] auto n = write(m_master, bytes.data(), bytes.size());
    }
    // What the program has written: waits (up to two seconds) for at least `expected` bytes,
    // then takes whatever has arrived. Asked for none, it looks once after a short wait.
    std::vector<std::uint8_t> Take(std::size_t expected) {
        std::vector<std::uint8_t> all;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        const auto look = [&](int timeoutMs) {
            pollfd p{m_master, POLLIN, 0};
            if (poll(&p, 1, timeoutMs) <= 0)
                return false;
            std::uint8_t buffer[256];
            const ssize_t n = read(m_master, buffer, sizeof buffer);
            if (n > 0)
                all.insert(all.end(), buffer, buffer + n);
            return n > 0;
        };
        if (expected == 0) {
            while (look(30)) {
            }
            return all;
        }
        while (all.size() < expected && std::chrono::steady_clock::now() < deadline)
            look(50);
        while (look(0)) {
        }
        return all;
    }
    // Hangs up the line, as a radio unplugged.
    void CloseMaster() {
        if (m_hold >= 0)
            close(m_hold);
        m_hold = -1;
        if (m_master >= 0)
            close(m_master);
        m_master = -1;
    }

private:
    int m_master = -1;
    int m_hold = -1;
    std::string m_path;
};

} // namespace merlin::test
