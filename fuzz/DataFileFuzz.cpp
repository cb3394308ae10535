// SPDX-License-Identifier: GPL-3.0-or-later
// Any byte sequence as a data file: it is accepted or rejected, never read out of bounds, and an
// accepted one saves to a channel block that reopens to the same block.
#include "plan/FileCommands.h"

#include <cstdlib>

using namespace merlin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CPlanDocument plan;
    if (ApplyDataFile(std::span(data, size), plan) != DataFileStatus::Ok)
        return 0;
    const ChannelBlock saved = EncodeChannelBlock(plan);
    CPlanDocument reopened;
    DecodeChannelBlock(saved, reopened);
    if (EncodeChannelBlock(reopened) != saved)
        std::abort();
    return 0;
}
