// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/FileCommands.h"

namespace merlin {

// Resets before the option changes, so the new plan's P Key selection and flags are applied last
// and then announced in a single whole-plan change.
void NewPlan(CPlanDocument& doc) {
    doc.Reset(false);
    doc.MutableOptions().selection[kPKeyOption] = kPKeyNewPlan;
    doc.MutableOptions().flags = kNewPlanOptionFlags;
    doc.AnnounceWhole();
}

DataFileResult OpenPlanFile(const std::string& path, CPlanDocument& doc) {
    // The name is set before reading, so it stays set even when the read fails.
    doc.m_FileName = FileNameOf(path);
    return ReadDataFile(path, doc);
}

DataFileResult SavePlanFile(const std::string& path, CPlanDocument& doc) {
    const DataFileResult result = WriteDataFile(path, doc);
    // Only a successful write clears the name; a failed Save keeps it.
    if (result.Ok())
        doc.m_FileName.clear();
    return result;
}

std::string OpenedTitle(const std::string& fileName) {
    // The extension is dropped: "plan.mrl" gives the title followed by " - plan".
    return std::string(kAppTitle) + " - " + TitleNameOf(fileName);
}

} // namespace merlin
