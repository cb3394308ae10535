// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/WriteRecovery.h"

#include "plan/ChannelTableLayout.h"
#include "plan/PlanDocument.h"

#include <algorithm>

namespace merlin {

namespace {
constexpr std::string_view kDash = "\u2013";
constexpr std::string_view kWhatToDo = "Write again, or restore its backup.";

// Channels first..last (0-based), as the table names them.
std::string Span(int first, int last) {
    const std::string a = ChannelName(first + kFirstChannelRow);
    if (first == last)
        return a;
    return a + std::string(kDash) + ChannelName(last + kFirstChannelRow);
}
} // namespace

std::string ConfirmedChannelsLine(int confirmed) {
    const int n = std::clamp(confirmed, 0, kChannelCount);
    if (n == 0)
        return "Nothing was confirmed; the radio should be unchanged.";
    const std::string done = Span(0, n - 1);
    if (n == kChannelCount)
        // Every frame went in, but the radio never took the end of the write.
        return done +
               " were confirmed, the end of the write was not: the radio may not keep "
               "them. " +
               std::string(kWhatToDo);
    const std::string rest = Span(n, kChannelCount - 1);
    return done + (n == 1 ? " was" : " were") + " confirmed, " + rest +
           (kChannelCount - n == 1 ? " was" : " were") +
           " not: the radio may hold parts of two plans. " + std::string(kWhatToDo);
}

std::string WriteRecoveryLine(const TransferOutcome& outcome) {
    if (outcome.kind != TransferKind::Write)
        return {};
    switch (outcome.end) {
    case TransferEnd::Completed:
    case TransferEnd::PortFailed: // nothing was sent
    case TransferEnd::OutOfRange: // refused before the port opened
        return {};
    default:
        break;
    }
    return ConfirmedChannelsLine(outcome.channels);
}

} // namespace merlin
