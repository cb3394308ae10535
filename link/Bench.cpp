// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/Bench.h"

#include "link/EventLoop.h"
#include "link/HeadlessForm.h"
#include "link/LinkExchange.h"
#include "link/LinkMessages.h"
#include "link/PortList.h"
#include "link/SerialLink.h"
#include "link/SerialPorts.h"
#include "link/WriteRecovery.h"
#include "link/WriteSequence.h"
#include "plan/Backups.h"
#include "plan/ChannelTableLayout.h"
#include "plan/PlanCompare.h"
#include "plan/ProgrammingLog.h"

#include <condition_variable>
#include <ctime>

namespace merlin {

using namespace std::chrono_literals;

namespace {

// Far beyond any transfer; the watchdog ends a silent one within seconds.
constexpr auto kTransferLimit = 120s;

// Keeps the last error box's text and answers every question with Yes.
class CBenchPrompt : public IPrompt {
public:
    // Only Stop-icon boxes are kept, each replacing the last. Every question is answered Yes, so a
    // headless transfer never waits on a reply.
    PromptAnswer Show(std::string_view text, PromptIcon icon, PromptButtons) override {
        if (icon == PromptIcon::Stop)
            lastError = text;
        return PromptAnswer::Yes;
    }
    std::string lastError;
};

class CBenchForm : public CHeadlessForm {
public:
    CBenchForm(CPlanDocument& d, const std::function<void(int, int)>& onProgress)
        : CHeadlessForm(d), m_progress(onProgress) {}
    // Progress goes out only while the exchange is writing. The position is clamped into
    // progressLow..progressHigh and sent with progressHigh as the total.
    void SetProgressPos(int position) override {
        CHeadlessForm::SetProgressPos(position);
        if (m_progress && isWriting && isWriting())
            m_progress(std::clamp(position, progressLow, progressHigh), progressHigh);
    }
    IPrompt& Prompt() override { return prompt; }

    CBenchPrompt prompt;
    // The bar follows the write's frames, not the reads around it.
    std::function<bool()> isWriting;

private:
    // A reference: the callback given to the constructor must outlive the form. In ProgramRadio it
    // is the caller's progress argument.
    const std::function<void(int, int)>& m_progress;
};

// One radio's line: its exchange on a loop of this thread.
struct CRadioRun {
    // Members are built in declaration order, so plan, form, loop, clock and port all exist before
    // exchange takes them.
    CPlanDocument plan;
    CBenchForm form;
    CEventLoop loop;
    CRealClock clock{loop};
    CSerialLink port;
    CLinkExchange exchange{plan, form, loop, port, clock};

    CRadioRun(int portIndex, const std::function<void(int, int)>& progress) : form(plan, progress) {
        exchange.SetComPort(portIndex);
        // Set after exchange is built. The run lives in one frame of ProgramRadio, so the captured
        // this stays valid.
        form.isWriting = [this] {
            return exchange.Snapshot().m_nLinkMode == CLinkExchange::kWriting;
        };
    }

    // Why a transfer failed: the box that said so, else how it ended.
    std::string WhyNot(TransferEnd end, std::string_view done) const {
        // The last error box wins over the generic wording; PortFailed reads as a transfer that
        // never started.
        if (!form.prompt.lastError.empty())
            return form.prompt.lastError;
        if (end == TransferEnd::PortFailed)
            return "the transfer did not start";
        return "the transfer ended without " + std::string(done);
    }
};
} // namespace

std::string ResultText(const RadioResult& r) {
    // Stopped shares the "failed: " wording. Differs and the failures add their text.
    switch (r.end) {
    case RadioResult::End::Written:
        return "written";
    case RadioResult::End::Verified:
        return "written and verified";
    case RadioResult::End::Differs:
        return "differs: " + r.text;
    case RadioResult::End::Failed:
    case RadioResult::End::Stopped:
        return "failed: " + r.text;
    }
    return {};
}

RadioResult ProgramRadio(const CPlanDocument& source, int portIndex, const BenchOptions& options,
                         const std::function<void(int, int)>& progress, std::stop_token stop) {
    CRadioRun run(portIndex, progress);
    // The document is copied, so the sequence works on its own plan and may change it.
    run.plan = source;
    WriteSequenceOptions sequenceOptions;
    sequenceOptions.backup = options.backUp;
    sequenceOptions.verify = options.verify;
    sequenceOptions.planName = "plan";
    CWriteSequence sequence(run.exchange, run.plan, run.clock, sequenceOptions);
    std::optional<TransferOutcome> write;
    // Only the write's outcome is kept, for the channel count and the recovery line; every outcome
    // still goes to the sequence.
    run.form.onTransferEnd = [&](const TransferOutcome& o) {
        if (o.kind == TransferKind::Write)
            write = o;
        sequence.OnTransferEnd(o);
    };
    // Wakes the loop, which then sees the request.
    const std::stop_callback wake(stop, [&run] { run.loop.Post([] {}); });
    sequence.Start();
    // The loop runs until the sequence and any transfer are done, or a stop arrives, for at most
    // three transfer limits (360 s).
    run.loop.RunUntil(
        [&] {
            return (!sequence.Running() && !run.exchange.TransferActive()) || stop.stop_requested();
        },
        kTransferLimit * 3);
    const bool stopped = stop.stop_requested();
    // A stop, or a transfer still active when the time ran out, ends the exchange before the
    // sequence is cancelled.
    if (stopped || run.exchange.TransferActive())
        run.exchange.EndForExit();
    sequence.Cancel();
    run.form.onTransferEnd = nullptr;

    const WriteSequenceResult& r = sequence.Result();
    RadioResult result;
    result.backup = r.backupPath;
    // The count of channels the write confirmed, 0 when no write ended.
    result.confirmed = write ? write->channels : 0;
    if (stopped) {
        result.end = RadioResult::End::Stopped;
        // The wording tells whether the radio already holds the whole plan; mayHold falls back to
        // zero channels when no write ended.
        result.text = write && write->end == TransferEnd::Completed
                          ? "written, stopped before the read back"
                          : "stopped during the transfer";
        result.mayHold = write ? WriteRecoveryLine(*write) : ConfirmedChannelsLine(0);
        return result;
    }
    switch (r.end) {
    case WriteSequenceEnd::Written:
        result.end = RadioResult::End::Written;
        return result;
    case WriteSequenceEnd::Verified:
        result.end = RadioResult::End::Verified;
        return result;
    case WriteSequenceEnd::Differs:
        result.end = RadioResult::End::Differs;
        // Only the last attempt's differences are reported, joined one per line.
        for (const auto& line : r.attempts.back().differences)
            result.text += (result.text.empty() ? "" : "\n") + line;
        return result;
    case WriteSequenceEnd::NotStarted:
        result.text = "the radio was not written: " +
                      (r.problem.empty() ? std::string("the write did not start") : r.problem);
        // The error box is added only when the backup read did not complete.
        if (r.backupReadEnd != TransferEnd::Completed && !run.form.prompt.lastError.empty())
            result.text += " (" + run.form.prompt.lastError + ")";
        result.mayHold = ConfirmedChannelsLine(0);
        return result;
    case WriteSequenceEnd::Failed:
        break;
    }
    // For Failed, the last attempt tells whether the write itself failed, and what the radio may
    // hold, or only the read back.
    const WriteAttempt& last = r.attempts.back();
    if (!last.Written()) {
        result.text = run.WhyNot(last.write.end, LinkText::kDownloadComplete);
        result.mayHold = WriteRecoveryLine(last.write);
    } else {
        result.text = "written, but the read back failed: " +
                      run.WhyNot(last.readBackEnd, LinkText::kUploadComplete);
    }
    return result;
}

CBench::CBench(const CPlanDocument& plan, std::string planFile, BenchOptions options,
               std::string logPath, Listener listener)
    : m_plan(plan), m_planFile(std::move(planFile)), m_options(options),
      m_logPath(std::move(logPath)), m_listener(std::move(listener)) {}

CBench::~CBench() {
    Stop();
    Wait();
}

void CBench::StartOnce(const std::vector<int>& ports) {
    // m_running counts up before each thread starts, so Running() is true at once; each thread
    // counts itself down at its end.
    for (const int port : ports) {
        ++m_running;
        m_threads.emplace_back([this, port](std::stop_token stop) { RunOnce(port, stop); });
    }
}

void CBench::StartWatching(const std::vector<int>& ports) {
    for (const int port : ports) {
        ++m_running;
        m_threads.emplace_back([this, port](std::stop_token stop) { RunWatching(port, stop); });
    }
}

// Only requests the stop; Wait joins. The destructor does both.
void CBench::Stop() {
    for (auto& thread : m_threads)
        thread.request_stop();
}

void CBench::Wait() {
    for (auto& thread : m_threads)
        if (thread.joinable())
            thread.join();
    // Joins and clears, so a later Start begins with no old threads.
    m_threads.clear();
}

void CBench::Emit(const BenchEvent& event) {
    // Serialises the listener across the port threads, so it is never called on two threads at
    // once.
    std::lock_guard lock(m_emitMutex);
    if (m_listener)
        m_listener(event);
}

void CBench::RunOnce(int port, std::stop_token stop) {
    // An unknown port gives an empty path.
    const std::string path = PortDevicePath(port).value_or("");
    Program(port, DescribePortDevice(path).serial, stop);
    --m_running;
}

void CBench::RunWatching(int port, std::stop_token stop) {
    const std::string path = PortDevicePath(port).value_or("");
    CPortWatch watch;
    BenchEvent watching;
    watching.kind = BenchEvent::Kind::Watching;
    watching.port = port;
    Emit(watching);
    std::mutex mutex;
    std::condition_variable_any wake;
    while (!stop.stop_requested()) {
        // A probe is made only when CPortWatch wants one. A true Look means a new radio to
        // program; Done turning to Waiting means the programmed radio has gone.
        const PortPresence presence = LookAtPort(path);
        const ProbeAnswer answer =
            watch.WantsProbe(presence) ? ProbeRadio(path) : ProbeAnswer::CannotOpen;
        const CPortWatch::State before = watch.Current();
        if (watch.Look(presence, answer)) {
            Program(port, DescribePortDevice(path).serial, stop);
            watch.Finished();
        } else if (before == CPortWatch::State::Done &&
                   watch.Current() == CPortWatch::State::Waiting) {
            BenchEvent gone = watching;
            gone.kind = BenchEvent::Kind::Gone;
            Emit(gone);
        }
        // Nothing notifies this local pair: the wait ends after lookPeriod, or at once when a stop
        // is requested, since condition_variable_any's stop_token wait returns then.
        std::unique_lock lock(mutex);
        wake.wait_for(lock, stop, m_options.lookPeriod, [] { return false; });
    }
    --m_running;
}

void CBench::Program(int port, const std::string& serial, std::stop_token stop) {
    BenchEvent started;
    started.kind = BenchEvent::Kind::Started;
    started.port = port;
    // Taken from one atomic counter shared by all ports, so radio numbers are unique and start at
    // 1.
    started.radio = ++m_radios;
    started.serial = serial;
    Emit(started);
    const auto progress = [&](int frame, int frames) {
        // Each progress event copies started, keeping port, radio and serial.
        BenchEvent e = started;
        e.kind = BenchEvent::Kind::Progress;
        e.frame = frame;
        e.frames = frames;
        Emit(e);
    };
    BenchEvent finished = started;
    finished.kind = BenchEvent::Kind::Finished;
    finished.result = ProgramRadio(m_plan, port, m_options, progress, stop);
    if (!m_logPath.empty()) {
        const ProgrammingLogEntry entry{std::time(nullptr),
                                        ComName(port),
                                        serial,
                                        m_planFile,
                                        ResultText(finished.result),
                                        finished.result.confirmed};
        finished.logProblem = AppendProgrammingLog(m_logPath, entry);
    }
    // The counters change before Finished is emitted, so a listener reading Ended() or Passed()
    // sees this radio counted.
    ++m_ended;
    if (finished.result.Passed())
        ++m_passed;
    if (finished.result.end == RadioResult::End::Stopped)
        ++m_stopped;
    Emit(finished);
}

} // namespace merlin
