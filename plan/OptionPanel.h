#pragma once
// The values of the form's option controls: sixteen option lists, four adjust fields, the option
// and form-only check boxes, the serial number and the model list. Only the P Key List is ever
// shown; the rest are held here as values, which the real form and the headless one share.

#include "plan/ChannelPlan.h"
#include "plan/PlanPorts.h"
#include "plan/ValueTables.h"

#include <array>
#include <optional>
#include <string>

namespace merlin {

enum AdjustField : int {
    kAdjustFrequency = 0, // edit 1027, spin 1110, 0..255
    kAdjustWideBand = 1,  // edit 1028, spin 1111, 0..255
    kAdjustMaxPower = 2,  // edit 1029, spin 1030, 0..200
    kAdjustMinPower = 3,  // edit 1031, spin 1032, 0..200
};
inline constexpr std::array<unsigned, kAdjustCount> kAdjustMaximum = {255, 255, 200, 200};

inline std::string AdjustRangeMessage(unsigned maximum) {
    return "Please enter an integer between 0 and " + std::to_string(maximum) + ".";
}

struct COptionPanel {
    std::array<int, kOptionListCount> selection{}; // kNoSelection when the list has none
    std::array<unsigned, kAdjustCount> adjust{};   // the spins' positions, shown by their edits
    std::array<bool, kOptionFlagCount> optionFlags{};
    std::array<bool, 4> formChecks{}; // 1113, 1114, 1112, 1115: form state only
    int model = kNoSelection;
    std::string serial;

    // The controls as the form's initial update leaves them, showing the given plan.
    static COptionPanel StartUp(const CChannelPlan& plan);

    // Selecting a position the list does not have (0xFF included) leaves it without selection.
    void Select(int list, int position);
    void SelectModel(int position);
    std::uint8_t SelectionByte(int list) const;

    // The adjust fields, then the option flags, into the plan. A value beyond its field's range
    // stops the take there (what follows keeps its old value) and gives the message to show.
    std::optional<std::string> Take(CChannelPlan& plan) const;
    void Show(const CChannelPlan& plan); // option flags, adjust values, model into the controls
};

// A form made only of option values, for what needs the plan's side of a form alone. A refused
// adjust value is left out silently; the headless form of the link shows its message.
class CPanelForm : public IPlanForm {
public:
    COptionPanel panel;

    void TakeControls(CChannelPlan& plan) override { (void)panel.Take(plan); }
    void ShowControls(const CChannelPlan& plan) override { panel.Show(plan); }
    void SelectPKey(int position) override { panel.Select(kPKeyOption, position); }
    void ShowNewPlan() override {}
};

} // namespace merlin
