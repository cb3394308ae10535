#pragma once
// The programming form without a window: the plan, the channel table as texts and the option
// controls as values, started up as the window's form starts up.

#include "plan/ChannelPlan.h"
#include "plan/ChannelTableLayout.h"
#include "plan/OptionPanel.h"

namespace merlin {

struct CHeadlessForm {
    CChannelPlan plan;
    CMemoryTable table;
    CPanelForm form;

    CHeadlessForm() {
        form.panel = COptionPanel::StartUp(plan);
        form.panel.Take(plan);
    }
};

} // namespace merlin
