// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One serial line of the window and the one link exchange on it, with the transport, the clock
// and the dispatcher onto the user-interface thread that it runs on. The application builds the
// session and hands it to the form, which binds its plan and itself to it for its life. A verify
// is a read on the same exchange into a plan of its own: nothing has to be handed back.

#include "app/QtUiDispatcher.h"
#include "app/RadioVerify.h"
#include "link/LinkClock.h"
#include "link/LinkForm.h"
#include "link/SerialLink.h"
#include "link/WriteSequence.h"

#include <memory>
#include <string>

namespace merlin {

class CLinkExchange;

class CLinkSession {
public:
    // The machine's serial ports in real time, unless given another line and clock (both
    // outliving the session).
    explicit CLinkSession(CLinkTransport* line = nullptr, ILinkClock* clock = nullptr);
    ~CLinkSession();
    CLinkSession(const CLinkSession&) = delete;
    CLinkSession& operator=(const CLinkSession&) = delete;

    // The exchange reports to the form and reads into its plan until Unbind, which ends it and
    // its threads; the form unbinds before anything of it goes.
    void Bind(CPlanDocument& plan, ILinkForm& form);
    void Unbind();
    CLinkExchange& Exchange() { return *m_exchange; }
    const CLinkExchange& Exchange() const { return *m_exchange; }

    // Verify with Radio, and its box once its read has completed.
    void Verify();
    void ShowVerifyResult();

    // Writes the plan as the options say (a backup first, and so on): the form's document as
    // Write to Radio sends it, or another that outlives the sequence. The form passes every
    // transfer end to Sequence() while it runs.
    void StartWrite(CPlanDocument& plan, WriteSequenceOptions options, CWriteSequence::Hooks hooks);
    CWriteSequence* Sequence() { return m_sequence.get(); }
    bool SequenceRunning() const { return m_sequence && m_sequence->Running(); }

    // The device behind a port index, as the port pane's tooltip names it. Looked up when the
    // index is another than the last one's, or after ForgetPortDevice (the ports were listed).
    const std::string& PortToolTip(int index);
    void ForgetPortDevice() { m_deviceIndex = -1; }

private:
    CQtUiDispatcher m_ui;
    CRealClock m_realClock{m_ui};
    CSerialLink m_port;
    CLinkTransport& m_line;
    ILinkClock& m_clock;
    CRadioVerify m_verify;
    CPlanDocument* m_plan = nullptr;
    ILinkForm* m_form = nullptr;
    std::unique_ptr<CLinkExchange> m_exchange;
    std::unique_ptr<CWriteSequence> m_sequence;
    int m_deviceIndex = -1;
    std::string m_deviceText;
};

} // namespace merlin
