#pragma once
// Verify with Radio: a read on the form's own exchange into a plan and table of the verify's
// own, so that nothing of the form's changes; once it has completed, the radio is compared with
// the form's table and the differences are shown in one box, where a read would show
// "UPLOAD COMPLETE". What else the read does (lock, progress, port pane, its error boxes) goes
// to the form as for any read.

#include "link/LinkForm.h"
#include "plan/ChannelPlan.h"
#include "plan/ChannelTableLayout.h"
#include "plan/OptionPanel.h"

namespace merlin {

class CLinkExchange;

class CRadioVerify {
public:
    // Starts the read, unless a transfer holds the form.
    void Start(CLinkExchange& exchange, const ILinkForm& window);
    // The radio as read against the window's table, P-key and model, in one box.
    void ShowResult(ILinkForm& window, const CChannelPlan& windowPlan) const;

private:
    // The table and lists the radio is read into: texts and values, no window.
    class CRadioView final : public ILinkView {
    public:
        explicit CRadioView(CChannelPlan& plan) : m_plan(plan) {}
        void Reset();

        std::string CellText(int row, int column) const override;
        void SetCellText(int row, int column, std::string_view text) override;
        void RedrawTable() override {}
        int PKeySelection() const override;
        void SelectPKey(int position) override;
        void SelectModel(int position) override;
        unsigned SpinPosition(AdjustField field) const override;
        void TakeControls() override;
        void ShowControls() override;

        CMemoryTable table;
        COptionPanel panel;

    private:
        CChannelPlan& m_plan;
    };

    CChannelPlan m_plan;
    CRadioView m_radio{m_plan};
};

} // namespace merlin
