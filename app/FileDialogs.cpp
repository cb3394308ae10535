// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FileDialogs.h"

#include "app/Translation.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include <algorithm>

namespace merlin {

namespace {
// The filters' descriptions as NameFiltersOf gives them, for lupdate.
[[maybe_unused]] const char* const kFilterTexts[] = {
    QT_TRANSLATE_NOOP("FileDialogs", "Merlin Files (*.mrl)"),
    QT_TRANSLATE_NOOP("FileDialogs", "All Files (*.*)"),
    QT_TRANSLATE_NOOP("FileDialogs", "CSV Files (*.csv)"),
};
} // namespace

// Splits the filter at each '|' into alternating descriptions and patterns, then pairs them up
// until it meets an empty description, which the closing "||" yields. For kOpenPlanDialog the
// parts are "Merlin Files (*.mrl)", "*.mrl", "All Files (*.*)", "*.*" and "". The two filters come
// out unchanged because each description already holds its pattern in parentheses.
std::vector<std::string> NameFiltersOf(std::string_view filter) {
    std::vector<std::string> parts;
    while (!filter.empty()) {
        const auto bar = filter.find('|');
        parts.emplace_back(filter.substr(0, bar));
        if (bar == std::string_view::npos)
            break;
        filter.remove_prefix(bar + 1);
    }
    std::vector<std::string> filters;
    // A description with no pattern after it is dropped, since the loop needs both halves of a
    // pair.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        const std::string& description = parts[i];
        const std::string& pattern = parts[i + 1];
        if (description.empty())
            break;
        // Qt takes the patterns from the parentheses, separated by blanks.
        std::string patterns = pattern;
        std::replace(patterns.begin(), patterns.end(), ';', ' ');
        // The match is on text only. "B" with "*.b;*.c" contains no "(*.b *.c)", so it becomes "B
        // (*.b *.c)".
        if (description.find("(" + patterns + ")") != std::string::npos)
            filters.push_back(description);
        else
            filters.push_back(description + " (" + patterns + ")");
    }
    return filters;
}

std::optional<std::string> CQtFileDialogs::Ask(const FileDialogSpec& spec, QWidget* owner) {
    QFileDialog dialog(owner);
    // Qt's own dialog on every desktop: it applies the default extension before it asks about
    // replacing a file, which a desktop's dialog may not do.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const bool open = spec.mode == FileDialogSpec::Mode::Open;
    dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    QStringList filters;
    // Each finished filter text is its own translation key, which is why the list above names the
    // filters with their parentheses.
    for (const auto& f : NameFiltersOf(spec.filter))
        filters << UiText::Tr("FileDialogs", f);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(QString::fromLatin1(
        spec.defaultExtension.data(), static_cast<qsizetype>(spec.defaultExtension.size())));
    // A folder given in the spec wins over the remembered one. With neither, the dialog starts in
    // the process's current directory.
    if (!spec.folder.empty())
        dialog.setDirectory(QFile::decodeName(
            QByteArray(spec.folder.data(), static_cast<qsizetype>(spec.folder.size()))));
    else
        dialog.setDirectory(m_lastFolder.empty() ? QDir::currentPath()
                                                 : QString::fromStdString(m_lastFolder));
    if (!spec.initialName.empty())
        dialog.selectFile(QString::fromStdString(std::string(spec.initialName)));
    // Cancelling, or accepting with nothing selected, leaves the remembered folder as it was.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString path = dialog.selectedFiles().constFirst();
    // Kept by this object, so the next dialog without a folder of its own starts where this one
    // ended.
    m_lastFolder = QFileInfo(path).absolutePath().toStdString();
    // The path is in the file system's local encoding, the same one the spec's folder is decoded
    // from.
    return QFile::encodeName(path).toStdString();
}

} // namespace merlin
