// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A line to the radio that the test plays by hand, burst by burst, on the test's own thread: it
// records what the exchange writes and hands over the bursts the test delivers. It can fail
// after a number of written bytes, hang up, or refuse to open.

#include "link/LinkTransport.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

namespace merlin::test {

class CScriptedTransport : public CLinkTransport {
public:
    using Bytes = std::vector<std::uint8_t>;

    bool Open(const std::string& path, unsigned baud) override {
        m_strPortName = path;
        if (baud != 9600 || openError != 0) {
            m_nLastError = baud != 9600 ? EINVAL : openError;
            return false;
        }
        m_QueueRead.Reset();
        m_bOpen = true;
        m_bHungUp = false;
        return true;
    }
    void Close() override { m_bOpen = false; }
    bool IsOpen() const override { return m_bOpen; }

    std::size_t Write(const std::uint8_t* bytes, std::size_t n) override {
        std::size_t done = 0;
        while (done < n && m_bOpen && !m_bHungUp && (!m_failAfter || m_written < *m_failAfter)) {
            m_sent.push_back(bytes[done++]);
            ++m_written;
        }
        OnWritten(bytes, done);
        return done;
    }

    int LastError() const override { return m_nLastError; }
    std::string LastErrorText() const override {
        return m_strPortName + ": " + std::strerror(m_nLastError);
    }

    // One burst from the radio, handed over as the serial port hands one over. Nothing arrives
    // on a line that is closed or has hung up.
    void Deliver(const Bytes& burst) {
        if (!m_bOpen || m_bHungUp)
            return;
        for (const auto b : burst)
            m_QueueRead.PutByte(b);
        if (m_receiver)
            m_receiver({});
    }
    // What the exchange has written since the last look.
    Bytes TakeSent() { return std::exchange(m_sent, {}); }
    // Writes stop going through once this many bytes in all have been written.
    void FailAfter(std::size_t bytes) { m_failAfter = bytes; }
    // The radio is unplugged: nothing more arrives and nothing goes out.
    void HangUp() { m_bHungUp = true; }

    int openError = 0;

protected:
    // For a radio that answers what it is sent.
    virtual void OnWritten(const std::uint8_t*, std::size_t) {}

private:
    bool m_bOpen = false;
    bool m_bHungUp = false;
    int m_nLastError = 0;
    std::size_t m_written = 0;
    std::optional<std::size_t> m_failAfter;
    Bytes m_sent;
};

} // namespace merlin::test
