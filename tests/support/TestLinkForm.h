// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The headless form with its boxes recorded, for the link's tests, benchmarks and fuzz targets.

#include "PromptRecorder.h"
#include "link/HeadlessForm.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace merlin {

inline void PrintTo(TransferEnd end, std::ostream* os) {
    static constexpr const char* kNames[] = {"Completed",     "Timeout",    "Refused",
                                             "ChecksumError", "PortFailed", "OutOfRange",
                                             "Interrupted",   "Unasked"};
    *os << kNames[static_cast<int>(end)];
}

} // namespace merlin

namespace merlin::test {

struct TestLinkForm : CHeadlessForm {
    explicit TestLinkForm(CPlanDocument& p) : CHeadlessForm(p) {}

    IPrompt& Prompt() override { return prompt; }
    bool ResolveUnsavedWork() override {
        steps.emplace_back("unsaved");
        return keepsUnsavedWork;
    }
    void TakeControls() override {
        steps.emplace_back("take");
        CHeadlessForm::TakeControls();
    }
    using CHeadlessForm::TakeControls;
    bool CheckOpenEdit() override {
        steps.emplace_back("check");
        return true;
    }
    void CommitOpenEdit() override { steps.emplace_back("commit"); }
    bool TakeEditPending() override {
        steps.emplace_back("pending");
        return CHeadlessForm::TakeEditPending();
    }
    void OnTransferEnd(const TransferOutcome& outcome) override {
        CHeadlessForm::OnTransferEnd(outcome);
        if (onEnd)
            onEnd(outcome);
    }
    std::ptrdiff_t Count(std::string_view text) const {
        const auto t = prompt.Texts();
        return std::count(t.begin(), t.end(), std::string(text));
    }

    PromptRecorder prompt;
    // Called as each end is reported, to look at the form at that moment.
    std::function<void(const TransferOutcome&)> onEnd;
    // The form's own steps at the start of a command, in order.
    std::vector<std::string> steps;
    // The user's answer about unsaved work: false cancels.
    bool keepsUnsavedWork = true;
};

} // namespace merlin::test
