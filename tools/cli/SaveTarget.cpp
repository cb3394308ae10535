#include "SaveTarget.h"

#include "plan/FileCommands.h"
#include "plan/RegularFile.h"

#include <cerrno>
#include <iostream>
#include <sys/stat.h>

namespace merlin {

std::optional<std::string> SaveRefusal(const std::string& path, bool force) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return std::nullopt; // nothing there, or the save itself will say why not
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        const DataFileResult refused{DataFileStatus::CantMake,
                                     S_ISDIR(st.st_mode) ? EISDIR : kNotRegularFile};
        return refused.Diagnostic(FileNameOf(path));
    }
    if (force)
        return std::nullopt;
    return "merlin-cli: " + path + " exists; use --force to replace it";
}

std::optional<std::string> SaveProblem(const std::string& path, bool force, CPlanDocument& plan) {
    if (auto refusal = SaveRefusal(path, force))
        return refusal;
    const DataFileResult r = SavePlanFile(path, plan);
    if (!r.Ok())
        return r.Diagnostic(FileNameOf(path));
    return std::nullopt;
}

int SaveAs(const std::string& path, bool force, CPlanDocument& plan) {
    if (const auto problem = SaveProblem(path, force, plan)) {
        std::cerr << *problem << '\n';
        return 1;
    }
    return 0;
}

} // namespace merlin
