// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The link exchange with the radio, one per line: the commands' shared start, opening and ending
// the exchange, every burst from the serial port (echo cancellation, the check-byte gate), the
// read and write step functions and the one place every transfer ends. It drives the transfer
// watchdog (CTransferWatchdog) and the port search (CPortSearch), and keeps the configured port in
// the store it is given. Everything but the watchdog's wait runs on the UI thread.

#include "link/LinkBytes.h"
#include "link/LinkClock.h"
#include "link/LinkForm.h"
#include "link/LinkState.h"
#include "link/LinkTransport.h"
#include "link/PortConfig.h"
#include "link/PortSearch.h"
#include "link/RadioCodec.h"
#include "link/TransferWatchdog.h"
#include "link/UiDispatcher.h"
#include "plan/PlanDocument.h"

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

namespace test {
struct LinkExchangeAccess;
}

class CLinkExchange : private CPortSearch::ILine {
public:
    static constexpr int kMaxBurst = 50;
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
    // The steps a command runs before it goes on, after the transfer lock and in this order; each
    // command names those it needs.
    enum CommandStep : unsigned {
        kTakesControls = 1u << 0,   // the form's data exchange, controls into the plan
        kStopsSearch = 1u << 1,     // a running search stops at its next tick
        kChecksOpenEdit = 1u << 2,  // an open edit whose text would be refused ends refused
        kAsksUnsavedWork = 1u << 3, // unsaved changes are saved, discarded or kept (cancel)
        kAsksPendingEdit = 1u << 4, // "Set did not end. Do you progress continuation?"
        kCommitsOpenEdit = 1u << 5, // an open edit ends, its text stored
    };
    enum ReadPhase : int { kPhaseStart = 1, kPhaseModelAnswered = 4, kPhaseData = 5 };

    // The exchange talks over the transport and keeps time with the clock; both outlive it. The
    // transport hands its bursts to ui's thread, where everything but the watchdog's wait runs.
    // A read fills the form's document, a write sends it. The configured port is kept in the
    // store (the configuration file when none is given).
    CLinkExchange(CPlanDocument& plan, ILinkForm& form, IUiDispatcher& ui,
                  CLinkTransport& transport, ILinkClock& clock, LinkTiming timing = {},
                  IPortConfigStore* store = nullptr);
    ~CLinkExchange();
    CLinkExchange(const CLinkExchange&) = delete;
    CLinkExchange& operator=(const CLinkExchange&) = delete;

    // Commands
    void OnReadFromRadio();
    void OnWriteToRadio();
    // A write of another document than the form's, such as a backup written back: nothing of the
    // form's is taken or sent, and a channel the radio cannot take is only named. The document
    // stays in use until the next transfer begins.
    void OnWriteFromDocument(CPlanDocument& from);
    // A read into another document than the form's, which nothing of the form's changes; it ends
    // without "UPLOAD COMPLETE": the caller compares when the end is reported. The document stays
    // in use until the next transfer begins.
    void OnVerifyWithRadio(CPlanDocument& into);
    // The shared start of every command of the link: false when the transfer lock is set or a
    // step says no, and the command goes no further.
    bool CommandMayStart(unsigned steps);
    void OnAutoSearch();
    void OnAutoStop();
    // The port the user picked: it becomes the configured port, is kept as a search keeps the
    // port it found, and opens.
    void ChoosePort(int index);
    // The watch thread's notification: one burst is waiting in the transport's m_QueueRead.
    void OnLinkData();

    void LoadPortConfig();
    // The configured port index (COM number - 1), as loaded, found by a search or set here.
    int ComPort() const { return m_state.g_nComPort; }
    void SetComPort(int index) { m_state.g_nComPort = index; }
    // Why the port last found or chosen could not be kept; empty when it was.
    const std::string& PortConfigProblem() const { return m_portConfigProblem; }
    bool IsSearching() const { return m_state.g_bSearching; }
    // How the latest search ended; nothing while one runs or before the first.
    std::optional<SearchEnd> LastSearchEnd() const { return m_search.LastEnd(); }
    // Asks a running search to stop at its next tick; set by every command that starts
    // something else.
    void RequestStop() { m_state.g_bStopRequest = true; }
    // The frames a transfer exchanges: the progress bar's range.
    int FrameCount() const { return m_state.g_nFrameCount; }
    bool PortOpen() const { return m_pComm->IsOpen(); }
    int OpenLinkPort() override;
    void CloseLinkPort();
    int EndLinkExchange() override;
    // The program is about to end (a signal): a transfer or search in progress ends without a
    // message and the port is let go as Close does.
    void EndForExit();
    static std::uint8_t CalcCheckByte(const std::uint8_t* bytes, std::uint8_t n) {
        return merlin::CalcCheckByte(bytes, n);
    }

    // What the form's ResetPlan clears of the transfer: the watchdog is let go of.
    void ResetTransferBookkeeping();

    // A transfer is under way: the table is locked, or its watchdog may still act.
    bool TransferActive() const;
    LinkSnapshot Snapshot() const;
    // The document the current or latest transfer reads into or sends from.
    const CPlanDocument& Target() const { return *m_target; }
    // The form's own document: what Read fills and Write sends.
    const CPlanDocument& OwnDocument() const { return *m_own; }
    // Transfers a command has begun so far: a command that went no further leaves it as it was.
    unsigned TransfersBegun() const { return m_transfersBegun; }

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
        // A read's records, by slot; a completed read decodes them into the target.
        std::array<std::optional<RadioRecord::Bytes>, kChannelCount> records;
    };

    bool SendLinkByte(std::uint8_t b, std::chrono::milliseconds pause) override;
    void EnableTransferControls(bool enable);
    void ReadProtocolStep(const std::uint8_t* w, int n);
    void WriteProtocolStep(const std::uint8_t* w, int n);
    void StartWrite(CPlanDocument& from);
    int StartTransferWatchdog();
    // The channel frame for table row k (1..10), or nothing when its frequency is out of band.
    std::optional<RadioFrame::Bytes> BuildChannelFrame(int row) const {
        return RadioFrame::Encode(*m_target, row - 1);
    }
    bool OpenPort(int index) override;
    void KeepPort(int index) override;
    int PortError() const override;
    std::string PortErrorText() const override;
    Progress ProgressNow() const;
    void TakeBurst();
    void CancelEchoes();
    void Consume(std::size_t count = 1);
    void CompleteRead(const std::uint8_t* w);
    void ShowReadRecords();
    void EndRead();
    void RestartRead();
    void BeginTransfer(TransferKind kind, CPlanDocument& target);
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

    CLinkState m_state;
    Transfer m_transfer;
    // The form's own document, and what the current transfer reads into or sends from.
    CPlanDocument* m_own;
    CPlanDocument* m_target;
    // Lowered by the watchdog's thread as well.
    std::atomic<int> m_nRetry{0};
    // Where the serial watch thread hands its bursts: the form's UI thread. Null once the
    // exchange is going away; the watch thread then keeps the bytes queued.
    std::atomic<IUiDispatcher*> g_hLinkWnd{nullptr};
    CLinkTransport* m_pComm;
    std::shared_ptr<CTransferWatchdog> m_pWatchdog;
    ILinkForm& m_form;
    IUiDispatcher& m_ui;
    ILinkClock& m_clock;
    LinkTiming m_timing;
    std::vector<std::shared_ptr<CTransferWatchdog>> m_oldWatchdogs;
    std::unique_ptr<IPortConfigStore> m_ownStore;
    IPortConfigStore& m_store;
    CPortSearch m_search;
    bool m_bNoSuchPort = false;
    unsigned m_transfersBegun = 0;
    std::string m_portConfigProblem;
    // Calls posted to the UI thread check this before touching the exchange.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace merlin
