#include "RadioVerbs.h"

#include "CliForm.h"
#include "SaveTarget.h"
#include "link/EventLoop.h"
#include "link/LinkExchange.h"
#include "link/LinkMessages.h"
#include "link/SerialLink.h"
#include "link/SerialPorts.h"
#include "plan/ChannelTableLayout.h"
#include "plan/FileCommands.h"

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

void CCliForm::SelectCell(int row, int column) {
    CHeadlessForm::SelectCell(row, column);
    prompt.EndProgressLine();
    std::string_view header = kChannelHeaders.at(static_cast<std::size_t>(column));
    header.remove_prefix(std::min(header.find_first_not_of(' '), header.size()));
    header = header.substr(0, header.find_last_not_of(' ') + 1);
    std::cerr << "channel " << ChannelName(row) << ", " << header << ": \"" << CellText(row, column)
              << "\"\n";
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
    // Save, as the window's Save does it; the file may have appeared during the transfer.
    s.plan.StoreTable(s.form.table, s.form);
    return SaveAs(path, force, s.form.plan, s.form.panel);
}

int RunWrite(const std::string& path, std::optional<int> port) {
    CRadioSession s(port);
    const DataFileResult r = OpenPlanFile(path, s.form.plan, s.form.panel, s.form.table, s.form);
    if (!r.Ok()) {
        std::cerr << r.Diagnostic(s.plan.m_FileName) << '\n';
        return 1;
    }
    s.exchange.OnWriteToRadio();
    return s.Finish(LinkText::kDownloadComplete) ? 0 : 1;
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
