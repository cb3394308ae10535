#pragma once
// The programming form without a window: the channel table as texts, the option controls as
// values, and the rest of what the link reaches (progress bar, table lock, panes) as plain
// members. The command-line tool, the tests, the benchmarks and the fuzz targets use it, each
// with a prompt of its own.

#include "link/LinkForm.h"
#include "plan/ChannelPlan.h"
#include "plan/ChannelTableLayout.h"
#include "plan/OptionPanel.h"

#include <string>
#include <utility>
#include <vector>

namespace merlin {

class CHeadlessForm : public ILinkForm, public CPanelForm {
public:
    // The controls as the window's form starts them, showing the plan.
    explicit CHeadlessForm(CChannelPlan& p) : plan(p) { panel = COptionPanel::StartUp(p); }

    std::string CellText(int row, int column) const override { return table.CellText(row, column); }
    void SetCellText(int row, int column, std::string_view text) override {
        table.SetCellText(row, column, text);
    }
    void RedrawTable() override {}
    int PKeySelection() const override { return panel.selection[kPKeyOption]; }
    void SelectPKey(int position) override { panel.Select(kPKeyOption, position); }
    int ModelSelection() const { return panel.model; }
    void SelectModel(int position) override { panel.SelectModel(position); }
    void SetProgressRange(int low, int high) override {
        progressLow = low;
        progressHigh = high;
    }
    void SetProgressPos(int position) override { progress = position; }
    unsigned SpinPosition(AdjustField field) const override {
        return panel.adjust[static_cast<std::size_t>(field)];
    }
    // As the window's take: a value out of its range is refused with its message.
    void TakeControls() override {
        if (const auto refused = panel.Take(plan))
            Prompt().Notice(*refused);
    }
    void TakeControls(CChannelPlan&) override { TakeControls(); }
    using CPanelForm::ShowControls;
    void ShowControls() override { panel.Show(plan); }
    bool TransferLocked() const override { return locked; }
    void SetTransferLock(bool on) override { locked = on; }
    void SetFixedColumnCount(int count) override { fixedColumns = count; }
    void SetPortPane(int, std::string_view text) override { portPane = text; }
    void SetStatusLine(std::string_view text) override { statusLine = text; }
    void ShowColumnHelp() override {
        statusLine = "TOTAL FREQUENCY RANGE : 26.3000 MHz ~ 30.0000 MHz";
    }
    bool ResolveUnsavedWork() override { return true; }
    bool TakeEditPending() override { return std::exchange(editPending, false); }
    bool CheckOpenEdit() override { return true; }
    void CommitOpenEdit() override {}
    void SelectCell(int row, int column) override { selectedCell = {row, column}; }
    void OnTransferEnd(const TransferOutcome& outcome) override { outcomes.push_back(outcome); }
    void EnableTransferControls(bool enable) override { controlsEnabled = enable; }
    void ReportProblem(std::string_view text) override { problems.emplace_back(text); }

    CChannelPlan& plan;
    CMemoryTable table;
    int progressLow = 0, progressHigh = 10, progress = 0;
    bool locked = false;
    int fixedColumns = 2;
    std::string portPane, statusLine;
    bool editPending = false;
    std::pair<int, int> selectedCell{-1, -1};
    bool controlsEnabled = true;
    std::vector<std::string> problems;
    std::vector<TransferOutcome> outcomes;
};

} // namespace merlin
