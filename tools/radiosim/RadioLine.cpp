#include "RadioLine.h"

namespace merlin::sim {

bool CRadioLine::Receive(const std::uint8_t* bytes, std::size_t n, TimePoint now,
                         std::vector<Chunk>& out) {
    const RadioFaults& f = m_faults;
    std::vector<std::uint8_t> reply;
    bool hangUp = false;
    for (std::size_t i = 0; i < n && !hangUp; ++i) {
        const std::uint8_t b = bytes[i];
        auto answer = m_radio.Feed(b);
        const bool faulty = f.faultExchanges == 0 || m_radio.Exchanges() <= f.faultExchanges;
        if (faulty && f.silent)
            continue;
        reply.push_back(b); // the echo
        if (!answer || (faulty && f.echoOnly))
            continue;
        const int step = answer->step;
        auto& answerBytes = answer->bytes;
        if (faulty && step == f.hangup) {
            hangUp = true;
            break;
        }
        if (faulty && step == f.refuse)
            answerBytes = {0xFF};
        else if (faulty && step == f.wrongCheck)
            answerBytes[0] ^= 0xA5;
        if (faulty && step == f.late) {
            out.push_back({now, std::move(reply)});
            out.push_back({now + std::chrono::milliseconds(f.lateMs), std::move(answerBytes)});
            reply.clear();
        } else if (faulty && step == f.split) {
            reply.insert(reply.end(), answerBytes.begin(), answerBytes.end());
            const auto half = reply.begin() + static_cast<std::ptrdiff_t>(reply.size() / 2);
            out.push_back({now, {reply.begin(), half}});
            out.push_back({now + std::chrono::milliseconds(f.splitPauseMs), {half, reply.end()}});
            reply.clear();
        } else {
            reply.insert(reply.end(), answerBytes.begin(), answerBytes.end());
        }
    }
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

void CRadioLine::Idle(TimePoint now, bool sending) {
    if (!sending && now - m_lastByte > std::chrono::seconds(1))
        m_radio.Reset();
}

} // namespace merlin::sim
