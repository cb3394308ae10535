// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The open-file and save-file dialogs as one small interface: the program shows Qt's dialogs,
// tests answer with the recorder, so no test ever waits on a modal dialog.

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace merlin {

struct FileDialogSpec {
    enum class Mode { Open, Save };
    Mode mode;
    // Pairs of description and pattern separated by '|', ended by "||".
    std::string_view filter;
    std::string_view defaultExtension;
    std::string_view initialName;
    // The folder the dialog starts in; empty for the one last chosen.
    std::string_view folder = {};

    // Open: the chosen file must exist. Save: replacing an existing file is confirmed first.
    friend bool operator==(const FileDialogSpec&, const FileDialogSpec&) = default;
};

inline constexpr FileDialogSpec kOpenPlanDialog = {
    FileDialogSpec::Mode::Open, "Merlin Files (*.mrl)|*.mrl|All Files (*.*)|*.*||", "mrl", "*.mrl"};
inline constexpr FileDialogSpec kSavePlanDialog = {FileDialogSpec::Mode::Save,
                                                   "Merlin Files (*.mrl)|*.mrl||", "mrl", ""};
inline constexpr FileDialogSpec kImportCsvDialog = {
    FileDialogSpec::Mode::Open, "CSV Files (*.csv)|*.csv|All Files (*.*)|*.*||", "csv", "*.csv"};
inline constexpr FileDialogSpec kExportCsvDialog = {FileDialogSpec::Mode::Save,
                                                    "CSV Files (*.csv)|*.csv||", "csv", ""};
inline constexpr FileDialogSpec kExportPdfDialog = {FileDialogSpec::Mode::Save,
                                                    "PDF Files (*.pdf)|*.pdf||", "pdf", ""};

// "A (*.a)|*.a|B|*.b;*.c||" as Qt name filters: "A (*.a)", "B (*.b *.c)". A description that
// does not show its patterns gets them appended.
std::vector<std::string> NameFiltersOf(std::string_view filter);

class IFileDialogs {
public:
    virtual ~IFileDialogs() = default;
    // The chosen path, or nothing when the user cancels.
    virtual std::optional<std::string> Ask(const FileDialogSpec& spec, QWidget* owner) = 0;
};

class CQtFileDialogs : public IFileDialogs {
public:
    std::optional<std::string> Ask(const FileDialogSpec& spec, QWidget* owner) override;

private:
    std::string m_lastFolder;
};

} // namespace merlin
