#pragma once
// What the channel plan needs of its neighbours: the channel table (the editing store) and the
// form's option controls. The real grid and form implement these; tests use plain stand-ins.

#include <string>
#include <string_view>

namespace merlin {

class CChannelPlan;

// Columns of the channel table.
enum ChannelColumn : int {
    kColumnG = 0,
    kColumnCh = 1,
    kColumnFrequency = 2,
    kColumnDecode = 3,
    kColumnEncode = 4,
    kColumnScan = 5,
    kChannelColumnCount = 6,
};
inline constexpr int kFirstChannelRow = 1;
inline constexpr int kChannelCount = 10;

class IChannelTable {
public:
    virtual ~IChannelTable() = default;
    virtual std::string CellText(int row, int column) const = 0;
    virtual void SetCellText(int row, int column, std::string_view text) = 0;
    virtual void RedrawTable() = 0;
};

class IPlanForm {
public:
    virtual ~IPlanForm() = default;
    // Take: the option-flag check boxes and the adjust fields into the plan.
    virtual void TakeControls(CChannelPlan& plan) = 0;
    // Show: the plan's option flags, adjust values and model selection into the controls.
    virtual void ShowControls(const CChannelPlan& plan) = 0;
    virtual void SelectPKey(int position) = 0;
    // The form's extra display work after New (model list read-only, emergency list emptied,
    // progress range 0..10, status line redrawn).
    virtual void ShowNewPlan() = 0;
};

} // namespace merlin
