// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a channel list: refused with nothing taken, or read; a list that is read goes
// into a plan, and comes out of it as the same channels and the same list.
#include "plan/CsvPlan.h"

#include <cstdlib>

using namespace merlin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const CsvRead read = ReadCsvPlan(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!read.Ok()) {
        for (const auto& channel : read.channels)
            if (channel)
                std::abort(); // a refused list gives nothing
        return 0;
    }
    CPlanDocument plan;
    ImportChannels(read.channels, plan);
    const CsvRead fromTable = ChannelsOfPlan(plan);
    if (!fromTable.Ok() || fromTable.channels != read.channels)
        std::abort();
    const CsvRead again = ReadCsvPlan(WriteCsvPlan(fromTable.channels));
    if (!again.Ok() || again.channels != read.channels)
        std::abort();
    return 0;
}
