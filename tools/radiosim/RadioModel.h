// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The radio as the programming protocol sees it: ten channels, the P-key function and the
// model, and the radio's side of the read and write exchanges, one received byte at a time.

#include "plan/PlanDocument.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace merlin::sim {

struct SimChannel {
    std::uint16_t word = 0xFFFF; // 5 kHz steps; 0xFFFF empty
    std::uint8_t decode = 0;
    std::uint8_t encode = 0;
    bool scan = true;
    std::array<std::uint8_t, 2> unused{}; // record bytes 8 and 9, which a read stores unlooked-at
};

class CRadioModel {
public:
    // An answer to a byte that completed a message. Steps count the radio's answers within one
    // exchange from 1 (the 0x7F to the opening 0x32).
    struct Answer {
        int step = 0;
        std::vector<std::uint8_t> bytes;
    };

    CRadioModel();

    std::optional<Answer> Feed(std::uint8_t b);
    // Back to waiting for an opening byte (after silence, or a new line).
    void Reset();
    int Exchanges() const { return m_exchanges; }
    // True once after each write whose closing 0xAA arrived.
    bool TakeWriteCompleted();

    // Takes the channels, P-key and model of a plan, as a data file stores them.
    void LoadPlan(const CPlanDocument& plan);
    // The channels as `merlin-cli show` prints a plan.
    std::string DumpText() const;

    std::vector<std::uint8_t> Record(int channel) const; // channel 1..10
    std::vector<std::uint8_t> ClosingBurst() const;

    std::array<SimChannel, kChannelCount> channels;
    std::uint8_t pkey = 4;
    std::uint8_t model = 0;

private:
    enum class State {
        Idle,
        Ready,
        ReadModel,
        ReadData,
        ReadCheck,
        WriteModel,
        WriteFrame,
        WriteEnd,
        WriteClose
    };
    Answer Reply(std::vector<std::uint8_t> bytes) { return {++m_step, std::move(bytes)}; }
    void ApplyFrame(int channel);

    State m_state = State::Idle;
    int m_step = 0;
    int m_channel = 0;
    int m_exchanges = 0;
    bool m_writeCompleted = false;
    std::vector<std::uint8_t> m_frame;
};

std::uint8_t CheckByte(const std::uint8_t* bytes, std::size_t n);

} // namespace merlin::sim
