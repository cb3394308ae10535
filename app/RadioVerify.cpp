#include "app/RadioVerify.h"

#include "app/KSViewTexts.h"
#include "link/LinkExchange.h"
#include "plan/PlanCompare.h"

namespace merlin {

void CRadioVerify::CRadioView::Reset() {
    m_plan.ResetPlan();
    table = CMemoryTable();
    panel = COptionPanel::StartUp(m_plan);
}

std::string CRadioVerify::CRadioView::CellText(int row, int column) const {
    return table.CellText(row, column);
}

void CRadioVerify::CRadioView::SetCellText(int row, int column, std::string_view text) {
    table.SetCellText(row, column, text);
}

int CRadioVerify::CRadioView::PKeySelection() const {
    return panel.selection[kPKeyOption];
}

void CRadioVerify::CRadioView::SelectPKey(int position) {
    panel.Select(kPKeyOption, position);
}

void CRadioVerify::CRadioView::SelectModel(int position) {
    panel.SelectModel(position);
}

unsigned CRadioVerify::CRadioView::SpinPosition(AdjustField field) const {
    return panel.adjust[static_cast<std::size_t>(field)];
}

// As the form's own take, but a refused adjust value says nothing: the read is only compared.
void CRadioVerify::CRadioView::TakeControls() {
    (void)panel.Take(m_plan);
}

void CRadioVerify::CRadioView::ShowControls() {
    panel.Show(m_plan);
}

void CRadioVerify::Start(CLinkExchange& exchange, const ILinkForm& window) {
    // The last verify's plan may still be in use by its transfer.
    if (window.TransferLocked())
        return;
    m_radio.Reset();
    exchange.OnVerifyWithRadio({&m_plan, &m_radio});
}

void CRadioVerify::ShowResult(ILinkForm& window, const CChannelPlan& windowPlan) const {
    const auto differences = ComparePlans(
        {m_radio.table, m_radio.panel.selection[kPKeyOption], m_plan.m_ModelIndex, "radio"},
        {window, window.PKeySelection(), windowPlan.m_ModelIndex, "table"});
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
