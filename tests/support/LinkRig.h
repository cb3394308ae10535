// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One link exchange as the tests run it: the form as plain members, a line the test plays or a
// radio simulated in-process, and a clock that moves only when the test runs it.

#include "ManualClock.h"
#include "SimulatedRadio.h"
#include "TestLinkForm.h"
#include "link/EventLoop.h"
#include "link/LinkExchange.h"

namespace merlin::test {

struct LinkRig {
    explicit LinkRig(LinkTiming timing = {}) : exchange(plan, form, loop, line, clock, timing) {}

    // Runs the clock and the line until done() holds (see RunSimulated).
    template <class Done>
    bool RunUntil(Done done, std::chrono::milliseconds limit = std::chrono::minutes(5)) {
        return RunSimulated(
            clock, line, [&] { loop.RunFor(std::chrono::milliseconds(0)); }, done, limit);
    }
    // The transfer under way, to its end (its watchdog included).
    bool RunTransfer() {
        return RunUntil([&] { return !exchange.TransferActive(); });
    }
    // Whatever happens within the time.
    void RunFor(std::chrono::milliseconds time) {
        const auto end = clock.Now() + time;
        RunUntil([&] { return clock.Now() >= end; }, time);
        if (clock.Now() < end)
            clock.AdvanceTo(end);
        loop.RunFor(std::chrono::milliseconds(0));
    }

    CEventLoop loop;
    CManualClock clock;
    CSimulatedRadio line{clock};
    CPlanDocument plan;
    TestLinkForm form{plan};
    CLinkExchange exchange;
};

} // namespace merlin::test
