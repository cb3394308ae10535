// SPDX-License-Identifier: GPL-3.0-or-later
// merlin-cli write --watch on Windows: not built here (its port watch and programming log are
// Linux's); the option is refused with a clear word instead of being dropped from the help.

#include "WatchVerb.h"

#include <iostream>

namespace merlin {

int RunWriteWatch(const WatchRequest&, bool& signalTaken) {
    signalTaken = false;
    std::cerr << "merlin-cli: write --watch is not available on Windows; write each radio with "
                 "merlin-cli write\n";
    return 1;
}

} // namespace merlin
