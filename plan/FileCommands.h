#pragma once
// New, Open and Save without their dialogs: what each does to the plan, the table and the
// option controls once the user has chosen a file. The window adds dialogs, titles and boxes.

#include "plan/ChannelPlan.h"
#include "plan/KSDataMng.h"
#include "plan/OptionPanel.h"

#include "MerlinVersion.h"

#include <string>
#include <string_view>

namespace merlin {

inline constexpr std::string_view kAppTitle = "Merlin Zidivazeve Ver " MERLIN_VERSION_TEXT;

void NewPlan(CChannelPlan& plan, IChannelTable& table, IPlanForm& form);

// Notes the file's name, reads it and loads the table. On failure the plan is unchanged except
// for m_FileName (and, after a read error mid-file, the fields already read).
DataFileResult OpenPlanFile(const std::string& path, CChannelPlan& plan, COptionPanel& panel,
                            IChannelTable& table, IPlanForm& form);

// The first channel row (1..10) whose FREQUENCY text the channel block cannot hold as it reads:
// off the 5 kHz raster, or too large for the 16-bit word. 0 when every row stores faithfully.
// A pasted text skips the edit check, and StoreTable stops at such a row, leaving the rows after
// it with their old records; Save refuses the table instead of writing that.
int FirstUnstorableRow(const IChannelTable& table);

// Writes the file from the plan (StoreTable has run before the dialog) and the controls.
DataFileResult SavePlanFile(const std::string& path, CChannelPlan& plan, const COptionPanel& panel);

// The main window's title after a successful Open of the named file.
std::string OpenedTitle(const std::string& fileName);

} // namespace merlin
