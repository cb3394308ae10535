// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The form's own texts: the status line's help and its messages.

#include <QLoggingCategory>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace merlin {

// The form's debug trace, off unless QT_LOGGING_RULES turns on "merlin.form.debug".
Q_DECLARE_LOGGING_CATEGORY(lcForm)

// The program's texts are ASCII, and the paths and names in them are the system's UTF-8.
inline QString Text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

namespace FormText {

inline constexpr std::string_view kFrequencyRange = "FREQUENCY RANGE : 26.3000 MHz ~ 30.0000 MHz";
inline constexpr std::string_view kTotalFrequencyRange =
    "TOTAL FREQUENCY RANGE : 26.3000 MHz ~ 30.0000 MHz";
inline constexpr std::string_view kFrequencyError = "Frequency is out of range or Not step 5.0Khz";
inline constexpr std::string_view kSaveChanges =
    "The channel plan has been changed.\nDo you want to save the changes?";
inline constexpr std::string_view kVerifyAgrees = "The radio agrees with the table.";
inline constexpr std::string_view kVerifyDiffers = "The radio differs from the table:";
inline constexpr std::string_view kExportRefused = "The table was not exported:";
inline constexpr std::string_view kBackupSaved = "Backup saved as ";
inline constexpr std::string_view kNoBackupFolder = "No backup folder: ";

// The status line's help for the tracked column; nothing where it stays as it is.
inline std::optional<std::string_view> ColumnHelp(int column, std::uint8_t model) {
    switch (column) {
    case 0:
    case 1:
        return std::nullopt;
    case 2:
        return model <= 1 ? std::optional(kFrequencyRange) : std::nullopt;
    case 3:
        return "DECODE RANGE : 38 CTCSS";
    case 4:
        return "ENCODE RANGE : 38 CTCSS";
    case 5:
        return "SCAN MEMORY ON/OFF SELECT";
    default:
        return kTotalFrequencyRange;
    }
}

} // namespace FormText
} // namespace merlin
