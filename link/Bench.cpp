#include "link/Bench.h"

#include "link/EventLoop.h"
#include "link/HeadlessForm.h"
#include "link/LinkExchange.h"
#include "link/LinkMessages.h"
#include "link/PortList.h"
#include "link/SerialLink.h"
#include "link/SerialPorts.h"
#include "link/WriteRecovery.h"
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
    void SetProgressPos(int position) override {
        CHeadlessForm::SetProgressPos(position);
        if (m_progress && reportProgress)
            m_progress(std::clamp(position, progressLow, progressHigh), progressHigh);
    }
    IPrompt& Prompt() override { return prompt; }

    CBenchPrompt prompt;
    bool reportProgress = false;

private:
    const std::function<void(int, int)>& m_progress;
};

// One radio's line: its exchange on a loop of this thread.
struct CRadioRun {
    CPlanDocument plan;
    CBenchForm form;
    CEventLoop loop;
    CRealClock clock{loop};
    CSerialLink port;
    CLinkExchange exchange{plan, form, loop, port, clock};

    CRadioRun(int portIndex, const std::function<void(int, int)>& progress) : form(plan, progress) {
        exchange.SetComPort(portIndex);
    }

    // Runs the transfer begun by start to its end: its outcome, or nothing when it did not
    // start or was stopped.
    std::optional<TransferOutcome> Run(const std::function<void()>& start, std::stop_token stop,
                                       bool& stopped) {
        form.outcomes.clear();
        form.prompt.lastError.clear();
        // Wakes the loop, which then sees the request.
        const std::stop_callback wake(stop, [this] { loop.Post([] {}); });
        start();
        loop.RunUntil([&] { return !exchange.TransferActive() || stop.stop_requested(); },
                      kTransferLimit);
        if (stop.stop_requested()) {
            exchange.EndForExit();
            stopped = true;
        } else if (exchange.TransferActive()) {
            exchange.EndForExit();
        }
        if (form.outcomes.empty())
            return std::nullopt;
        return form.outcomes.front();
    }

    std::string WhyNot(const std::optional<TransferOutcome>& outcome, std::string_view done) {
        if (!form.prompt.lastError.empty())
            return form.prompt.lastError;
        if (!outcome || outcome->end == TransferEnd::PortFailed)
            return "the transfer did not start";
        return "the transfer ended without " + std::string(done);
    }
};

} // namespace

std::string ResultText(const RadioResult& r) {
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
    run.plan = source;
    RadioResult result;
    bool stopped = false;
    const auto stoppedResult = [&](const std::optional<TransferOutcome>& write) {
        result.end = RadioResult::End::Stopped;
        result.text = "stopped during the transfer";
        result.confirmed = write ? write->channels : 0;
        result.mayHold = write ? WriteRecoveryLine(*write) : ConfirmedChannelsLine(0);
        return result;
    };

    if (options.backUp) {
        CPlanDocument before;
        before.StartUpOptions();
        const auto read = run.Run([&] { run.exchange.OnVerifyWithRadio(before); }, stop, stopped);
        if (stopped)
            return stoppedResult(std::nullopt);
        if (!read || read->end != TransferEnd::Completed) {
            result.text = "the backup read failed (" + run.WhyNot(read, LinkText::kUploadComplete) +
                          "); the radio was not written";
            result.mayHold = ConfirmedChannelsLine(0);
            return result;
        }
        const BackupResult backup = BackUpRead(before, portIndex + 1);
        if (!backup.Ok()) {
            result.text = BackupFailure(backup.problem) + "; the radio was not written";
            result.mayHold = ConfirmedChannelsLine(0);
            return result;
        }
        result.backup = backup.path;
    }

    run.form.reportProgress = true;
    const auto write = run.Run([&] { run.exchange.OnWriteToRadio(); }, stop, stopped);
    run.form.reportProgress = false;
    const int confirmed = write ? write->channels : 0;
    if (stopped)
        return stoppedResult(write);
    result.confirmed = confirmed;
    if (!write || write->end != TransferEnd::Completed) {
        result.text = run.WhyNot(write, LinkText::kDownloadComplete);
        result.mayHold = write ? WriteRecoveryLine(*write) : std::string();
        return result;
    }
    if (!options.verify) {
        result.end = RadioResult::End::Written;
        return result;
    }
    CPlanDocument back;
    back.StartUpOptions();
    const auto read = run.Run([&] { run.exchange.OnVerifyWithRadio(back); }, stop, stopped);
    if (stopped) {
        result.end = RadioResult::End::Stopped;
        result.text = "written, stopped before the read back";
        return result;
    }
    if (!read || read->end != TransferEnd::Completed) {
        result.text =
            "written, but the read back failed: " + run.WhyNot(read, LinkText::kUploadComplete);
        return result;
    }
    const auto differences = ComparePlans({back, "radio"}, {source, "plan"});
    if (!differences.empty()) {
        result.end = RadioResult::End::Differs;
        for (const auto& line : differences)
            result.text += (result.text.empty() ? "" : "\n") + line;
        return result;
    }
    result.end = RadioResult::End::Verified;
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

void CBench::Stop() {
    for (auto& thread : m_threads)
        thread.request_stop();
}

void CBench::Wait() {
    for (auto& thread : m_threads)
        if (thread.joinable())
            thread.join();
    m_threads.clear();
}

void CBench::Emit(const BenchEvent& event) {
    std::lock_guard lock(m_emitMutex);
    if (m_listener)
        m_listener(event);
}

void CBench::RunOnce(int port, std::stop_token stop) {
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
        std::unique_lock lock(mutex);
        wake.wait_for(lock, stop, m_options.lookPeriod, [] { return false; });
    }
    --m_running;
}

void CBench::Program(int port, const std::string& serial, std::stop_token stop) {
    BenchEvent started;
    started.kind = BenchEvent::Kind::Started;
    started.port = port;
    started.radio = ++m_radios;
    started.serial = serial;
    Emit(started);
    const auto progress = [&](int frame, int frames) {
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
    ++m_ended;
    if (finished.result.Passed())
        ++m_passed;
    if (finished.result.end == RadioResult::End::Stopped)
        ++m_stopped;
    Emit(finished);
}

} // namespace merlin
