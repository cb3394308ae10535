#include "app/RadioVerify.h"

#include "app/KSViewTexts.h"
#include "link/HeadlessForm.h"
#include "link/LinkExchange.h"
#include "plan/PlanCompare.h"

namespace merlin {

class CRadioVerify::CForm final : public CHeadlessForm {
public:
    CForm(CChannelPlan& scratch, ILinkForm& window, const CChannelPlan& windowPlan)
        : CHeadlessForm(scratch), m_window(window), m_windowPlan(windowPlan) {}

    void Reset() {
        table = CMemoryTable();
        panel = COptionPanel::StartUp(plan);
    }

    // What the user sees of the read is the form's.
    void SetProgressRange(int low, int high) override { m_window.SetProgressRange(low, high); }
    void SetProgressPos(int position) override { m_window.SetProgressPos(position); }
    bool TransferLocked() const override { return m_window.TransferLocked(); }
    void SetTransferLock(bool on) override { m_window.SetTransferLock(on); }
    void SetFixedColumnCount(int count) override { m_window.SetFixedColumnCount(count); }
    void SetPortPane(std::string_view text) override { m_window.SetPortPane(text); }
    void SetStatusLine(std::string_view text) override { m_window.SetStatusLine(text); }
    void ShowColumnHelp() override { m_window.ShowColumnHelp(); }
    void ReportProblem(std::string_view text) override { m_window.ReportProblem(text); }
    IPrompt& Prompt() override { return m_window.Prompt(); }

    // The verify's read filled this form: the radio against the window's table, in one box.
    void OnTransferEnd(const TransferOutcome& outcome) override {
        if (outcome.end != TransferEnd::Completed)
            return;
        const auto differences =
            ComparePlans({table, panel.selection[kPKeyOption], plan.m_ModelIndex, "radio"},
                         {m_window, m_window.PKeySelection(), m_windowPlan.m_ModelIndex, "table"});
        if (differences.empty()) {
            m_window.Prompt().Show(FormText::kVerifyAgrees, PromptIcon::Information);
            return;
        }
        std::string report(FormText::kVerifyDiffers);
        for (const auto& line : differences)
            report += "\n" + line;
        m_window.Prompt().Show(report, PromptIcon::Exclamation);
    }

private:
    ILinkForm& m_window;
    const CChannelPlan& m_windowPlan;
};

CRadioVerify::CRadioVerify(ILinkForm& window, const CChannelPlan& windowPlan, IUiDispatcher& ui,
                           CLinkTransport& line, ILinkClock& clock)
    : m_form(std::make_unique<CForm>(m_plan, window, windowPlan)),
      m_exchange(std::make_unique<CLinkExchange>(m_plan, *m_form, ui, line, clock)),
      m_holdsLine(true) {}

CRadioVerify::~CRadioVerify() = default;

void CRadioVerify::Start(int port) {
    m_plan.ResetPlan();
    m_form->Reset();
    m_exchange->AttachTransport();
    m_holdsLine = true;
    m_exchange->SetComPort(port);
    m_exchange->OnVerifyWithRadio();
}

bool CRadioVerify::Release() {
    if (!m_holdsLine)
        return false;
    m_exchange->EndLinkExchange();
    m_holdsLine = false;
    return true;
}

} // namespace merlin
