// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the serial watch loop needs of its line: wait for bytes, read them. The port's descriptor
// provides it in the program; a script of bytes and arrival times stands in for it where the
// framing is tested or fuzzed without a terminal.

#include <cstddef>
#include <cstdint>

namespace merlin {

class ILineIo {
public:
    struct Ready {
        bool bytes = false;  // something to read (a hung-up terminal says so too, and reads 0)
        bool hungUp = false; // the far end is gone
        bool woken = false;  // Close wants the loop to end; none of the three: the wait ran out
    };

    virtual ~ILineIo() = default;
    // Waits up to timeoutMs (negative: without limit) for one of the above.
    virtual Ready Wait(int timeoutMs) = 0;
    // Bytes read (> 0); 0 when nothing is waiting or the line has hung up; -1 when the device
    // failed.
    virtual long ReadSome(std::uint8_t* buffer, std::size_t max) = 0;
    // Waits for Close alone: a line that has hung up stays ready and must not be waited on.
    virtual void WaitForClose() = 0;
};

} // namespace merlin
