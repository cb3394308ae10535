// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The link's debug trace: received bytes, check-byte mismatches, port probing. Off unless the
// environment sets MERLIN_TRACE; it carries no behaviour.

namespace merlin {

bool LinkTraceOn();
void LinkTrace(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace merlin
