// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a transfer with the radio ended: the value the front ends act on. The texts the user sees
// are the boxes the link shows; this is what the program decides by.

namespace merlin {

enum class TransferEnd {
    Completed,     // the radio took or gave every channel
    Timeout,       // the radio fell silent and the watchdog ended the transfer
    Refused,       // the radio refused, with no retry left
    ChecksumError, // a write's frame was answered with another check byte
    PortFailed,    // the port did not open: nothing was sent
    OutOfRange,    // a channel's frequency the radio cannot take: it was not sent
    Interrupted,   // another command ended the exchange (Auto Stop, closing the window)
    Unasked,       // the radio spoke while nothing was asked of it
};

enum class TransferKind {
    Read,
    Write,
    // A read into a plan of its own, to compare with: it ends without "UPLOAD COMPLETE".
    Verify,
};

struct TransferOutcome {
    TransferKind kind = TransferKind::Read;
    TransferEnd end = TransferEnd::Completed;
    // Records of a read the radio acknowledged, frames of a write it answered with their check
    // byte.
    int channels = 0;
};

} // namespace merlin
