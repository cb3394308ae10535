// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// New, Open and Save without their dialogs: what each does to the plan document once the user has
// chosen a file. The window adds dialogs, titles and boxes.

#include "plan/KSDataMng.h"
#include "plan/PlanDocument.h"
#include "plan/PlanPorts.h"

#include "MerlinVersion.h"

#include <string>
#include <string_view>

namespace merlin {

inline constexpr std::string_view kAppTitle = "Merlin Zidivazeve Ver " MERLIN_VERSION_TEXT;

// A new plan, with "SCRAMBLE" on the P Key List and the option flags of a new plan.
void NewPlan(CPlanDocument& doc);

// Notes the file's name and reads it. On failure the document is unchanged except for
// m_FileName (and, after a read error mid-file, the fields already read).
DataFileResult OpenPlanFile(const std::string& path, CPlanDocument& doc);

// Writes the file from the document; a file written leaves the document without a file name.
DataFileResult SavePlanFile(const std::string& path, CPlanDocument& doc);

// The main window's title after a successful Open of the named file.
std::string OpenedTitle(const std::string& fileName);

} // namespace merlin
