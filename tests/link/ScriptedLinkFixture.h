// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exchange on a line the test plays burst by burst, with a clock that moves only when the
// test runs it: no pseudo-terminal, no real time.

#include "tests/support/LinkRig.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace merlin::test {

class ScriptedLinkTest : public ::testing::Test {
protected:
    using Bytes = std::vector<std::uint8_t>;

    explicit ScriptedLinkTest(LinkTiming timing = {}) : rig(timing) {
        env.Set("MERLIN_SERIAL_PORTS", dir / "line");
        env.Set("XDG_CONFIG_HOME", dir / "config");
    }

    void Deliver(const Bytes& burst) { rig.line.Deliver(burst); }
    // What the exchange has sent since the last look.
    Bytes Sent() { return rig.line.TakeSent(); }

    ScopedEnv env;
    TempDir dir;
    LinkRig rig;
    CPlanDocument& plan = rig.plan;
    TestLinkForm& form = rig.form;
    CLinkExchange& exchange = rig.exchange;
    CManualClock& clock = rig.clock;
};

} // namespace merlin::test
