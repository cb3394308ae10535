#pragma once
// The form as the radio link sees it, without a window: the headless form's table and option
// values, boxes printed to standard error, and progress on a terminal.

#include "HeadlessForm.h"
#include "link/LinkForm.h"

#include <string>
#include <vector>

namespace merlin {

// Prints each box's text on a line of standard error and answers questions with Yes.
class CStderrPrompt : public IPrompt {
public:
    PromptAnswer Show(std::string_view text, PromptIcon icon, PromptButtons buttons) override;
    bool Saw(std::string_view text) const;
    bool SawError() const { return m_errors > 0; }
    // Called before anything else is printed, so that it starts on a line of its own.
    void EndProgressLine();
    bool progressShown = false;

private:
    std::vector<std::string> m_texts;
    int m_errors = 0;
};

class CHeadlessLinkForm : public ILinkForm {
public:
    explicit CHeadlessLinkForm(CHeadlessForm& form) : m_f(form) {}

    std::string CellText(int row, int column) const override {
        return m_f.table.CellText(row, column);
    }
    void SetCellText(int row, int column, std::string_view text) override {
        m_f.table.SetCellText(row, column, text);
    }
    void RedrawTable() override {}
    int PKeySelection() const override { return m_f.form.panel.selection[kPKeyOption]; }
    void SelectPKey(int position) override { m_f.form.panel.Select(kPKeyOption, position); }
    int ModelSelection() const override { return m_f.form.panel.model; }
    void SelectModel(int position) override { m_f.form.panel.SelectModel(position); }
    void SetProgressRange(int low, int high) override {
        m_progressLow = low;
        m_progressHigh = high;
    }
    void SetProgressPos(int position) override;
    unsigned SpinPosition(AdjustField field) const override {
        return m_f.form.panel.adjust[static_cast<std::size_t>(field)];
    }
    void TakeControls() override { m_f.form.panel.Take(m_f.plan); }
    void ShowControls() override { m_f.form.panel.Show(m_f.plan); }
    bool TransferLocked() const override { return m_locked; }
    void SetTransferLock(bool locked) override { m_locked = locked; }
    void SetFixedColumnCount(int) override {}
    void SetPortPane(std::string_view) override {}
    void SetStatusLine(std::string_view) override {}
    void ShowColumnHelp() override {}
    bool TakeEditPending() override { return false; }
    void EnableTransferControls(bool) override {}
    IPrompt& Prompt() override { return prompt; }

    CStderrPrompt prompt;

private:
    CHeadlessForm& m_f;
    bool m_locked = false;
    int m_progressLow = 0;
    int m_progressHigh = 10;
    int m_lastShown = -1;
};

} // namespace merlin
