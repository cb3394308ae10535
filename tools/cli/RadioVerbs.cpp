// SPDX-License-Identifier: GPL-3.0-or-later
#include "RadioVerbs.h"

#include "CliForm.h"
#include "CliPlatform.h"
#include "Interrupt.h"
#include "JsonOutput.h"
#include "SaveTarget.h"
#include "link/EventLoop.h"
#include "link/LinkExchange.h"
#include "link/LinkMessages.h"
#include "link/PortList.h"
#include "link/SerialLink.h"
#include "link/SerialPorts.h"
#include "link/WriteRecovery.h"
#include "link/WriteSequence.h"
#include "plan/Backups.h"
#include "plan/ChannelTableLayout.h"
#include "plan/FileCommands.h"
#include "plan/PlanCompare.h"
#include "plan/UserFolders.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace merlin {

using namespace std::chrono_literals;

namespace {
// Far beyond any transfer; the watchdog ends a silent one within seconds.
constexpr auto kTransferLimit = 120s;
// 256 ports at one per 200 ms tick, and some slack.
constexpr auto kSearchLimit = 70s;

// How one port's exchange ended: its completion message, or why it failed.
struct Outcome {
    bool ok = false;
    std::string text;
};

bool Interrupted() {
    const CCliInterrupt* interrupt = CCliInterrupt::Current();
    return interrupt && interrupt->Signal() != 0;
}

struct CRadioSession {
    CPlanDocument plan;
    CCliForm form{plan};
    CEventLoop loop;
    CRealClock clock{loop};
    CSerialLink port;
    CLinkExchange exchange{plan, form, loop, port, clock};
    // Last, so that it goes first: a signal ends the exchange on this session's thread.
    CCliInterrupt::Watch interruptWatch{loop, [this] { exchange.EndForExit(); }};

    // The configured port, or the one given.
    explicit CRadioSession(std::optional<int> portIndex) {
        exchange.LoadPortConfig();
        if (portIndex)
            exchange.SetComPort(*portIndex);
    }
    // One of several radios: on its port, its lines labelled with it. The configuration file is
    // neither read nor made, since the port is given.
    CRadioSession(int portIndex, std::string label) {
        form.prompt.label = std::move(label);
        form.showProgress = false;
        exchange.SetComPort(portIndex);
    }

    Outcome Fail(std::string text) {
        PrintLine(form.prompt.label, "merlin-cli: " + text);
        return {false, std::move(text)};
    }

    // Runs a read or a write to its end, the watchdog's last word included. It succeeded when
    // it ended complete; the text is its completion message, or the box that told why not.
    Outcome Transfer(TransferKind kind) {
        form.outcomes.clear();
        form.prompt.ForgetErrors();
        if (kind == TransferKind::Write)
            exchange.OnWriteToRadio();
        else
            exchange.OnReadFromRadio();
        const bool ended = loop.RunUntil(
            [this] { return !exchange.TransferActive() || Interrupted(); }, kTransferLimit);
        form.prompt.EndProgressLine();
        if (Interrupted()) {
            exchange.EndForExit();
            return {false, "stopped by a signal"};
        }
        if (!ended)
            return Fail("the transfer did not end in time");
        const std::string complete(kind == TransferKind::Write ? LinkText::kDownloadComplete
                                                               : LinkText::kUploadComplete);
        if (form.outcomes.empty())
            return Fail("the transfer did not start; try again");
        const TransferEnd end = form.outcomes.front().end;
        if (end == TransferEnd::Completed)
            return {true, complete};
        if (form.prompt.SawError())
            return {false, form.prompt.LastError()};
        if (end == TransferEnd::PortFailed) // the port opened only at the second try
            return Fail("the transfer did not start; try again");
        return {false, "the transfer ended without " + complete};
    }

    // The session's plan written as the options say (backup, write, read back, retries), to the
    // sequence's end and the watchdog's last word; a signal ends it where it stands.
    WriteSequenceResult WriteInSequence(const WriteSequenceOptions& options) {
        form.outcomes.clear();
        form.prompt.ForgetErrors();
        CWriteSequence::Hooks hooks;
        hooks.backupSaved = [this](const std::string& path) {
            PrintLine(form.prompt.label, "merlin-cli: the radio's plan was backed up to " + path);
        };
        const int total = options.retries + 1;
        if (options.retries > 0)
            hooks.attemptEnded = [this, total](const WriteAttempt& attempt) {
                PrintLine(form.prompt.label, AttemptLine(attempt, total));
                form.prompt.ForgetErrors();
            };
        CWriteSequence sequence(exchange, plan, clock, options, std::move(hooks));
        form.onTransferEnd = [&sequence](const TransferOutcome& o) { sequence.OnTransferEnd(o); };
        sequence.Start();
        const auto limit = kTransferLimit * (2 * total + 1);
        const bool ended = loop.RunUntil(
            [&] { return (!sequence.Running() && !exchange.TransferActive()) || Interrupted(); },
            limit);
        form.prompt.EndProgressLine();
        if (Interrupted())
            exchange.EndForExit();
        sequence.Cancel();
        form.onTransferEnd = nullptr;
        if (!ended && !Interrupted())
            PrintLine(form.prompt.label, "merlin-cli: the transfer did not end in time");
        return sequence.Result();
    }

    // Why the latest transfer failed: the box that said so, else how it ended.
    std::string FailureText(TransferEnd end, std::string_view complete) const {
        if (form.prompt.SawError())
            return form.prompt.LastError();
        if (end == TransferEnd::Interrupted)
            return Interrupted() ? "stopped by a signal" : "stopped";
        return "the transfer ended without " + std::string(complete);
    }

    // "attempt 2 of 3: DOWNLOAD COMPLETE, verified", or what went wrong.
    std::string AttemptLine(const WriteAttempt& a, int total) const {
        std::string line = "attempt " + std::to_string(a.number) + " of " + std::to_string(total);
        if (!a.Written())
            return line + ": failed: " + FailureText(a.write.end, LinkText::kDownloadComplete);
        line += ": " + std::string(LinkText::kDownloadComplete);
        switch (a.readBack) {
        case WriteAttempt::ReadBack::None:
            return line;
        case WriteAttempt::ReadBack::Failed:
            return line + ", the read back failed: " +
                   FailureText(a.readBackEnd, LinkText::kUploadComplete);
        case WriteAttempt::ReadBack::Done:
            break;
        }
        if (a.differences.empty())
            return line + ", verified";
        return line + ", the radio differs in " + std::to_string(a.differences.size()) +
               (a.differences.size() == 1 ? " place" : " places");
    }

    // What a write sequence's end comes to on a result line.
    Outcome SequenceOutcome(const WriteSequenceResult& r, const std::string& path) {
        const std::string complete(LinkText::kDownloadComplete);
        switch (r.end) {
        case WriteSequenceEnd::Written:
            return {true, complete};
        case WriteSequenceEnd::Verified:
            return {true, complete + ", verified"};
        case WriteSequenceEnd::Differs:
            return {false, "the radio differs from " + path};
        case WriteSequenceEnd::NotStarted:
            if (Interrupted())
                return {false, "stopped by a signal"};
            if (r.problem.empty())
                return Fail("the transfer did not start; try again");
            {
                std::string why = "the radio was not written: " + r.problem;
                if (r.backupReadEnd != TransferEnd::Completed && form.prompt.SawError())
                    why += " (" + form.prompt.LastError() + ")";
                PrintLine(form.prompt.label,
                          "merlin-cli: " + why + "; --no-backup writes without a backup");
                return {false, std::move(why)};
            }
        case WriteSequenceEnd::Failed:
            break;
        }
        const WriteAttempt& last = r.attempts.back();
        if (!last.Written())
            return {false, FailureText(last.write.end, complete)};
        return {false, "the read back failed: " +
                           FailureText(last.readBackEnd, LinkText::kUploadComplete)};
    }

    // The plan as read: a copy in the backup folder, which never fails the read, then saved as
    // the window's Save saves it.
    std::optional<std::string> SaveRead(const std::string& path, bool force) {
        const BackupResult backup = BackUpRead(plan, exchange.ComPort() + 1);
        if (!backup.Ok())
            PrintLine(form.prompt.label, "merlin-cli: " + BackupFailure(backup.problem));
        return SaveProblem(path, force, plan);
    }
};

std::string PortPath(int index) {
    return PortDevicePath(index).value_or("");
}

// Runs body(i) for every port i of the list, each on a thread of its own, and waits for all of
// them.
template <class Body>
std::vector<Outcome> OnEachPort(const std::vector<int>& ports, const Body& body) {
    std::vector<Outcome> outcomes(ports.size());
    std::vector<std::jthread> threads;
    for (std::size_t i = 0; i < ports.size(); ++i) {
        try {
            threads.emplace_back([&outcomes, &body, i] { outcomes[i] = body(i); });
        } catch (const std::system_error& e) {
            outcomes[i] = {false, std::string("no thread for this port: ") + e.what()};
        }
    }
    threads.clear(); // joins
    return outcomes;
}

// One line per port, in the order given: COM name, device, then the completion message and
// what was saved, or "failed: " and why.
int PrintOutcomes(const std::vector<int>& ports, const std::vector<Outcome>& outcomes,
                  const std::vector<std::string>& saved = {}) {
    bool all = true;
    for (std::size_t i = 0; i < ports.size(); ++i) {
        const Outcome& o = outcomes[i];
        std::string line = ComName(ports[i]) + '\t' + PortPath(ports[i]) + '\t';
        line += o.ok ? o.text : "failed: " + o.text;
        if (o.ok && i < saved.size())
            line += '\t' + saved[i];
        std::cout << line << '\n';
        all = all && o.ok;
    }
    std::cout << std::flush;
    return all ? 0 : 1;
}

// Two exchanges on one port would only turn each other away.
bool HasRepeatedPort(const std::vector<int>& ports) {
    std::set<int> seen;
    for (const int index : ports)
        if (!seen.insert(index).second) {
            std::cerr << "merlin-cli: --port " << index << " is given twice\n";
            return true;
        }
    return false;
}

// The data file a verify compares the radio with, opened before the radio is talked to.
struct COpenedPlan {
    CPlanDocument plan;
    CCliForm form{plan};
    DataFileResult result;

    explicit COpenedPlan(const std::string& path) : result(OpenPlanFile(path, plan)) {
        if (!result.Ok())
            std::cerr << result.Diagnostic(plan.m_FileName) << '\n';
    }
};

std::vector<std::string> Differences(const CRadioSession& radio, const COpenedPlan& file) {
    return ComparePlans({radio.plan, "radio"}, {file.plan, "file"});
}

// Prints a line per difference between the radio just read and the file, or with json one
// document: 0 when there is none.
int ReportComparison(const CRadioSession& radio, const COpenedPlan& file, const std::string& path,
                     bool json = false) {
    const auto lines = Differences(radio, file);
    if (json) {
        const int index = radio.exchange.ComPort();
        PrintJson(ComparisonJson(
            FindDifferences(radio.plan, file.plan, CompareScope::Radio),
            {{"name", "radio"}, {"com", ComName(index)}, {"device", PortPath(index)}},
            {{"name", "file"}, {"file", path}}));
    } else {
        for (const auto& line : lines)
            std::cout << line << '\n';
        std::cout << std::flush;
    }
    if (!lines.empty()) {
        std::cerr << "merlin-cli: the radio differs from " << path << '\n';
        return kExitDiffers;
    }
    std::cerr << "merlin-cli: the radio agrees with " << path << '\n';
    return 0;
}
} // namespace

void PrintLine(std::string_view label, std::string_view text) {
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    // The link's own lines about a port may name it already.
    if (text.starts_with(label))
        label = {};
    std::cerr << label << text << '\n';
}

PromptAnswer CStderrPrompt::Show(std::string_view text, PromptIcon icon, PromptButtons) {
    EndProgressLine();
    if (icon == PromptIcon::Stop)
        m_lastError = text;
    PrintLine(label, text);
    return PromptAnswer::Yes;
}

void CStderrPrompt::EndProgressLine() {
    if (progressShown)
        std::cerr << '\n';
    progressShown = false;
}

void CCliForm::ReportProblem(std::string_view text) {
    CHeadlessForm::ReportProblem(text);
    prompt.EndProgressLine();
    PrintLine(prompt.label, text);
}

void CCliForm::SelectCell(int row, int column) {
    CHeadlessForm::SelectCell(row, column);
    prompt.EndProgressLine();
    std::string_view header = kChannelHeaders.at(static_cast<std::size_t>(column));
    header.remove_prefix(std::min(header.find_first_not_of(' '), header.size()));
    header = header.substr(0, header.find_last_not_of(' ') + 1);
    PrintLine(prompt.label, "channel " + ChannelName(row) + ", " + std::string(header) + ": \"" +
                                CellText(row, column) + "\"");
}

void CCliForm::OnTransferEnd(const TransferOutcome& outcome) {
    CHeadlessForm::OnTransferEnd(outcome);
    if (const std::string line = WriteRecoveryLine(outcome); !line.empty()) {
        prompt.EndProgressLine();
        PrintLine(prompt.label, line);
    }
}

void CCliForm::SetProgressPos(int position) {
    CHeadlessForm::SetProgressPos(position);
    static const bool terminal = isatty(STDERR_FILENO) != 0;
    const int shown = std::clamp(position, progressLow, progressHigh);
    if (!showProgress || !terminal || shown == m_lastShown)
        return;
    m_lastShown = shown;
    std::cerr << "\rframes " << shown << '/' << progressHigh << std::flush;
    prompt.progressShown = true;
}

int RunRead(const std::string& path, std::optional<int> port, bool force) {
    if (const auto refusal = SaveRefusal(path, force)) {
        std::cerr << *refusal << '\n';
        return 1;
    }
    CRadioSession s(port);
    if (!s.Transfer(TransferKind::Read).ok)
        return 1;
    // The file may have appeared during the transfer.
    if (const auto problem = s.SaveRead(path, force)) {
        std::cerr << *problem << '\n';
        return 1;
    }
    return 0;
}

namespace {
WriteSequenceOptions SequenceOptions(const WriteVerbOptions& o, BackupKind kind) {
    WriteSequenceOptions options;
    options.backup = o.backup;
    options.backupKind = kind;
    options.retries = std::max(0, o.retries);
    options.verify = o.verify || options.retries > 0;
    options.planName = "file";
    return options;
}

// The sequence's end as an exit status, the read back's differences on standard output.
int ReportWrite(CRadioSession& s, const WriteSequenceResult& r, const std::string& path) {
    const Outcome outcome = s.SequenceOutcome(r, path);
    if (r.end == WriteSequenceEnd::Verified)
        std::cerr << "merlin-cli: the radio agrees with " << path << '\n';
    if (r.end == WriteSequenceEnd::Differs) {
        for (const auto& line : r.attempts.back().differences)
            std::cout << line << '\n';
        std::cout << std::flush;
        std::cerr << "merlin-cli: " << outcome.text << '\n';
        return kExitDiffers;
    }
    if (!outcome.ok && r.end == WriteSequenceEnd::Failed && r.attempts.back().Written())
        std::cerr << "merlin-cli: " << outcome.text << '\n';
    return outcome.ok ? 0 : 1;
}
} // namespace

int RunWrite(const std::string& path, std::optional<int> port, const WriteVerbOptions& options) {
    CRadioSession s(port);
    const DataFileResult r = OpenPlanFile(path, s.plan);
    if (!r.Ok()) {
        std::cerr << r.Diagnostic(s.plan.m_FileName) << '\n';
        return 1;
    }
    const WriteSequenceResult result =
        s.WriteInSequence(SequenceOptions(options, BackupKind::BeforeWrite));
    return ReportWrite(s, result, path);
}

int RunRestore(const std::optional<std::string>& backup, std::optional<int> port,
               const WriteVerbOptions& options) {
    CRadioSession s(port);
    const int com = s.exchange.ComPort() + 1;
    std::string path;
    if (backup) {
        path = *backup;
    } else {
        const BackupHome where = FindBackupHome();
        for (const BackupEntry& entry : ListBackups(where.folder, com)) {
            if (entry.parts.kind != BackupKind::BeforeRestore) {
                path = entry.path;
                break;
            }
        }
        if (path.empty()) {
            std::cerr << "merlin-cli: no backup of COM" << com << " taken by a read or before a "
                      << "write in " << (where.folder.empty() ? "the backup folder" : where.folder)
                      << '\n';
            return 1;
        }
    }
    const DataFileResult r = OpenPlanFile(path, s.plan);
    if (!r.Ok()) {
        std::cerr << r.Diagnostic(s.plan.m_FileName) << '\n';
        return 1;
    }
    std::cerr << "merlin-cli: restoring " << path << " to COM" << com << '\n';
    const WriteSequenceResult result =
        s.WriteInSequence(SequenceOptions(options, BackupKind::BeforeRestore));
    return ReportWrite(s, result, path);
}

int RunVerify(const std::string& path, std::optional<int> port, bool json) {
    const COpenedPlan file(path);
    if (!file.result.Ok())
        return 1;
    CRadioSession s(port);
    if (!s.Transfer(TransferKind::Read).ok)
        return 1;
    return ReportComparison(s, file, path, json);
}

int RunSearch() {
    CRadioSession s(std::nullopt);
    s.exchange.OnAutoSearch();
    const bool ended =
        s.loop.RunUntil([&] { return !s.exchange.IsSearching() || Interrupted(); }, kSearchLimit);
    if (Interrupted()) {
        s.exchange.EndForExit();
        return 1;
    }
    if (!ended) {
        std::cerr << "merlin-cli: the search did not end in time\n";
        return 1;
    }
    if (s.exchange.LastSearchEnd() != SearchEnd::Found)
        return 1;
    const int index = s.exchange.ComPort();
    std::printf("COM%d\t%s\n", index + 1, PortPath(index).c_str());
    // Found but not kept: the form has told why, and the next run would not know the port.
    return s.exchange.PortConfigProblem().empty() ? 0 : 1;
}

int RunPorts(bool json) {
    const std::vector<PortEntry> ports = ListPorts();
    if (ports.empty())
        std::cerr << "merlin-cli: no serial port found\n";
    if (json) {
        PrintJson(PortsJson(ports));
        return 0;
    }
    for (const PortEntry& entry : ports)
        std::cout << PortListLine(entry) << '\n';
    return 0;
}

int RunReadEach(const std::string& folder, const std::vector<int>& ports, bool force) {
    if (HasRepeatedPort(ports))
        return 1;
    if (!IsFolder(folder)) {
        std::cerr << "merlin-cli: " << folder << " is not a folder\n";
        return 1;
    }
    std::vector<std::string> targets;
    bool refused = false;
    for (const int index : ports) {
        targets.push_back(PathIn(folder, EachReadFileName(index)));
        if (const auto refusal = SaveRefusal(targets.back(), force)) {
            std::cerr << *refusal << '\n';
            refused = true;
        }
    }
    if (refused)
        return 1;
    const auto outcomes = OnEachPort(ports, [&](std::size_t i) {
        CRadioSession s(ports[i], ComName(ports[i]) + ": ");
        Outcome outcome = s.Transfer(TransferKind::Read);
        if (!outcome.ok)
            return outcome;
        if (auto problem = s.SaveRead(targets[i], force)) {
            PrintLine(s.form.prompt.label, *problem);
            return Outcome{false, std::move(*problem)};
        }
        return outcome;
    });
    return PrintOutcomes(ports, outcomes, targets);
}

int RunWriteEach(const std::string& path, const std::vector<int>& ports,
                 const WriteVerbOptions& options) {
    if (HasRepeatedPort(ports))
        return 1;
    {
        // One look at the file first, so that a bad one is told once, not once per port.
        CPlanDocument plan;
        CCliForm form(plan);
        const DataFileResult r = OpenPlanFile(path, plan);
        if (!r.Ok()) {
            std::cerr << r.Diagnostic(plan.m_FileName) << '\n';
            return 1;
        }
    }
    const auto outcomes = OnEachPort(ports, [&](std::size_t i) {
        CRadioSession s(ports[i], ComName(ports[i]) + ": ");
        const DataFileResult r = OpenPlanFile(path, s.plan);
        if (!r.Ok())
            return s.Fail(r.Diagnostic(s.plan.m_FileName));
        const WriteSequenceResult result =
            s.WriteInSequence(SequenceOptions(options, BackupKind::BeforeWrite));
        if (result.end == WriteSequenceEnd::Differs)
            for (const auto& line : result.attempts.back().differences)
                PrintLine(s.form.prompt.label, line);
        return s.SequenceOutcome(result, path);
    });
    return PrintOutcomes(ports, outcomes);
}

} // namespace merlin
