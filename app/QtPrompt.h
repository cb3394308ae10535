// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Message boxes titled "Merlin", shown on the user-interface thread whoever asks.

#include "plan/Prompt.h"

#include <QPointer>
#include <QWidget>

namespace merlin {

inline constexpr std::string_view kMessageTitle = "Merlin";

class CMessageBoxPrompt : public IPrompt {
public:
    // The window the boxes are modal to; none until the main window exists.
    void SetOwner(QWidget* owner) { m_owner = owner; }

    PromptAnswer Show(std::string_view text, PromptIcon icon, PromptButtons buttons) override;

private:
    PromptAnswer ShowHere(const QString& text, PromptIcon icon, PromptButtons buttons);

    QPointer<QWidget> m_owner;
};

} // namespace merlin
