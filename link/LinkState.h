#pragma once
// The state a transfer shares between the protocol's steps, the serial watch thread and the
// watchdog. One link exchange owns one; the names are the protocol's own. Atomic where a thread
// other than the user-interface thread also touches them.

#include <atomic>
#include <cstdint>

namespace merlin {

class IUiDispatcher;

struct CLinkState {
    // Where the serial watch thread hands its bursts: the form's UI thread. Null once the
    // exchange is going away; the watch thread then keeps the bytes queued.
    std::atomic<IUiDispatcher*> g_hLinkWnd{nullptr};

    std::atomic<std::int8_t> g_nHandshake{0};
    std::atomic<std::uint8_t> g_nFrameCount{10};
    std::atomic<bool> g_bTransferDone{false};
    std::atomic<bool> g_bErrorShown{false};
    std::atomic<std::uint8_t> g_byLastRawByte{0};
    std::atomic<bool> g_bCheckPending{false};
    std::atomic<std::uint8_t> g_byExpectedCheck{0};
    std::atomic<bool> g_bSearching{false};
    std::atomic<bool> g_bRadioFound{false};
    std::atomic<bool> g_bStopRequest{false};
    std::atomic<int> g_nComPort{0};
};

} // namespace merlin
