/*
 * Holds the option controls' values without any window. StartUp fills them the way a form's
 * initial update would. Select and SelectModel keep only positions that their list labels. Take
 * writes the adjust values and then the option flags into a plan. Show reads them back, along with
 * the model.
 */
#include "plan/OptionPanel.h"

namespace merlin {

COptionPanel COptionPanel::StartUp(const CChannelPlan& plan) {
    COptionPanel p;
    for (int i = 0; i < kOptionListCount; ++i)
        p.selection[static_cast<std::size_t>(i)] =
            OptionLists()[static_cast<std::size_t>(i)].startSelection;
    p.model = 0;
    // The adjust values come from the given plan, while the lists and flags get fixed start-up
    // values.
    p.adjust = {plan.m_freqencyAdjust, plan.m_wfreqencyAdjust, plan.m_MaxPowerAdjust,
                plan.m_MinPowerAdjust};
    p.optionFlags = kNewPlanOptionFlags;
    p.formChecks = {true, true, true, true};
    return p;
}

void COptionPanel::Select(int list, int position) {
    if (list < 0 || list >= kOptionListCount)
        return;
    const auto& entries = OptionLists()[static_cast<std::size_t>(list)].entries;
    selection[static_cast<std::size_t>(list)] =
        LabelOf(entries, position) ? position : kNoSelection;
}

void COptionPanel::SelectModel(int position) {
    model = LabelOf(ModelList, position) ? position : kNoSelection;
}

std::uint8_t COptionPanel::SelectionByte(int list) const {
    const int s = selection[static_cast<std::size_t>(list)];
    return s == kNoSelection ? kNoSelectionByte : static_cast<std::uint8_t>(s);
}

std::optional<std::string> COptionPanel::Take(CChannelPlan& plan) const {
    unsigned* members[kAdjustCount] = {&plan.m_freqencyAdjust, &plan.m_wfreqencyAdjust,
                                       &plan.m_MaxPowerAdjust, &plan.m_MinPowerAdjust};
    for (std::size_t i = 0; i < adjust.size(); ++i) {
        // Fields are written in order, so a refused value leaves that field, every later field and
        // the option flags as the plan had them.
        if (adjust[i] > kAdjustMaximum[i])
            return AdjustRangeMessage(kAdjustMaximum[i]);
        *members[i] = adjust[i];
    }
    plan.m_OptionFlags = optionFlags;
    return std::nullopt;
}

void COptionPanel::Show(const CChannelPlan& plan) {
    adjust = {plan.m_freqencyAdjust, plan.m_wfreqencyAdjust, plan.m_MaxPowerAdjust,
              plan.m_MinPowerAdjust};
    optionFlags = plan.m_OptionFlags;
    SelectModel(plan.m_ModelIndex);
}

} // namespace merlin
