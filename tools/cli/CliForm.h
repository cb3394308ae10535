// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The headless form as a terminal shows it: boxes printed to standard error, progress on the
// terminal's line.

#include "link/HeadlessForm.h"
#include "plan/Prompt.h"

#include <string>
#include <vector>

namespace merlin {

// A whole line on standard error, after `label`; lines from several threads never mix.
void PrintLine(std::string_view label, std::string_view text);

// Prints each box's text on a line of standard error and answers questions with Yes.
class CStderrPrompt : public IPrompt {
public:
    PromptAnswer Show(std::string_view text, PromptIcon icon, PromptButtons buttons) override;
    bool SawError() const { return !m_lastError.empty(); }
    // An error shown before now is not the next transfer's.
    void ForgetErrors() { m_lastError.clear(); }
    const std::string& LastError() const { return m_lastError; }
    // Called before anything else is printed, so that it starts on a line of its own.
    void EndProgressLine();
    bool progressShown = false;
    // Put before every line, to tell one radio's lines from another's.
    std::string label;

private:
    std::string m_lastError;
};

class CCliForm : public CHeadlessForm {
public:
    // Started up as the window's form starts, its controls taken into the plan.
    explicit CCliForm(CPlanDocument& p) : CHeadlessForm(p) {}

    void SetProgressPos(int position) override;
    void ReportProblem(std::string_view text) override;
    // Names the cell's channel, and its text, on a line of standard error.
    void SelectCell(int row, int column) override;
    // After a write's message, what the radio may now hold.
    void OnTransferEnd(const TransferOutcome& outcome) override;
    IPrompt& Prompt() override { return prompt; }

    CStderrPrompt prompt;
    // The frame count on the terminal's line; only where one transfer has the terminal.
    bool showProgress = true;

private:
    int m_lastShown = -1;
};

} // namespace merlin
