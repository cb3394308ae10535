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

    // Moves the clock on, event by event (bursts due, the watchdog's deadlines, the search
    // timer), running what each posts, until done() holds, or nothing is left to happen within
    // the limit. Returns done().
    template <class Done>
    bool RunUntil(Done done, std::chrono::milliseconds limit = std::chrono::minutes(5)) {
        const auto end = clock.Now() + limit;
        for (;;) {
            loop.RunFor(std::chrono::milliseconds(0));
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
    CChannelPlan plan;
    TestLinkForm form{plan};
    CLinkExchange exchange;
};

} // namespace merlin::test
