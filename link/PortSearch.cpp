// The configured port and the search for the radio over the port indexes.

#include "link/LinkExchange.h"

#include "link/LinkMessages.h"
#include "link/LinkTrace.h"
#include "link/PortConfig.h"
#include "link/SerialPorts.h"
#include "plan/RegularFile.h"

#include <cerrno>
#include <cstdio>
#include <span>
#include <string_view>

namespace merlin {

using namespace std::chrono_literals;

namespace {
std::string SearchStatus(int comNumber) {
    char text[96];
    std::snprintf(text, sizeof text, LinkText::kSearchStatusFormat, comNumber);
    return text;
}
} // namespace

void CLinkExchange::LoadPortConfig() {
    const std::string path = PortConfigPath();
    if (path.empty())
        return; // nowhere to keep it: index 0, no file
    const FileStart file = ReadFileStart(path, kPortConfigMaxSize);
    if (file.error == ENOENT) {
        m_state.g_nComPort = 0;
        WritePortConfig(0);
    } else if (file.error == 0 && file.whole) {
        const std::string_view text(reinterpret_cast<const char*>(file.bytes.data()),
                                    file.bytes.size());
        if (const auto index = ParsePortConfig(text))
            m_state.g_nComPort = *index;
    }
    // Anything else (not a regular file, unreadable, too long) is not ours to rewrite.
    LinkTrace("Comport = %d\n", m_state.g_nComPort);
}

void CLinkExchange::WritePortConfig(int index) {
    const std::string path = PortConfigPath();
    if (path.empty())
        return;
    const std::string line = std::to_string(index) + "\n";
    const FilePatch text[] = {
        {0, std::span(reinterpret_cast<const std::uint8_t*>(line.data()), line.size())}};
    const FileWriteResult written = WriteFileReplacing(path, text, false);
    if (!written.Ok())
        m_form.ReportProblem(path + ": the port could not be saved (" + ErrorText(written.error) +
                             ")");
}

void CLinkExchange::OnAutoSearch() {
    if (m_form.TransferLocked())
        return;
    EndLinkExchange();
    OpenPort(m_state.m_nPortIndex);
    m_state.g_bSearching = true;
    m_state.g_bRadioFound = false;
    // A stop asked for by an earlier command, with no search running, is not meant for this one.
    m_state.g_bStopRequest = false;
    m_state.m_nPortIndex = 0;
    m_form.SetStatusLine(SearchStatus(1));
    m_clock.StartTimer(kSearchTimerId, m_timing.searchPeriod,
                       [this](int id) { OnSearchTimer(id); });
}

void CLinkExchange::OnSearchTimer(int timerId) {
    if (m_state.g_bStopRequest) {
        m_clock.KillTimer(timerId);
        m_state.g_bSearching = false;
        m_state.g_bStopRequest = false;
        m_form.ShowColumnHelp();
        return;
    }
    if (!m_state.g_bSearching)
        return;
    if (m_state.g_bRadioFound) {
        LinkTrace("USB OK!!!%d\n", m_state.m_nPortIndex);
        m_clock.KillTimer(timerId);
        m_state.g_bSearching = false;
        m_state.g_bRadioFound = false;
        m_state.g_nComPort = m_state.m_nPortIndex - 1;
        char pane[64];
        std::snprintf(pane, sizeof pane, LinkText::kPortPaneFormat, m_state.m_nPortIndex);
        m_form.SetPortPane(pane);
        m_form.ShowColumnHelp();
        m_form.Prompt().Notice(LinkText::kSearchFound);
        WritePortConfig(m_state.m_nPortIndex - 1);
        LinkTrace("============ %d ==============\n", m_state.m_nPortIndex);
        return;
    }
    if (m_state.m_nPortIndex < kPortIndexCount)
        EndLinkExchange();
    // Only a port that opens can answer, so the answer window goes to those alone: the ones that
    // do not open are passed over within this tick.
    while (m_state.m_nPortIndex < kPortIndexCount && !OpenPort(m_state.m_nPortIndex)) {
        LinkTrace("CHECKING: COM%d FAIL\n", m_state.m_nPortIndex);
        // Ports that are not there are skipped quietly; one that is there but refused is worth
        // telling, or the user never learns why the radio was not found.
        const int error = PortError();
        if (error != 0 && error != ENOENT && error != ENXIO && error != ENODEV && error != EIO)
            m_form.ReportProblem("COM" + std::to_string(m_state.m_nPortIndex + 1) + ": " +
                                 PortErrorText());
        ++m_state.m_nPortIndex;
    }
    if (m_state.m_nPortIndex >= kPortIndexCount) {
        m_clock.KillTimer(timerId);
        m_state.g_bSearching = false;
        m_form.Prompt().Error(LinkText::kSearchFailed);
        m_form.ShowColumnHelp();
        return;
    }
    m_clock.KillTimer(timerId);
    LinkTrace("CHECKING : COM%d GOOD\n", m_state.m_nPortIndex);
    SendLinkByte(LinkByte::kStart, 1ms);
    m_clock.StartTimer(kSearchTimerId, m_timing.searchPeriod,
                       [this](int id) { OnSearchTimer(id); });
    m_form.SetStatusLine(SearchStatus(m_state.m_nPortIndex + 1));
    ++m_state.m_nPortIndex;
}

void CLinkExchange::ChoosePort(int index) {
    m_state.g_nComPort = index;
    WritePortConfig(index);
    EndLinkExchange();
    // The pane names the configured port even when it does not open now.
    char pane[64];
    std::snprintf(pane, sizeof pane, LinkText::kPortPaneFormat, index + 1);
    m_form.SetPortPane(pane);
    OpenLinkPort();
}

void CLinkExchange::OnAutoStop() {
    m_state.g_bSearching = false;
    m_state.g_bErrorShown = true;
    m_form.Prompt().Notice(LinkText::kSearchStopped);
    m_clock.StartTimer(kSearchTimerId, m_timing.searchPeriod,
                       [this](int id) { OnSearchTimer(id); });
    m_state.g_bStopRequest = true;
    EndLinkExchange();
    OpenLinkPort();
}

} // namespace merlin
