// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Auto Search: the ports probed from COM1 upwards, one per tick of the search timer. A port that
// opens is sent the opening byte; the first whose answer ends with 0x7F becomes the configured
// port. The state it works on (g_bSearching, g_bRadioFound, g_bStopRequest, m_nPortIndex,
// g_nComPort, g_bErrorShown) is the link exchange's, which owns the line.

#include "link/LinkClock.h"
#include "link/LinkForm.h"
#include "link/LinkState.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace merlin {

enum class SearchEnd {
    Found,    // "Successful connection!!": the configured port is the one found
    NotFound, // "Connection Failure!!": every port probed, none answered
    Stopped,  // Auto Stop, a key, or another command
};

class CPortSearch {
public:
    static constexpr int kSearchTimerId = 1;

    // What a search does on the line.
    class ILine {
    public:
        virtual int EndLinkExchange() = 0;
        virtual int OpenLinkPort() = 0;
        // Opens port index to probe it; PortError and PortErrorText tell why it did not.
        virtual bool OpenPort(int index) = 0;
        virtual int PortError() const = 0;
        virtual std::string PortErrorText() const = 0;
        virtual bool SendLinkByte(std::uint8_t b, std::chrono::milliseconds pause) = 0;
        // Keeps the port found for the next run, telling the user when it cannot.
        virtual void KeepPort(int index) = 0;

    protected:
        ~ILine() = default;
    };

    CPortSearch(CLinkState& state, ILine& line, ILinkForm& form, ILinkClock& clock,
                std::chrono::milliseconds period);
    ~CPortSearch();
    CPortSearch(const CPortSearch&) = delete;
    CPortSearch& operator=(const CPortSearch&) = delete;

    void OnAutoSearch();
    void OnAutoStop();
    void OnSearchTimer(int timerId);
    // The last byte of every burst: while searching, 0x7F is the radio's answer.
    void OnBurstEnd(std::uint8_t last);
    // How the latest search ended; nothing while one runs or before the first.
    std::optional<SearchEnd> LastEnd() const { return m_lastEnd; }

private:
    void StartTimer();

    CLinkState& m_state;
    ILine& m_line;
    ILinkForm& m_form;
    ILinkClock& m_clock;
    std::chrono::milliseconds m_period;
    std::optional<SearchEnd> m_lastEnd;
};

} // namespace merlin
