#pragma once
// The link's process-wide values. Atomic where the watch or watchdog thread also touches them.

#include <atomic>
#include <cstdint>

namespace merlin {

class IUiDispatcher;

// Where the serial watch thread hands its bursts: the form's UI thread. Null before the form
// exists and after it is gone; the watch thread then keeps the bytes queued.
inline std::atomic<IUiDispatcher*> g_hLinkWnd{nullptr};

inline std::atomic<std::int8_t> g_nHandshake{0};
inline std::atomic<std::uint8_t> g_nFrameCount{10};
inline std::atomic<bool> g_bTransferDone{false};
inline std::atomic<bool> g_bErrorShown{false};
inline std::atomic<std::uint8_t> g_byLastRawByte{0};
inline std::atomic<bool> g_bCheckPending{false};
inline std::atomic<std::uint8_t> g_byExpectedCheck{0};
inline std::atomic<bool> g_bSearching{false};
inline std::atomic<bool> g_bRadioFound{false};
inline std::atomic<bool> g_bStopRequest{false};
inline std::atomic<int> g_nComPort{0};

} // namespace merlin
