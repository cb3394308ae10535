// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The channel list verbs of merlin-cli: a data file's channels out to a CSV file, and a CSV file
// into a data file. Each returns the process's exit status.

#include <optional>
#include <string>

namespace merlin {

int RunExport(const std::string& planPath, const std::string& csvPath, bool force);
// Starts from a new plan, or from the base plan's options, P-key function and model.
int RunImport(const std::string& csvPath, const std::string& planPath,
              const std::optional<std::string>& basePath, bool force);

} // namespace merlin
