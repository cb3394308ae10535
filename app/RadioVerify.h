#pragma once
// Verify with Radio: a read of its own, on the form's line and clock, into a plan document that
// is not the form's. The form's table stays as it is; the read's end compares the radio
// with it and shows the differences in one box, where a read would show "UPLOAD COMPLETE". What
// else the read does (lock, progress, port pane, its error boxes) goes to the form as usual.

#include "link/LinkClock.h"
#include "link/LinkForm.h"
#include "link/LinkTransport.h"
#include "link/UiDispatcher.h"
#include "plan/PlanDocument.h"

#include <memory>

namespace merlin {

class CLinkExchange;

class CRadioVerify {
public:
    // window is the form (its lock, progress and boxes); windowPlan is what the radio is compared
    // with. Made only while the form's own exchange has closed the line and let go of it: it
    // takes the line.
    CRadioVerify(ILinkForm& window, const CPlanDocument& windowPlan, IUiDispatcher& ui,
                 CLinkTransport& line, ILinkClock& clock);
    ~CRadioVerify();
    CRadioVerify(const CRadioVerify&) = delete;
    CRadioVerify& operator=(const CRadioVerify&) = delete;

    // Takes the line, which the form's own exchange has closed and let go of, and reads the
    // radio on the port index. The read leaves no backup.
    void Start(int port);
    // Ends whatever the verify still does on the line (a read, a watchdog about to report) and
    // closes it. False when the verify did not hold the line; true when the form's exchange must
    // take it back.
    bool Release();
    bool HoldsLine() const { return m_holdsLine; }

private:
    class CForm;

    CPlanDocument m_plan;
    std::unique_ptr<CForm> m_form;
    std::unique_ptr<CLinkExchange> m_exchange;
    bool m_holdsLine = false;
};

} // namespace merlin
