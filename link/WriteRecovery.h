// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a write that did not complete may have left in the radio, in the words the user reads
// after the transfer's own message: which channels the radio confirmed and what to do next.

#include "link/TransferEnd.h"

#include <string>

namespace merlin {

// `confirmed`: frames of the write the radio answered with their check byte (the first ones, in
// channel order), as TransferOutcome::channels counts them.
std::string ConfirmedChannelsLine(int confirmed);

// The line for a transfer's end, or empty when there is nothing to tell: only a write that began
// talking to the radio and did not complete leaves it in doubt.
std::string WriteRecoveryLine(const TransferOutcome& outcome);

} // namespace merlin
