// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The log of radios programmed one after another: one CSV line per radio (time, port, adapter
// serial number, plan file, result, channels confirmed), appended to programming-log.csv in the
// data folder that holds the backups folder, or to a file the user names.

#include "plan/Backups.h"

#include <ctime>
#include <string>
#include <string_view>

namespace merlin {

inline constexpr std::string_view kProgrammingLogName = "programming-log.csv";
inline constexpr std::string_view kProgrammingLogHeader =
    "time,port,adapter serial number,plan file,result,channels confirmed";

struct ProgrammingLogEntry {
    std::time_t when = 0;
    std::string port; // "COM3"
    std::string serial;
    std::string planFile;
    std::string result;
    int confirmed = 0;
};

// Where the log belongs for this data home: beside the backups folder. Empty without a home.
std::string ProgrammingLogPath(const BackupHome& home);
// For this process's environment; the folder is made when missing, as the backups folder is.
// Empty, with the reason, when there is none to use.
struct ProgrammingLogFolder {
    std::string path;
    std::string problem;
};
ProgrammingLogFolder FindProgrammingLog();

// A field as CSV writes it: quoted when it holds a comma, a quote or a line break.
std::string CsvField(std::string_view text);
std::string ProgrammingLogLine(const ProgrammingLogEntry& entry);

// Appends the entry's line, and the header first when the file is new or empty. Safe from
// several threads of the process. Empty when written, else why not.
std::string AppendProgrammingLog(const std::string& path, const ProgrammingLogEntry& entry);

} // namespace merlin
