#pragma once
// The headless form with its boxes recorded, for the link's tests, benchmarks and fuzz targets.

#include "PromptRecorder.h"
#include "link/HeadlessForm.h"

#include <algorithm>

namespace merlin::test {

struct TestLinkForm : CHeadlessForm {
    explicit TestLinkForm(CPlanDocument& p) : CHeadlessForm(p) {}

    IPrompt& Prompt() override { return prompt; }
    long Count(std::string_view text) const {
        const auto t = prompt.Texts();
        return std::count(t.begin(), t.end(), std::string(text));
    }

    PromptRecorder prompt;
};

} // namespace merlin::test
