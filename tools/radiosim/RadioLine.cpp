// SPDX-License-Identifier: GPL-3.0-or-later
#include "RadioLine.h"

#include <algorithm>

namespace merlin::sim {

namespace {
constexpr std::uint8_t kStrayClosing = kChannelCount + 1;
} // namespace

bool CRadioLine::Receive(const std::uint8_t* bytes, std::size_t n, TimePoint now,
                         std::vector<Chunk>& out) {
    const RadioFaults& f = m_faults;
    std::vector<std::uint8_t> reply;
    bool hangUp = false;
    // In chatter mode the radio is never fed; the first non-empty input schedules the first burst
    // chatterMs later, and later input does not move that time.
    if (f.chatter) {
        if (n > 0 && !m_nextChatter)
            m_nextChatter = now + std::chrono::milliseconds(f.chatterMs);
        return true;
    }
    for (std::size_t i = 0; i < n && !hangUp; ++i) {
        const std::uint8_t b = bytes[i];
        auto answer = m_radio.Feed(b);
        // Exchanges count from faultFrom: with faultFrom 3 and Exchanges() 3, this is exchange 1;
        // faultExchanges 2 makes exchanges 3 and 4 faulty, and 0 keeps every exchange from
        // faultFrom onward faulty.
        const int exchange = m_radio.Exchanges() - f.faultFrom + 1;
        const bool faulty =
            exchange >= 1 && (f.faultExchanges == 0 || exchange <= f.faultExchanges);
        // Silent drops both echo and answer, yet the radio has already been fed the byte.
        if (faulty && f.silent)
            continue;
        reply.push_back(b); // the echo
        // answer7f sends the echo followed by 0x7F in place of any answer.
        if (faulty && f.answer7f) {
            reply.push_back(0x7F);
            continue;
        }
        if (!answer || (faulty && f.echoOnly))
            continue;
        const int step = answer->step;
        auto& answerBytes = answer->bytes;
        // A hang-up stops at this byte; the reply gathered so far is never sent, and any chunks
        // already put in out stay there.
        if (faulty && step == f.hangup) {
            hangUp = true;
            break;
        }
        if (faulty && step == f.refuse)
            answerBytes = {0xFF};
        else if (faulty && step == f.wrongCheck)
            answerBytes[0] ^= 0xA5;
        // The echo so far goes out now and the answer lateMs later; clearing reply makes later
        // bytes start a new chunk.
        if (faulty && step == f.late) {
            out.push_back({now, std::move(reply)});
            out.push_back({now + std::chrono::milliseconds(f.lateMs), std::move(answerBytes)});
            reply.clear();
        } else if (faulty && step == f.strayClosing) {
            reply.push_back(kStrayClosing);
            out.push_back({now, std::move(reply)});
            out.push_back(
                {now + std::chrono::milliseconds(f.splitPauseMs), std::move(answerBytes)});
            reply.clear();
        } else if (faulty && step == f.split) {
            reply.insert(reply.end(), answerBytes.begin(), answerBytes.end());
            // The cut falls at half the combined length: an echo of 1 byte plus a 5-byte answer
            // sends 3 bytes now and 3 after splitPauseMs.
            const auto half = reply.begin() + static_cast<std::ptrdiff_t>(reply.size() / 2);
            out.push_back({now, {reply.begin(), half}});
            out.push_back({now + std::chrono::milliseconds(f.splitPauseMs), {half, reply.end()}});
            reply.clear();
        } else {
            reply.insert(reply.end(), answerBytes.begin(), answerBytes.end());
        }
    }
    // Only received bytes update m_lastByte; Idle measures silence from it.
    if (n > 0)
        m_lastByte = now;
    if (hangUp) {
        m_radio.Reset();
        return false;
    }
    if (!reply.empty())
        out.push_back({now, std::move(reply)});
    return true;
}

// After more than one second with no byte received, and nothing being sent, the radio starts over.
void CRadioLine::Idle(TimePoint now, bool sending) {
    if (!sending && now - m_lastByte > std::chrono::seconds(1))
        m_radio.Reset();
}

std::optional<CRadioLine::TimePoint> CRadioLine::NextChatter() const {
    return m_nextChatter;
}

void CRadioLine::Chatter(TimePoint now, std::vector<Chunk>& out) {
    while (m_nextChatter && *m_nextChatter <= now) {
        // A linear congruential step supplies each byte from its high 8 bits, and m_noise carries
        // over, so the noise continues across bursts.
        std::vector<std::uint8_t> burst(kChatterBurst);
        for (auto& b : burst) { // the same noise on every run
            m_noise = m_noise * 1664525u + 1013904223u;
            b = static_cast<std::uint8_t>(m_noise >> 24);
        }
        out.push_back({*m_nextChatter, std::move(burst)});
        *m_nextChatter += std::chrono::milliseconds(std::max(1, m_faults.chatterMs));
    }
}

} // namespace merlin::sim
