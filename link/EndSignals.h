// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's or the system's request to end, caught while an object of this class lives, so that
// a program that holds a serial port ends its transfer and lets the port go as Close does before
// it exits with 128 + the signal's number. The handler only hands the signal's number on; the
// program does the work where it waits for it (a thread, or its event loop).
// Linux: SIGINT, SIGTERM and SIGHUP, through a pipe; a signal the process was started with
// ignored (nohup) stays ignored. Windows: the console's Ctrl+C and Ctrl+Break as SIGINT, and its
// closing (or the user's logoff, or shutdown) as SIGTERM, through SetConsoleCtrlHandler; the
// system ends the process once such a handler returns, so it returns only when the object goes
// (the program has let its port go) or after a few seconds.

#include <memory>

namespace merlin {

class CEndSignals {
public:
    // One at a time in a process.
    CEndSignals();
    // The handlers the process had before come back.
    ~CEndSignals();
    CEndSignals(const CEndSignals&) = delete;
    CEndSignals& operator=(const CEndSignals&) = delete;

    // False when the handlers could not be set up: the signals keep their old handling.
    bool Ok() const;
    // Readable once a signal has come (or Wake was called), for an event loop to watch; -1 where
    // the platform has no such descriptor (Windows).
    int Fd() const;
    // The number of a signal that came, without waiting; 0 when none has.
    int Take();
    // Waits until a signal comes (its number) or Wake is called (0).
    int Wait();
    void Wake();

    // What the user is told stopped the program.
    static const char* Name(int signo);

private:
    struct Handlers;
    std::unique_ptr<Handlers> m_handlers;
};

} // namespace merlin
