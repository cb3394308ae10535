// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The programming form without a window: the plan document with its table as texts, and the rest
// of what the link reaches (progress bar, table lock, panes) as plain members. The command-line
// tool, the tests, the benchmarks and the fuzz targets use it, each with a prompt of its own.

#include "link/LinkForm.h"
#include "plan/PlanDocument.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace merlin {

class CHeadlessForm : public ILinkForm {
public:
    // The controls as the window's form starts them, showing the document.
    explicit CHeadlessForm(CPlanDocument& d) : doc(d), table(d) { doc.StartUpOptions(); }

    std::string CellText(int row, int column) const { return table.CellText(row, column); }
    void SetCellText(int row, int column, std::string_view text) {
        table.SetCellText(row, column, text);
    }
    int PKeySelection() const { return doc.Options().selection[kPKeyOption]; }
    void SelectPKey(int position) { doc.SelectOption(kPKeyOption, position); }
    int ModelSelection() const { return doc.ModelSelection(); }

    void RedrawTable() override {}
    void SetProgressRange(int low, int high) override {
        progressLow = low;
        progressHigh = high;
    }
    void SetProgressPos(int position) override { progress = position; }
    // As the window's take: a value out of its range is refused with its message.
    void TakeControls() override {
        if (const auto refused = doc.AdjustRefusal())
            Prompt().Notice(*refused);
    }
    void ShowControls() override {}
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
    void OnTransferEnd(const TransferOutcome& outcome) override {
        outcomes.push_back(outcome);
        if (onTransferEnd)
            onTransferEnd(outcome);
    }
    void EnableTransferControls(bool enable) override { controlsEnabled = enable; }
    void ReportProblem(std::string_view text) override { problems.emplace_back(text); }

    CPlanDocument& doc;
    CDocumentTable table;
    int progressLow = 0, progressHigh = 10, progress = 0;
    bool locked = false;
    int fixedColumns = 2;
    std::string portPane, statusLine;
    bool editPending = false;
    std::pair<int, int> selectedCell{-1, -1};
    bool controlsEnabled = true;
    std::vector<std::string> problems;
    std::vector<TransferOutcome> outcomes;
    // Told of every end after it is recorded, such as a write sequence that goes on from it.
    std::function<void(const TransferOutcome&)> onTransferEnd;
};

} // namespace merlin
