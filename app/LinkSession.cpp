// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LinkSession.h"

#include "link/LinkExchange.h"
#include "link/PortList.h"
#include "link/SerialPorts.h"

namespace merlin {

// A null line or clock falls back to the session's own serial port and real clock, which are
// declared before the references that name them.
CLinkSession::CLinkSession(CLinkTransport* line, ILinkClock* clock)
    : m_line(line ? *line : m_port), m_clock(clock ? *clock : m_realClock) {}

CLinkSession::~CLinkSession() {
    // Ends the exchange and its threads before the members they use are destroyed.
    Unbind();
}

void CLinkSession::Bind(CPlanDocument& plan, ILinkForm& form) {
    // A second Bind first drops the earlier exchange and any sequence on it.
    Unbind();
    m_plan = &plan;
    m_form = &form;
    m_exchange = std::make_unique<CLinkExchange>(plan, form, m_ui, m_line, m_clock);
}

void CLinkSession::Unbind() {
    // The sequence goes first because it holds a reference to the exchange.
    m_sequence.reset();
    m_exchange.reset(); // closes the line and joins the link's threads
    m_plan = nullptr;
    m_form = nullptr;
}

void CLinkSession::StartWrite(CPlanDocument& plan, WriteSequenceOptions options,
                              CWriteSequence::Hooks hooks) {
    if (SequenceRunning())
        return;
    m_sequence = std::make_unique<CWriteSequence>(*m_exchange, plan, m_clock, std::move(options),
                                                  std::move(hooks));
    m_sequence->Start();
}

void CLinkSession::Verify() {
    // Both verify calls dereference the exchange, form and plan, so they need a Bind first.
    m_verify.Start(*m_exchange, *m_form);
}

void CLinkSession::ShowVerifyResult() {
    m_verify.ShowResult(*m_form, *m_plan);
}

const std::string& CLinkSession::PortToolTip(int index) {
    // Looks the device up only when the index changes; with no device at that index an empty path
    // is described.
    if (index != m_deviceIndex) {
        const std::string path = PortDevicePath(index).value_or("");
        m_deviceText = PortDeviceText(path, DescribePortDevice(path));
        m_deviceIndex = index;
    }
    return m_deviceText;
}

} // namespace merlin
