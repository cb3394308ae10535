// SPDX-License-Identifier: GPL-3.0-or-later
#include "CsvVerbs.h"

#include "CliForm.h"
#include "SaveTarget.h"
#include "plan/CsvPlan.h"
#include "plan/FileCommands.h"

#include <iostream>

namespace merlin {

namespace {
// Prints the message on its own line of standard error and gives exit status 1, so each failure in
// the verbs is a single return.
int Fail(const std::string& message) {
    std::cerr << message << '\n';
    return 1;
}

// Messages show only the file name, in quotes, not the whole path.
std::string Quoted(const std::string& path) {
    return "\"" + FileNameOf(path) + "\"";
}
} // namespace

int RunExport(const std::string& planPath, const std::string& csvPath, bool force) {
    // The target is checked before anything is read, so a refused target costs no work.
    if (const auto refusal = SaveRefusal(csvPath, force))
        return Fail(*refusal);
    CPlanDocument plan;
    // The form is built over the plan before the file is opened, starting up its controls as the
    // window's form does, and it lives until the verb returns.
    CCliForm form(plan);
    const DataFileResult opened = OpenPlanFile(planPath, plan);
    if (!opened.Ok())
        return Fail(opened.Diagnostic(plan.m_FileName));
    const CsvRead channels = ChannelsOfPlan(plan);
    // If any channel cannot be carried in CSV, every problem is listed and no file is written.
    if (!channels.Ok())
        return Fail(CsvRefusal(Quoted(planPath) + " was not exported:", channels.problems));
    const DataFileResult written = WriteCsvFile(csvPath, WriteCsvPlan(channels.channels));
    if (!written.Ok())
        return Fail(written.Diagnostic(FileNameOf(csvPath)));
    return 0;
}

int RunImport(const std::string& csvPath, const std::string& planPath,
              const std::optional<std::string>& basePath, bool force) {
    if (const auto refusal = SaveRefusal(planPath, force))
        return Fail(*refusal);
    const CsvFile file = ReadCsvFile(csvPath);
    if (!file.result.Ok())
        return Fail(file.result.Diagnostic(FileNameOf(csvPath)));
    const std::string heading = Quoted(csvPath) + " was not imported:";
    // A file that is too large is refused with one fixed problem, before any parsing.
    if (file.tooLarge)
        return Fail(CsvRefusal(heading, std::vector<std::string>{std::string(kCsvTooLarge)}));
    const CsvRead list = ReadCsvPlan(file.text);
    if (!list.Ok())
        return Fail(CsvRefusal(heading, list.problems));

    CPlanDocument plan;
    CCliForm form(plan);
    if (basePath) {
        const DataFileResult opened = OpenPlanFile(*basePath, plan);
        // A base that fails to open ends the import before any channel is taken in.
        if (!opened.Ok())
            return Fail(opened.Diagnostic(plan.m_FileName));
    } else {
        NewPlan(plan);
    }
    ImportChannels(list.channels, plan);
    // Its result becomes the exit status.
    return SaveAs(planPath, force, plan);
}

} // namespace merlin
