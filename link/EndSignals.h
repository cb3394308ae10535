#pragma once
// SIGINT, SIGTERM and SIGHUP, caught while an object of this class lives, so that a program that
// holds a serial port ends its transfer and lets the port go as Close does before it exits with
// 128 + the signal's number. The handler only writes the signal's number to a pipe; the program
// does the work where it watches the pipe's reading end (a thread, or its event loop). A signal
// the process was started with ignored (nohup) stays ignored.

#include <array>
#include <csignal>
#include <signal.h>

namespace merlin {

class CEndSignals {
public:
    static constexpr std::array<int, 3> kSignals = {SIGINT, SIGTERM, SIGHUP};

    // One at a time in a process.
    CEndSignals();
    // The handlers the process had before come back.
    ~CEndSignals();
    CEndSignals(const CEndSignals&) = delete;
    CEndSignals& operator=(const CEndSignals&) = delete;

    // False when the pipe or the handlers could not be set up: the signals keep their old
    // handling.
    bool Ok() const { return m_read >= 0; }
    // Readable once a signal has come (or Wake was called).
    int Fd() const { return m_read; }
    // The number of a signal that came, without waiting; 0 when none has.
    int Take();
    // Waits until a signal comes (its number) or Wake is called (0).
    int Wait();
    void Wake();

private:
    int m_read = -1;
    int m_write = -1;
    std::array<struct sigaction, kSignals.size()> m_old{};
    std::array<bool, kSignals.size()> m_caught{};
};

} // namespace merlin
