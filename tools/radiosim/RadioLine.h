// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The radio at the far end of a line: every byte the program sends goes through the radio
// model, and what the radio sends back (its echo of each byte, then its answer) comes out as
// chunks, each with the moment it is due, the fault switches applied. The simulator plays it
// on a pseudo-terminal in real time; the link's tests play it on a clock of their own.

#include "RadioModel.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace merlin::sim {

struct RadioFaults {
    bool silent = false, echoOnly = false;
    bool answer7f = false; // echo every byte and answer each with 0x7F
    // The line carries nothing to the radio and nothing back: from the first byte sent, a burst
    // of stray bytes every chatterMs. The radio hears no exchange, so this lasts.
    bool chatter = false;
    int refuse = 0, wrongCheck = 0, split = 0, late = 0, hangup = 0;
    // Right after the echo, a lone 0x0B (the first byte of a read's closing burst), and the
    // answer at this step splitPauseMs later, as a burst of its own.
    int strayClosing = 0;
    int splitPauseMs = 30, lateMs = 2500, chatterMs = 100;
    int faultExchanges = 1; // how many exchanges the faults act on; 0 for all
    int faultFrom = 1;      // the first exchange they act on
};

class CRadioLine {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    struct Chunk {
        TimePoint at;
        std::vector<std::uint8_t> bytes;
    };

    CRadioLine(CRadioModel& radio, RadioFaults faults) : m_radio(radio), m_faults(faults) {}

    // Takes bytes that arrived at `now` and appends what the radio sends in reply. False when
    // the radio drops the line here instead of answering; the rest of the bytes are not taken.
    bool Receive(const std::uint8_t* bytes, std::size_t n, TimePoint now, std::vector<Chunk>& out);
    // A transfer that the program abandoned: after a second without a byte and with nothing
    // left to send, the radio waits for a new one.
    void Idle(TimePoint now, bool sending);
    // A chattering line: when its next burst of stray bytes is due, once it has begun.
    std::optional<TimePoint> NextChatter() const;
    // Appends the bursts of stray bytes due by `now`, each at its own time.
    void Chatter(TimePoint now, std::vector<Chunk>& out);

    static constexpr std::size_t kChatterBurst = 6;

private:
    CRadioModel& m_radio;
    RadioFaults m_faults;
    TimePoint m_lastByte{};
    std::optional<TimePoint> m_nextChatter;
    std::uint32_t m_noise = 0x2545F491u;
};

} // namespace merlin::sim
