#pragma once
// The link exchange with the radio: opening and ending it, every burst from the serial port
// (echo cancellation, the check-byte gate), the read and write step functions, the transfer
// watchdog and the port search. Everything but the watchdog's wait runs on the UI thread.

#include "link/LinkClock.h"
#include "link/LinkForm.h"
#include "link/LinkState.h"
#include "link/LinkTransport.h"
#include "link/TransferWatchdog.h"
#include "link/UiDispatcher.h"
#include "plan/ChannelPlan.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace merlin {

struct LinkTiming {
    std::chrono::milliseconds watchdogPeriod{2000};
    std::chrono::milliseconds searchPeriod{200};
};

namespace LinkByte {
inline constexpr std::uint8_t kStart = 0x32;
inline constexpr std::uint8_t kReady = 0x7F; // also the search signature
inline constexpr std::uint8_t kModelQuery = 0x6F;
inline constexpr std::uint8_t kDataPhase = 0x5F;
inline constexpr std::uint8_t kAck = 0xAA;
inline constexpr std::uint8_t kRefusal = 0xFF;
inline constexpr std::uint8_t kReadReady = 0x44;  // answer to 0x7F on a read
inline constexpr std::uint8_t kReadModel = 0x15;  // answer to 0x6F on a read
inline constexpr std::uint8_t kWriteReady = 0x22; // answer to 0x7F on a write
inline constexpr std::uint8_t kEndMarker = 0x00;
// The radio's own handshake step in a read, answered with nothing. The read counts it as it
// counts its own handshake bytes coming back.
inline constexpr std::uint8_t kHandshakeStep = 0x45;
} // namespace LinkByte

// The radio's channel record in a read (11 bytes).
namespace RadioRecord {
inline constexpr std::size_t kSize = 11;
inline constexpr std::size_t kNumber = 0;   // channel 1..10: the table row
inline constexpr std::size_t kFreqHigh = 1; // frequency word, 5 kHz steps, 0xFFFF empty
inline constexpr std::size_t kFreqLow = 2;
inline constexpr std::size_t kFlags = 3; // 0x10: scan on
inline constexpr std::size_t kPKey = 4;
inline constexpr std::size_t kDecode = 5;
inline constexpr std::size_t kModel = 6;
inline constexpr std::size_t kEncode = 7;
inline constexpr std::size_t kCheck = 10; // over bytes 0..9
inline constexpr std::uint8_t kScanOn = 0x10;
} // namespace RadioRecord

// The channel frame of a write (12 bytes).
namespace RadioFrame {
inline constexpr std::size_t kSize = 12;
inline constexpr std::size_t kMark = 0;   // 0xAA
inline constexpr std::size_t kField1 = 1; // fixed, the same in every frame
inline constexpr std::size_t kField2 = 2;
inline constexpr std::size_t kRxHigh = 3; // receive word
inline constexpr std::size_t kRxLow = 4;
inline constexpr std::size_t kTxHigh = 5; // transmit word
inline constexpr std::size_t kTxLow = 6;
inline constexpr std::size_t kDecode = 7;
inline constexpr std::size_t kFlags = 8; // 0x10: scan on
inline constexpr std::size_t kEncode = 9;
inline constexpr std::size_t kPKey = 10;
inline constexpr std::size_t kCheck = 11; // over bytes 1..10
inline constexpr std::uint8_t kField1Value = 0x00;
inline constexpr std::uint8_t kField2Value = 0x00;
} // namespace RadioFrame

namespace test {
struct LinkExchangeAccess;
}

class CLinkExchange {
public:
    static constexpr int kMaxBurst = 50;
    static constexpr int kSearchTimerId = 1;
    static constexpr unsigned kBaud = 9600;
    static constexpr int kFixedColumnsAtRest = 2;
    static constexpr int kFixedColumnsInTransfer = 6;
    // The handshake is complete: records, frames and the data phase are accepted.
    static constexpr int kHandshakeDone = 2;
    // A write's step acts only on bursts shorter than this.
    static constexpr int kWriteAnswerLimit = 5;
    // Models up to this one have ten channels.
    static constexpr int kLastTenChannelModel = 2;
    enum LinkMode : int { kIdle = 0, kReading = 1, kWriting = 2 };
    enum ReadPhase : int { kPhaseStart = 1, kPhaseModelAnswered = 4, kPhaseData = 5 };

    // The exchange talks over the transport and keeps time with the clock; both outlive it. The
    // transport hands its bursts to ui's thread, where everything but the watchdog's wait runs.
    CLinkExchange(CChannelPlan& plan, ILinkForm& form, IUiDispatcher& ui, CLinkTransport& transport,
                  ILinkClock& clock, LinkTiming timing = {});
    ~CLinkExchange();
    CLinkExchange(const CLinkExchange&) = delete;
    CLinkExchange& operator=(const CLinkExchange&) = delete;

    // Commands
    void OnReadFromRadio();
    void OnWriteToRadio();
    // A read that fills the plan and form this exchange was made with, as a read does, and ends
    // without "UPLOAD COMPLETE": the caller compares and reports.
    void OnVerifyWithRadio();
    void OnAutoSearch();
    void OnAutoStop();
    void OnSearchTimer(int timerId);
    // The port the user picked: it becomes the configured port, is kept as a search keeps the
    // port it found, and opens.
    void ChoosePort(int index);
    // The watch thread's notification: one burst is waiting in the transport's m_QueueRead.
    void OnLinkData();

    // Makes this exchange the one the transport delivers to, as the constructor does. Only while
    // the transport is closed: another exchange on the same line has let go of it.
    void AttachTransport();

    void LoadPortConfig();
    // The configured port index (COM number - 1), as loaded, found by a search or set here.
    int ComPort() const { return m_state.g_nComPort; }
    void SetComPort(int index) { m_state.g_nComPort = index; }
    bool IsSearching() const { return m_state.g_bSearching; }
    // Asks a running search to stop at its next tick; set by every command that starts
    // something else.
    void RequestStop() { m_state.g_bStopRequest = true; }
    // The frames a transfer exchanges: the progress bar's range.
    int FrameCount() const { return m_state.g_nFrameCount; }
    bool PortOpen() const { return m_pComm->IsOpen(); }
    int OpenLinkPort();
    void CloseLinkPort();
    int EndLinkExchange();
    static std::uint8_t CalcCheckByte(const std::uint8_t* bytes, std::uint8_t n);

    // What the form's ResetPlan clears of the transfer: the watchdog is let go of.
    void ResetTransferBookkeeping();

    // A transfer is under way: the table is locked, or its watchdog may still act.
    bool TransferActive() const;
    LinkSnapshot Snapshot() const;

private:
    friend struct test::LinkExchangeAccess;
    using Burst = std::array<std::uint8_t, kMaxBurst>;
    struct Progress {
        int handshake, frame;
    };
    // The transfer a command has begun, reported once when it ends.
    struct Transfer {
        enum class Stage { None, Starting, Running, Ended };
        TransferKind kind = TransferKind::Read;
        Stage stage = Stage::None;
        int confirmed = 0;
        bool awaitingConfirmation = false; // a record stored or a frame sent, not yet confirmed
        std::uint8_t closingModel = 0;     // byte 6 of a read's closing burst
    };

    bool SendLinkByte(std::uint8_t b, std::chrono::milliseconds pause);
    void EnableTransferControls(bool enable);
    void ReadProtocolStep(const std::uint8_t* w, int n);
    void WriteProtocolStep(const std::uint8_t* w, int n);
    int StartTransferWatchdog();
    // The channel frame for table row k (1..10), or nothing when its frequency is out of band.
    std::optional<std::array<std::uint8_t, RadioFrame::kSize>> BuildChannelFrame(int row) const;
    bool OpenPort(int index);
    int PortError() const;
    std::string PortErrorText() const;
    Progress ProgressNow() const;
    void TakeBurst();
    void CancelEchoes();
    void Consume(std::size_t count = 1);
    void StartRead(TransferKind kind);
    void CompleteRead(const std::uint8_t* w);
    void ShowReadRecords();
    void EndRead();
    void RestartRead();
    void BeginTransfer(TransferKind kind);
    void StartTransfer(int mode, std::chrono::milliseconds settle);
    // Every transfer ends here. The first end of a transfer is reported; a later one (the
    // watchdog's expiry after a refusal, a burst nobody asked for) only acts on the form again.
    void EndTransfer(TransferEnd end);
    void ConfirmChannel();
    bool SendChannelFrame(int row);
    void EndWriteOnRefusal(std::string_view message);
    void EndWriteOnWrongCheck();
    void FinishWrite();
    void ShowTransferError(std::string_view message);
    void StopWatchdog();
    void SignalWatchdog();
    void OnWatchdogExpired();
    // Joins the threads of watchdogs that have ended, or of all of them (stopping them first).
    void ReapWatchdogs(bool all);
    void SetTableAtRest();
    void WritePortConfig(int index);

    CLinkState m_state;
    Transfer m_transfer;
    // Lowered by the watchdog's thread as well.
    std::atomic<int> m_nRetry{0};
    // Where the serial watch thread hands its bursts: the form's UI thread. Null once the
    // exchange is going away; the watch thread then keeps the bytes queued.
    std::atomic<IUiDispatcher*> g_hLinkWnd{nullptr};
    CLinkTransport* m_pComm;
    std::shared_ptr<CTransferWatchdog> m_pWatchdog;
    CChannelPlan& m_plan;
    ILinkForm& m_form;
    IUiDispatcher& m_ui;
    ILinkClock& m_clock;
    LinkTiming m_timing;
    std::vector<std::shared_ptr<CTransferWatchdog>> m_oldWatchdogs;
    bool m_bNoSuchPort = false;
    // Calls posted to the UI thread check this before touching the exchange.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace merlin
