// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RadioVerify.h"

#include "app/KSViewTexts.h"
#include "link/LinkExchange.h"
#include "plan/PlanCompare.h"

namespace merlin {

void CRadioVerify::Start(CLinkExchange& exchange, const ILinkForm& window) {
    // The last verify's document may still be in use by its transfer.
    if (window.TransferLocked())
        return;
    // As the form starts: a new plan, the option lists at their start-up entries.
    m_plan = CPlanDocument();
    m_plan.StartUpOptions();
    exchange.OnVerifyWithRadio(m_plan);
}

void CRadioVerify::ShowResult(ILinkForm& window, const CPlanDocument& windowPlan) const {
    const auto differences = ComparePlans({m_plan, "radio"}, {windowPlan, "table"});
    if (differences.empty()) {
        window.Prompt().Show(FormText::kVerifyAgrees, PromptIcon::Information);
        return;
    }
    std::string report(FormText::kVerifyDiffers);
    for (const auto& line : differences)
        report += "\n" + line;
    window.Prompt().Show(report, PromptIcon::Exclamation);
}

} // namespace merlin
