// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A serial line played from a script of bytes and their arrival times, on a clock of its own
// that moves only when the watch loop waits: the burst framing runs without a terminal and
// without real time. The script's end is Close. A hang-up behaves as a hung-up terminal does:
// always ready, reading nothing, its unread bytes lost.

#include "link/LineIo.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <vector>

namespace merlin::test {

class ScriptedLine final : public ILineIo {
public:
    // Past this many waits or reads after a hang-up, the line gives in and reports Close, so
    // that a loop which spins on a hung-up line ends and can be counted.
    static constexpr int kSpinLimit = 1000;

    void Arrive(int atMs, const std::vector<std::uint8_t>& bytes) {
        if (bytes.empty())
            return;
        auto& slot = m_script[atMs];
        slot.insert(slot.end(), bytes.begin(), bytes.end());
    }
    void HangUpAt(int atMs) { m_hangUpAt = atMs; }

    int Now() const { return m_now; }
    // Reads the loop made on the line after it hung up.
    int ReadsAfterHangUp() const { return m_readsAfterHangUp; }

    Ready Wait(int timeoutMs) override {
        const int deadline = timeoutMs < 0 ? -1 : m_now + timeoutMs;
        Ready ready;
        for (;;) {
            if (HungUp()) {
                ready.bytes = ready.hungUp = true;
                ready.woken = ++m_callsAfterHangUp > kSpinLimit;
                return ready;
            }
            if (!m_waiting.empty()) {
                ready.bytes = true;
                return ready;
            }
            const int next = NextEvent();
            if (next < 0 && deadline < 0) {
                ready.woken = true;
                return ready;
            }
            if (next < 0 || (deadline >= 0 && next > deadline)) {
                m_now = deadline;
                return ready;
            }
            AdvanceTo(next);
        }
    }

    long ReadSome(std::uint8_t* buffer, std::size_t max) override {
        if (HungUp()) {
            ++m_readsAfterHangUp;
            ++m_callsAfterHangUp;
            return 0;
        }
        const std::size_t n = std::min(max, m_waiting.size());
        std::copy_n(m_waiting.begin(), n, buffer);
        m_waiting.erase(m_waiting.begin(), m_waiting.begin() + static_cast<std::ptrdiff_t>(n));
        return static_cast<long>(n);
    }

    void WaitForClose() override {}

private:
    bool HungUp() const { return m_hangUpAt >= 0 && m_now >= m_hangUpAt; }

    int NextEvent() const {
        int next = m_script.empty() ? -1 : m_script.begin()->first;
        if (m_hangUpAt >= 0 && (next < 0 || m_hangUpAt < next))
            next = m_hangUpAt;
        return next;
    }

    void AdvanceTo(int atMs) {
        m_now = std::max(m_now, atMs);
        while (!m_script.empty() && m_script.begin()->first <= m_now) {
            const auto& bytes = m_script.begin()->second;
            m_waiting.insert(m_waiting.end(), bytes.begin(), bytes.end());
            m_script.erase(m_script.begin());
        }
        if (HungUp())
            m_waiting.clear();
    }

    std::map<int, std::vector<std::uint8_t>> m_script;
    std::deque<std::uint8_t> m_waiting;
    int m_hangUpAt = -1;
    int m_now = 0;
    int m_callsAfterHangUp = 0;
    int m_readsAfterHangUp = 0;
};

} // namespace merlin::test
