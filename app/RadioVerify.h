// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Verify with Radio: a read on the form's own exchange into a plan document of the verify's own,
// so that nothing of the form's changes; once it has completed, the radio is compared with the
// form's document and the differences are shown in one box, where a read would show
// "UPLOAD COMPLETE". What else the read does (lock, progress, port pane, its error boxes) goes
// to the form as for any read.

#include "link/LinkForm.h"
#include "plan/PlanDocument.h"

namespace merlin {

class CLinkExchange;

class CRadioVerify {
public:
    // Starts the read, unless a transfer holds the form.
    void Start(CLinkExchange& exchange, const ILinkForm& window);
    // The radio as read against the window's document, in one box.
    void ShowResult(ILinkForm& window, const CPlanDocument& windowPlan) const;

private:
    // What the radio is read into: no table, no window.
    CPlanDocument m_plan;
};

} // namespace merlin
