// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/PortWatch.h"

#include "link/SerialLink.h"

#include <condition_variable>
#include <mutex>
#include <sys/stat.h>

namespace merlin {

PortPresence LookAtPort(const std::string& path) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0)
        return {};
    // A device node made anew (an adapter plugged in again) has another inode; a pseudo-terminal
    // opened anew another number.
    return {true, static_cast<std::uint64_t>(st.st_ino) * 1000003u ^
                      static_cast<std::uint64_t>(st.st_rdev)};
}

namespace {
constexpr unsigned kProbeBaud = 9600;
} // namespace

ProbeAnswer ProbeRadio(const std::string& path, int timeoutMs) {
    CSerialLink port;
    std::mutex mutex;
    std::condition_variable answered;
    bool ready = false;
    port.SetReceiver([&](std::stop_token) {
        std::uint8_t b = 0;
        bool sawReady = false;
        while (port.m_QueueRead.Count() > 0 && port.m_QueueRead.GetByte(b))
            sawReady = sawReady || b == 0x7F;
        if (sawReady) {
            std::lock_guard lock(mutex);
            ready = true;
            answered.notify_all();
        }
        return true;
    });
    if (!port.Open(path, kProbeBaud))
        return ProbeAnswer::CannotOpen;
    constexpr std::uint8_t kOpening = 0x32;
    bool got = false;
    if (port.Write(&kOpening, 1) == 1) {
        std::unique_lock lock(mutex);
        got = answered.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return ready; });
    }
    port.Close();
    return got ? ProbeAnswer::Answered : ProbeAnswer::Silent;
}

bool CPortWatch::WantsProbe(const PortPresence& presence) const {
    if (!presence.present)
        return false;
    return m_state == State::Waiting || (m_state == State::Done && presence.identity == m_identity);
}

bool CPortWatch::Look(const PortPresence& presence, ProbeAnswer answer) {
    switch (m_state) {
    case State::Programming:
        return false;
    case State::Done:
        if (presence.present && presence.identity == m_identity) {
            m_silentLooks = answer == ProbeAnswer::Answered ? 0 : m_silentLooks + 1;
            if (m_silentLooks < kSilentLooksOfAGoneRadio)
                return false;
        }
        // Gone: the next radio is taken from the next look on, not this one, so that a device
        // that changed under the same name is looked at afresh.
        m_state = State::Waiting;
        m_silentLooks = 0;
        return false;
    case State::Waiting:
        if (!presence.present || answer != ProbeAnswer::Answered)
            return false;
        m_state = State::Programming;
        m_identity = presence.identity;
        return true;
    }
    return false;
}

void CPortWatch::Finished() {
    if (m_state == State::Programming)
        m_state = State::Done;
    m_silentLooks = 0;
}

} // namespace merlin
