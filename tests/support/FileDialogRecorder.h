// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file dialog stand-in for tests: it records every question and answers from a script.

#include "app/FileDialogs.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace merlin {

// Records every dialog and answers from a queue; an empty queue cancels.
class FileDialogRecorder : public IFileDialogs {
public:
    std::optional<std::string> Ask(const FileDialogSpec& spec, QWidget*) override {
        m_asked.push_back(spec);
        // A folder is worked out for the one question; the record keeps a copy of its text.
        m_folders.emplace_back(spec.folder);
        m_asked.back().folder = m_folders.back();
        if (m_answers.empty())
            return std::nullopt;
        auto a = m_answers.front();
        m_answers.pop_front();
        return a;
    }
    void QueueAnswer(std::optional<std::string> path) { m_answers.push_back(std::move(path)); }
    const std::vector<FileDialogSpec>& Asked() const { return m_asked; }

private:
    std::vector<FileDialogSpec> m_asked;
    std::deque<std::string> m_folders;
    std::deque<std::optional<std::string>> m_answers;
};

} // namespace merlin
