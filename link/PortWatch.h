// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Watching a port for radio after radio: a radio that appears (its adapter plugged in, or
// switched on so that it answers the probe) is programmed once; the next one on that port is
// taken only after this one has gone (the device is gone or another one, or the radio has
// stopped answering).

#include <cstdint>
#include <string>

namespace merlin {

// The device behind a port's path right now: whether it is there, and which device it is (a
// device plugged in again is a new one).
struct PortPresence {
    bool present = false;
    std::uint64_t identity = 0;
};
PortPresence LookAtPort(const std::string& path);

enum class ProbeAnswer { Answered, Silent, CannotOpen };
// Opens the port as a transfer does, sends the opening byte and waits up to `timeoutMs` for the
// radio's 0x7F, then lets the port go.
ProbeAnswer ProbeRadio(const std::string& path, int timeoutMs = 400);

class CPortWatch {
public:
    enum class State { Waiting, Programming, Done };
    // Silent probes in a row after which a radio that was programmed counts as gone.
    static constexpr int kSilentLooksOfAGoneRadio = 2;

    State Current() const { return m_state; }
    // Whether the next look needs a probe: a present device while waiting for a radio or while
    // the one programmed is still there.
    bool WantsProbe(const PortPresence& presence) const;
    // One look at the port (answer: the probe's, when one was made). True when a radio is to be
    // programmed now; the state is then Programming until Finished.
    bool Look(const PortPresence& presence, ProbeAnswer answer);
    void Finished();

private:
    State m_state = State::Waiting;
    std::uint64_t m_identity = 0;
    int m_silentLooks = 0;
};

} // namespace merlin
