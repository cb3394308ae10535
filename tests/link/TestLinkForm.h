/*
 * Implements ILinkForm with plain members so that link tests can drive the form and then read back
 * what the link did. Cell text lives in a CMemoryTable. P-key, model and spin values live in a
 * COptionPanel started from the plan. Progress range and position, lock, port pane, status text,
 * enabled state and prompts sit in public fields. TakeControls and ShowControls pass the shared
 * plan to the panel's Take and Show, and Count tallies the recorded prompts.
 */
#pragma once
// The form as plain members, for the link's tests.

#include "link/LinkForm.h"
#include "plan/ChannelPlan.h"
#include "plan/ChannelTableLayout.h"
#include "plan/OptionPanel.h"
#include "tests/support/PromptRecorder.h"

#include <algorithm>
#include <string>
#include <utility>

namespace merlin::test {

struct TestLinkForm : ILinkForm {
    // plan is declared before panel, so it is bound before panel is started from the same plan.
    explicit TestLinkForm(CChannelPlan& p) : plan(p), panel(COptionPanel::StartUp(p)) {}

    std::string CellText(int row, int column) const override { return table.CellText(row, column); }
    void SetCellText(int row, int column, std::string_view text) override {
        table.SetCellText(row, column, text);
    }
    void RedrawTable() override {}
    int PKeySelection() const override { return panel.selection[kPKeyOption]; }
    void SelectPKey(int position) override { panel.Select(kPKeyOption, position); }
    int ModelSelection() const override { return panel.model; }
    void SelectModel(int position) override { panel.SelectModel(position); }
    void SetProgressRange(int low, int high) override {
        progressLow = low;
        progressHigh = high;
    }
    void SetProgressPos(int position) override { progress = position; }
    unsigned SpinPosition(AdjustField field) const override {
        return panel.adjust[static_cast<std::size_t>(field)];
    }
    void TakeControls() override { panel.Take(plan); }
    void ShowControls() override { panel.Show(plan); }
    bool TransferLocked() const override { return locked; }
    void SetTransferLock(bool on) override { locked = on; }
    void SetFixedColumnCount(int count) override { fixedColumns = count; }
    void SetPortPane(std::string_view text) override { portPane = text; }
    void SetStatusLine(std::string_view text) override { statusLine = text; }
    void ShowColumnHelp() override {
        statusLine = "TOTAL FREQUENCY RANGE : 26.3000 MHz ~ 30.0000 MHz";
    }
    // std::exchange returns the flag and clears it, so after a test sets editPending the first
    // call sees true and every later call sees false.
    bool TakeEditPending() override { return std::exchange(editPending, false); }
    void EnableTransferControls(bool enable) override { controlsEnabled = enable; }
    IPrompt& Prompt() override { return prompt; }

    // Counts exact matches only; a text that was never prompted gives 0.
    long Count(std::string_view text) const {
        const auto t = prompt.Texts();
        return std::count(t.begin(), t.end(), std::string(text));
    }

    CChannelPlan& plan;
    COptionPanel panel;
    CMemoryTable table;
    PromptRecorder prompt;
    int progressLow = 0, progressHigh = 10, progress = 0;
    bool locked = false;
    int fixedColumns = 2;
    std::string portPane, statusLine;
    bool editPending = false;
    bool controlsEnabled = true;
};

} // namespace merlin::test
