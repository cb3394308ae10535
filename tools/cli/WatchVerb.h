// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// merlin-cli write PLAN --watch: the programming bench on a terminal. Every radio that appears
// on a watched port is written once, one line per radio on standard output, and each result is
// appended to the programming log. A signal between radios ends the watch with a summary line;
// a signal during a transfer fails that radio and ends as any radio verb ends on a signal.

#include <optional>
#include <string>
#include <vector>

namespace merlin {

struct WatchRequest {
    std::string plan;
    std::vector<int> ports; // empty: the configured port
    bool verify = false;
    bool backUp = true;
    std::optional<std::string> log; // another log file than the data folder's
};

// The exit status: 0 when every radio passed, 1 otherwise. `signalTaken` is set when a signal
// ended the watch between radios, so that it is no failure of its own.
int RunWriteWatch(const WatchRequest& request, bool& signalTaken);

} // namespace merlin
