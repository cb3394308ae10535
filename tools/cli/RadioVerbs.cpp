#include "RadioVerbs.h"

#include "CliForm.h"
#include "SaveTarget.h"
#include "link/EventLoop.h"
#include "link/LinkExchange.h"
#include "link/LinkMessages.h"
#include "link/SerialLink.h"
#include "link/SerialPorts.h"
#include "plan/Backups.h"
#include "plan/FileCommands.h"
#include "plan/PlanCompare.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <unistd.h>

namespace merlin {

using namespace std::chrono_literals;

namespace {
// Far beyond any transfer; the watchdog ends a silent one within seconds.
constexpr auto kTransferLimit = 120s;
// 256 ports at one per 200 ms tick, and some slack.
constexpr auto kSearchLimit = 70s;

PromptAnswer Print(std::string_view text) {
    std::cerr << text << '\n';
    return PromptAnswer::Ok;
}

struct CRadioSession {
    CChannelPlan plan;
    CCliForm form{plan};
    CEventLoop loop;
    CRealClock clock{loop};
    CSerialLink port;
    CLinkExchange exchange{plan, form, loop, port, clock};

    explicit CRadioSession(std::optional<int> portIndex) {
        exchange.LoadPortConfig();
        if (portIndex)
            exchange.SetComPort(*portIndex);
    }

    // Runs the started transfer to its end; true when it ended with `complete` and no error.
    bool Finish(std::string_view complete) {
        if (!form.TransferLocked()) {
            if (!form.prompt.SawError()) // the port opened only at the second try
                std::cerr << "merlin-cli: the transfer did not start; try again\n";
            return false;
        }
        const bool ended =
            loop.RunUntil([this] { return !exchange.TransferActive(); }, kTransferLimit);
        form.prompt.EndProgressLine();
        if (!ended) {
            std::cerr << "merlin-cli: the transfer did not end in time\n";
            return false;
        }
        return form.prompt.Saw(complete) && !form.prompt.SawError();
    }
};

// The data file a verify compares the radio with, opened before the radio is talked to.
struct COpenedPlan {
    CChannelPlan plan;
    CCliForm form{plan};
    DataFileResult result;

    explicit COpenedPlan(const std::string& path)
        : result(OpenPlanFile(path, plan, form.panel, form.table, form)) {
        if (!result.Ok())
            std::cerr << result.Diagnostic(plan.m_FileName) << '\n';
    }
};

// Prints a line per difference between the radio just read and the file: 0 when there is none.
int ReportComparison(const CRadioSession& radio, const COpenedPlan& file, const std::string& path) {
    const auto lines = ComparePlans(
        {radio.form.table, radio.form.panel.selection[kPKeyOption], radio.plan.m_ModelIndex,
         "radio"},
        {file.form.table, file.form.panel.selection[kPKeyOption], file.plan.m_ModelIndex, "file"});
    for (const auto& line : lines)
        std::cout << line << '\n';
    std::cout << std::flush;
    if (!lines.empty()) {
        std::cerr << "merlin-cli: the radio differs from " << path << '\n';
        return kExitDiffers;
    }
    std::cerr << "merlin-cli: the radio agrees with " << path << '\n';
    return 0;
}
} // namespace

PromptAnswer CStderrPrompt::Show(std::string_view text, PromptIcon icon, PromptButtons) {
    EndProgressLine();
    m_texts.emplace_back(text);
    if (icon == PromptIcon::Stop)
        ++m_errors;
    Print(text);
    return PromptAnswer::Yes;
}

bool CStderrPrompt::Saw(std::string_view text) const {
    return std::find(m_texts.begin(), m_texts.end(), text) != m_texts.end();
}

void CStderrPrompt::EndProgressLine() {
    if (progressShown)
        std::cerr << '\n';
    progressShown = false;
}

void CCliForm::ReportProblem(std::string_view text) {
    CHeadlessForm::ReportProblem(text);
    prompt.EndProgressLine();
    std::cerr << text << '\n';
}

void CCliForm::SetProgressPos(int position) {
    CHeadlessForm::SetProgressPos(position);
    static const bool terminal = isatty(STDERR_FILENO) != 0;
    const int shown = std::clamp(position, progressLow, progressHigh);
    if (!terminal || shown == m_lastShown)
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
    s.exchange.OnReadFromRadio();
    if (!s.Finish(LinkText::kUploadComplete))
        return 1;
    const BackupResult backup =
        BackUpRead(s.plan, s.form.table, s.form.panel, s.exchange.ComPort() + 1);
    if (!backup.Ok())
        std::cerr << "merlin-cli: " << BackupFailure(backup.problem) << '\n';
    // Save, as the window's Save does it; the file may have appeared during the transfer.
    s.plan.StoreTable(s.form.table, s.form);
    return SaveAs(path, force, s.form.plan, s.form.panel);
}

int RunWrite(const std::string& path, std::optional<int> port, bool verify) {
    CRadioSession s(port);
    const DataFileResult r = OpenPlanFile(path, s.form.plan, s.form.panel, s.form.table, s.form);
    if (!r.Ok()) {
        std::cerr << r.Diagnostic(s.plan.m_FileName) << '\n';
        return 1;
    }
    std::optional<COpenedPlan> file;
    if (verify && !file.emplace(path).result.Ok())
        return 1;
    s.exchange.OnWriteToRadio();
    if (!s.Finish(LinkText::kDownloadComplete))
        return 1;
    if (!verify)
        return 0;
    // Read back on the same link; this read is no backup.
    s.exchange.OnReadFromRadio();
    if (!s.Finish(LinkText::kUploadComplete))
        return 1;
    return ReportComparison(s, *file, path);
}

int RunVerify(const std::string& path, std::optional<int> port) {
    const COpenedPlan file(path);
    if (!file.result.Ok())
        return 1;
    CRadioSession s(port);
    s.exchange.OnReadFromRadio();
    if (!s.Finish(LinkText::kUploadComplete))
        return 1;
    return ReportComparison(s, file, path);
}

int RunSearch() {
    CRadioSession s(std::nullopt);
    s.exchange.OnAutoSearch();
    if (!s.loop.RunUntil([&] { return !s.exchange.IsSearching(); }, kSearchLimit)) {
        std::cerr << "merlin-cli: the search did not end in time\n";
        return 1;
    }
    if (!s.form.prompt.Saw(LinkText::kSearchFound))
        return 1;
    const int index = s.exchange.ComPort();
    std::printf("COM%d\t%s\n", index + 1, PortDevicePath(index).value_or("").c_str());
    return 0;
}

} // namespace merlin
