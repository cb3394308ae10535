// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where merlin-cli may save a data file: a file already at the path is replaced only when the
// user asked for it.

#include "plan/PlanDocument.h"

#include <optional>
#include <string>

namespace merlin {

// Why nothing may be saved at path, as the line to print; nothing when the save may go ahead.
// Anything at the path counts as there, a symbolic link too, even one that leads nowhere;
// `force` lets a regular file (or a link) be replaced. What is neither is refused as Save
// refuses it, force or not.
std::optional<std::string> SaveRefusal(const std::string& path, bool force);

// Checks the path as above, then saves as Save does. Why it did not save, as the line to print;
// nothing when it saved.
std::optional<std::string> SaveProblem(const std::string& path, bool force, CPlanDocument& plan);
// The same, printing the line. The process's exit status.
int SaveAs(const std::string& path, bool force, CPlanDocument& plan);

} // namespace merlin
