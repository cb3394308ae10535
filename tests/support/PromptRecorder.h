// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A message box stand-in for tests: it records every box and answers from a script.

#include "plan/Prompt.h"

#include <deque>
#include <string>
#include <vector>

namespace merlin {

// Records every box and answers from a script; unscripted questions go on: Yes, or Discard.
class PromptRecorder : public IPrompt {
public:
    struct Entry {
        std::string text;
        PromptIcon icon;
        PromptButtons buttons;
    };

    PromptAnswer Show(std::string_view text, PromptIcon icon, PromptButtons buttons) override {
        m_entries.push_back({std::string(text), icon, buttons});
        if (buttons == PromptButtons::Ok)
            return PromptAnswer::Ok;
        if (m_answers.empty())
            return buttons == PromptButtons::YesNo ? PromptAnswer::Yes : PromptAnswer::Discard;
        const PromptAnswer a = m_answers.front();
        m_answers.pop_front();
        return a;
    }

    void QueueAnswer(PromptAnswer a) { m_answers.push_back(a); }
    // Answers queued for questions that were not asked.
    void DropAnswers() { m_answers.clear(); }
    const std::vector<Entry>& Entries() const { return m_entries; }
    std::vector<std::string> Texts() const {
        std::vector<std::string> t;
        for (const auto& e : m_entries)
            t.push_back(e.text);
        return t;
    }
    void Clear() { m_entries.clear(); }

private:
    std::vector<Entry> m_entries;
    std::deque<PromptAnswer> m_answers;
};

} // namespace merlin
