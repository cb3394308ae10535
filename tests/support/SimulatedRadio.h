// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The simulator's radio in the test's own process, on the test's clock: what the exchange
// writes reaches the radio at the clock's time, and the radio's replies come back as the serial
// port frames them (a burst ends 20 ms after its last byte), each handed over once the clock
// gets there. Without a radio switched on it is the plain scripted line.

#include "ManualClock.h"
#include "RadioLine.h"
#include "ScriptedTransport.h"

#include <map>
#include <optional>

namespace merlin::test {

class CSimulatedRadio final : public CScriptedTransport {
public:
    using TimePoint = ILinkClock::TimePoint;
    static constexpr auto kBurstGap = std::chrono::milliseconds(20);
    static constexpr auto kByteTime = std::chrono::nanoseconds(1'000'000'000LL * 10 / 9600);

    explicit CSimulatedRadio(CManualClock& clock) : m_clock(clock) {}

    // The radio answers from now on, with these faults; paced, each byte takes its time on a
    // 9600-baud line.
    void SwitchOn(sim::RadioFaults faults = {}, bool pace = false) {
        m_line.emplace(radio, faults);
        m_pace = pace;
    }

    // When the next burst is due, if one is on its way.
    std::optional<TimePoint> NextDelivery() const {
        std::optional<TimePoint> next;
        if (!m_arrivals.empty())
            next = BurstEnd() + kBurstGap;
        if (const auto chatter = m_line ? m_line->NextChatter() : std::nullopt)
            next = next ? std::min(*next, *chatter) : *chatter;
        return next;
    }
    // Hands over the bursts that are due by the clock's time.
    void DeliverDue() {
        if (m_line) {
            std::vector<sim::CRadioLine::Chunk> chatter;
            m_line->Chatter(m_clock.Now(), chatter);
            Arrive(chatter);
        }
        while (!m_arrivals.empty() && BurstEnd() + kBurstGap <= m_clock.Now()) {
            const TimePoint end = BurstEnd();
            Bytes burst;
            while (!m_arrivals.empty() && m_arrivals.begin()->first <= end) {
                const auto& bytes = m_arrivals.begin()->second;
                burst.insert(burst.end(), bytes.begin(), bytes.end());
                m_arrivals.erase(m_arrivals.begin());
            }
            Deliver(burst);
        }
    }

    sim::CRadioModel radio;

protected:
    void OnWritten(const std::uint8_t* bytes, std::size_t n) override {
        if (!m_line || n == 0)
            return;
        const TimePoint now = m_clock.Now();
        m_line->Idle(now, !m_arrivals.empty());
        std::vector<sim::CRadioLine::Chunk> replies;
        if (!m_line->Receive(bytes, n, now, replies)) {
            m_arrivals.clear();
            HangUp();
            return;
        }
        Arrive(replies);
    }

private:
    void Arrive(const std::vector<sim::CRadioLine::Chunk>& chunks) {
        for (const auto& chunk : chunks) {
            TimePoint at = chunk.at;
            if (m_pace) { // the chunk shows up once its last byte has crossed the line
                at = std::max(at, m_lineFree) + kByteTime * static_cast<long>(chunk.bytes.size());
                m_lineFree = at;
            }
            auto& slot = m_arrivals[at];
            slot.insert(slot.end(), chunk.bytes.begin(), chunk.bytes.end());
        }
    }

    // The last arrival of the burst that begins with the first one waiting: arrivals less than
    // the burst gap apart belong together.
    TimePoint BurstEnd() const {
        auto it = m_arrivals.begin();
        TimePoint end = it->first;
        for (++it; it != m_arrivals.end() && it->first - end < kBurstGap; ++it)
            end = it->first;
        return end;
    }

    CManualClock& m_clock;
    std::optional<sim::CRadioLine> m_line;
    bool m_pace = false;
    TimePoint m_lineFree{};
    std::map<TimePoint, Bytes> m_arrivals;
};

// Moves the clock on, event by event (bursts due on the line, the watchdog's deadlines, the
// search timer), with pump() running what each has posted to the user-interface thread, until
// done() holds, or nothing is left to happen within the limit. Returns done().
template <class Pump, class Done>
bool RunSimulated(CManualClock& clock, CSimulatedRadio& line, Pump pump, Done done,
                  std::chrono::milliseconds limit = std::chrono::minutes(5)) {
    const auto end = clock.Now() + limit;
    for (;;) {
        pump();
        if (done())
            return true;
        auto next = clock.NextEvent();
        if (const auto delivery = line.NextDelivery())
            next = next ? std::min(*next, *delivery) : *delivery;
        if (!next || *next > end)
            return done();
        clock.AdvanceTo(*next);
        line.DeliverDue();
    }
}

} // namespace merlin::test
