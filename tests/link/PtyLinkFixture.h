#pragma once
// The exchange on a real pseudo-terminal whose other end the test plays, with the pauses
// recorded instead of slept and bursts handed over as the watch thread hands them.

#include "TestLinkForm.h"
#include "TestSupport.h"
#include "link/EventLoop.h"
#include "link/LinkExchange.h"

#include <gtest/gtest.h>

namespace merlin::test {

class PtyLinkFixture : public ::testing::Test {
protected:
    explicit PtyLinkFixture(LinkTiming timing) : exchange(plan, form, loop, clock, timing) {
        ResetLinkGlobals();
        setenv("MERLIN_SERIAL_PORTS", pty.Path().c_str(), 1);
        setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    }

    void Deliver(const std::vector<std::uint8_t>& burst) {
        for (const auto b : burst)
            exchange.m_pComm->m_QueueRead.PutByte(b);
        exchange.OnLinkData();
    }

    TempDir dir;
    PtyPair pty;
    CEventLoop loop;
    RecordingClock clock;
    CChannelPlan plan;
    TestLinkForm form{plan};
    CLinkExchange exchange;
};

} // namespace merlin::test
