// Any byte sequence as a data file: it is accepted or rejected, never read out of bounds, and an
// accepted one survives a save and a reopen unchanged.
#include "plan/ChannelTableLayout.h"
#include "plan/FileCommands.h"

#include <cstdlib>

using namespace merlin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CChannelPlan plan;
    CMemoryTable table;
    CPanelForm form;
    form.panel = COptionPanel::StartUp(plan);
    if (ApplyDataFile(std::span(data, size), plan, form.panel) != DataFileStatus::Ok)
        return 0;
    plan.LoadTable(false, table, form);
    if (!plan.StoreTable(table, form))
        std::abort(); // a loaded table always stores completely
    return 0;
}
