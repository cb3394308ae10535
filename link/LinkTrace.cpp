// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/LinkTrace.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace merlin {

bool LinkTraceOn() {
    // The environment is read once, on the first call; setting or clearing MERLIN_TRACE later in
    // the run changes nothing.
    static const bool on = std::getenv("MERLIN_TRACE") != nullptr;
    return on;
}

void LinkTrace(const char* format, ...) {
    if (!LinkTraceOn())
        return;
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
}

} // namespace merlin
