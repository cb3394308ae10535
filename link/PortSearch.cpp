// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/PortSearch.h"

#include "link/LinkBytes.h"
#include "link/LinkMessages.h"
#include "link/LinkTrace.h"
#include "link/SerialPorts.h"

#include <cerrno>
#include <cstdio>

namespace merlin {

using namespace std::chrono_literals;

namespace {
std::string SearchStatus(int comNumber) {
    char text[96];
    std::snprintf(text, sizeof text, LinkText::kSearchStatusFormat, comNumber);
    return text;
}
} // namespace

CPortSearch::CPortSearch(CLinkState& state, ILine& line, ILinkForm& form, ILinkClock& clock,
                         std::chrono::milliseconds period)
    : m_state(state), m_line(line), m_form(form), m_clock(clock), m_period(period) {}

CPortSearch::~CPortSearch() {
    m_clock.KillTimer(kSearchTimerId);
}

void CPortSearch::StartTimer() {
    m_clock.StartTimer(kSearchTimerId, m_period, [this](int id) { OnSearchTimer(id); });
}

void CPortSearch::OnAutoSearch() {
    m_line.EndLinkExchange();
    m_line.OpenPort(m_state.m_nPortIndex);
    m_state.g_bSearching = true;
    m_state.g_bRadioFound = false;
    // A stop asked for by an earlier command, with no search running, is not meant for this one.
    m_state.g_bStopRequest = false;
    m_state.m_nPortIndex = 0;
    m_lastEnd.reset();
    m_form.SetStatusLine(SearchStatus(1));
    StartTimer();
}

void CPortSearch::OnBurstEnd(std::uint8_t last) {
    if (m_state.g_bSearching && last == LinkByte::kReady)
        m_state.g_bRadioFound = true;
}

void CPortSearch::OnSearchTimer(int timerId) {
    if (m_state.g_bStopRequest) {
        m_clock.KillTimer(timerId);
        if (m_state.g_bSearching)
            m_lastEnd = SearchEnd::Stopped;
        m_state.g_bSearching = false;
        m_state.g_bStopRequest = false;
        m_form.ShowColumnHelp();
        return;
    }
    if (!m_state.g_bSearching)
        return;
    int& index = m_state.m_nPortIndex; // the port to probe next
    if (m_state.g_bRadioFound) {
        LinkTrace("USB OK!!!%d\n", index);
        m_clock.KillTimer(timerId);
        m_state.g_bSearching = false;
        m_state.g_bRadioFound = false;
        m_state.g_nComPort = index - 1;
        m_lastEnd = SearchEnd::Found;
        m_form.SetPortPane(index - 1, LinkText::PortPane(index - 1));
        m_form.ShowColumnHelp();
        m_form.Prompt().Notice(LinkText::kSearchFound);
        m_line.KeepPort(index - 1);
        LinkTrace("============ %d ==============\n", index);
        return;
    }
    if (index < kPortIndexCount)
        m_line.EndLinkExchange();
    // Only a port that opens can answer, so the answer window goes to those alone: the ones that
    // do not open are passed over within this tick.
    while (index < kPortIndexCount && !m_line.OpenPort(index)) {
        LinkTrace("CHECKING: COM%d FAIL\n", index);
        // Ports that are not there are skipped quietly; one that is there but refused is worth
        // telling, or the user never learns why the radio was not found.
        const int error = m_line.PortError();
        if (error != 0 && error != ENOENT && error != ENXIO && error != ENODEV && error != EIO)
            m_form.ReportProblem("COM" + std::to_string(index + 1) + ": " + m_line.PortErrorText());
        ++index;
    }
    if (index >= kPortIndexCount) {
        m_clock.KillTimer(timerId);
        m_state.g_bSearching = false;
        m_lastEnd = SearchEnd::NotFound;
        m_form.Prompt().Error(LinkText::kSearchFailed);
        m_form.ShowColumnHelp();
        return;
    }
    m_clock.KillTimer(timerId);
    LinkTrace("CHECKING : COM%d GOOD\n", index);
    m_line.SendLinkByte(LinkByte::kStart, 1ms);
    StartTimer();
    m_form.SetStatusLine(SearchStatus(index + 1));
    ++index;
}

void CPortSearch::OnAutoStop() {
    if (m_state.g_bSearching)
        m_lastEnd = SearchEnd::Stopped;
    m_state.g_bSearching = false;
    m_state.g_bErrorShown = true;
    m_form.Prompt().Notice(LinkText::kSearchStopped);
    StartTimer();
    m_state.g_bStopRequest = true;
    m_line.EndLinkExchange();
    m_line.OpenLinkPort();
}

} // namespace merlin
