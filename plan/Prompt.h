// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Modal message boxes with fixed texts, as one small interface. The program shows them with its
// toolkit, the command-line tool prints them, and tests answer them from a script.

#include <string_view>

namespace merlin {

enum class PromptIcon { Exclamation, Stop, Information, Question };
enum class PromptButtons { Ok, YesNo, SaveDiscardCancel };
enum class PromptAnswer { Ok, Yes, No, Save, Discard, Cancel };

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

} // namespace merlin
