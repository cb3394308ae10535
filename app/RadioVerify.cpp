#include "app/RadioVerify.h"

#include "app/KSViewTexts.h"
#include "link/HeadlessForm.h"
#include "link/LinkExchange.h"
#include "link/LinkMessages.h"
#include "plan/PlanCompare.h"

namespace merlin {

class CRadioVerify::CForm final : public CHeadlessForm, private IPrompt {
public:
    CForm(CPlanDocument& scratch, ILinkForm& window, const CPlanDocument& windowPlan)
        : CHeadlessForm(scratch), m_window(window), m_windowPlan(windowPlan) {}

    void Reset() {
        doc.StartUpOptions();
        m_differences.clear();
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
    IPrompt& Prompt() override { return *this; }

    void OnReadComplete() override {
        m_differences = ComparePlans({doc, "radio"}, {m_windowPlan, "table"});
    }

private:
    PromptAnswer Show(std::string_view text, PromptIcon icon, PromptButtons buttons) override {
        if (text != LinkText::kUploadComplete)
            return m_window.Prompt().Show(text, icon, buttons);
        if (m_differences.empty())
            return m_window.Prompt().Show(FormText::kVerifyAgrees, PromptIcon::Information);
        std::string report(FormText::kVerifyDiffers);
        for (const auto& line : m_differences)
            report += "\n" + line;
        return m_window.Prompt().Show(report, PromptIcon::Exclamation);
    }

    ILinkForm& m_window;
    const CPlanDocument& m_windowPlan;
    std::vector<std::string> m_differences;
};

CRadioVerify::CRadioVerify(ILinkForm& window, const CPlanDocument& windowPlan, IUiDispatcher& ui,
                           CLinkTransport& line, ILinkClock& clock)
    : m_form(std::make_unique<CForm>(m_plan, window, windowPlan)),
      m_exchange(std::make_unique<CLinkExchange>(m_plan, *m_form, ui, line, clock)),
      m_holdsLine(true) {}

CRadioVerify::~CRadioVerify() = default;

void CRadioVerify::Start(int port) {
    m_plan.Reset();
    m_form->Reset();
    m_exchange->AttachTransport();
    m_holdsLine = true;
    m_exchange->SetComPort(port);
    m_exchange->OnReadFromRadio();
}

bool CRadioVerify::Release() {
    if (!m_holdsLine)
        return false;
    m_exchange->EndLinkExchange();
    m_holdsLine = false;
    return true;
}

} // namespace merlin
