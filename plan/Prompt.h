#pragma once
// Modal message boxes with fixed texts, as one small interface. The program shows them with its
// toolkit, the command-line tool prints them, and tests answer them with the recorder.

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace merlin {

enum class PromptIcon { Exclamation, Stop, Information, Question };
enum class PromptButtons { Ok, YesNo };
enum class PromptAnswer { Ok, Yes, No };

class IPrompt {
public:
    virtual ~IPrompt() = default;
    // Blocks until answered. A box that names no icon of its own gets the exclamation icon.
    virtual PromptAnswer Show(std::string_view text, PromptIcon icon = PromptIcon::Exclamation,
                              PromptButtons buttons = PromptButtons::Ok) = 0;

    void Error(std::string_view text) { Show(text, PromptIcon::Stop); }
    void Notice(std::string_view text) { Show(text); }
    bool AskYesNo(std::string_view text) {
        return Show(text, PromptIcon::Exclamation, PromptButtons::YesNo) == PromptAnswer::Yes;
    }
};

// Records every box and answers from a script; Yes/No boxes default to Yes.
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
            return PromptAnswer::Yes;
        const PromptAnswer a = m_answers.front();
        m_answers.pop_front();
        return a;
    }

    void QueueAnswer(PromptAnswer a) { m_answers.push_back(a); }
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
