// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveTarget.h"

#include "plan/FileCommands.h"
#include "plan/RegularFile.h"

#include <cerrno>
#include <iostream>

namespace merlin {

// KindOfEntry decides the answer before force is consulted, so anything present that is not a
// regular file is refused even with --force.
std::optional<std::string> SaveRefusal(const std::string& path, bool force) {
    const EntryKind kind = KindOfEntry(path);
    if (kind == EntryKind::None)
        return std::nullopt; // nothing there, or the save itself will say why not
    // A folder is reported as EISDIR and every other non-regular kind as kNotRegularFile, both
    // worded as a failure to make the file under its bare file name.
    if (kind != EntryKind::Regular) {
        const DataFileResult refused{DataFileStatus::CantMake,
                                     kind == EntryKind::Folder ? EISDIR : kNotRegularFile};
        return refused.Diagnostic(FileNameOf(path));
    }
    // Only a regular file gets this far: force clears the way for the save to replace it, and
    // without force the refusal names the full path.
    if (force)
        return std::nullopt;
    return "merlin-cli: " + path + " exists; use --force to replace it";
}

std::optional<std::string> SaveProblem(const std::string& path, bool force, CPlanDocument& plan) {
    // The check runs before SavePlanFile, so a refused path is never opened for writing.
    if (auto refusal = SaveRefusal(path, force))
        return refusal;
    const DataFileResult r = SavePlanFile(path, plan);
    if (!r.Ok())
        return r.Diagnostic(FileNameOf(path));
    return std::nullopt;
}

int SaveAs(const std::string& path, bool force, CPlanDocument& plan) {
    // Prints the refusal or save failure on standard error and gives exit status 1; a saved file
    // gives 0.
    if (const auto problem = SaveProblem(path, force, plan)) {
        std::cerr << *problem << '\n';
        return 1;
    }
    return 0;
}

} // namespace merlin
