// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One link exchange on the real serial code against the radio simulator process, at real time:
// the end-to-end tests and the link benchmark share it. Port index 0 is the simulator's link.

#include "ScopedEnv.h"
#include "SimProcess.h"
#include "TempDir.h"
#include "TestLinkForm.h"
#include "link/EventLoop.h"
#include "link/LinkExchange.h"
#include "link/SerialLink.h"

#include <memory>
#include <string>
#include <vector>

namespace merlin::test {

struct SimRig {
    SimRig() {
        env.Set("XDG_CONFIG_HOME", dir / "config");
        env.Set("MERLIN_SERIAL_PORTS", dir / "radio");
        exchange = std::make_unique<CLinkExchange>(plan, form, loop, port, clock);
    }
    ~SimRig() { exchange.reset(); }
    SimRig(const SimRig&) = delete;
    SimRig& operator=(const SimRig&) = delete;

    // The simulator on dir/radio, dumping what it is written to dir/dump.txt; false when it did
    // not start.
    bool StartSim(std::vector<std::string> args) {
        args.insert(args.end(), {"--link", dir / "radio", "--dump", dir / "dump.txt"});
        sim = std::make_unique<SimProcess>(args);
        return !sim->Path().empty();
    }

    ScopedEnv env;
    TempDir dir;
    std::unique_ptr<SimProcess> sim;
    CEventLoop loop;
    CRealClock clock{loop};
    CSerialLink port;
    CPlanDocument plan;
    TestLinkForm form{plan};
    std::unique_ptr<CLinkExchange> exchange;
};

} // namespace merlin::test
