// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Two channel plans side by side: what a radio holds against a data file or the window's table,
// or two data files.

#include "plan/PlanDocument.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace merlin {

// One side of a comparison: a plan and what it is.
struct PlanSide {
    const CPlanDocument& doc;
    std::string_view name; // "radio", "file", "table", a file's name
};

// Radio: what a radio holds (the channels, P-key and model). Document: that, then every option
// list, option check box and adjust value a data file keeps.
enum class CompareScope { Radio, Document };

enum class DifferenceKind { Channel, PKey, Model, OptionList, OptionFlag, Adjust };

// One difference. Channels are compared by what they store: a word of 0 is an empty channel,
// every tone without a label is one unknown tone.
struct PlanDifference {
    DifferenceKind kind = DifferenceKind::Channel;
    int channel = -1; // 0..9 for a channel's
    // The table column of a channel's; the option list, flag bit or adjust field otherwise.
    int index = -1;
    int control = 0;  // the form's control identifier of an option, 0 for the rest
    std::string item; // "P3 FREQUENCY", "PKEY", "MODEL", an option's name
    std::string name; // "FREQUENCY", ..., or item
    std::string a, b; // the values as the line shows them
    // The stored values: word, tone index, scan 1/0, selection (-1 for none), flag 1/0, adjust
    // value, model byte.
    int rawA = 0, rawB = 0;
    friend bool operator==(const PlanDifference&, const PlanDifference&) = default;
};

// In order: the channels in table order, then PKEY and MODEL, then (Document) the option lists
// in the order of the plan's selections, the check boxes by bit and the adjust values.
std::vector<PlanDifference> FindDifferences(const CPlanDocument& a, const CPlanDocument& b,
                                            CompareScope scope);

// "P3 FREQUENCY 27.0000 (radio) 27.0050 (file)".
std::string DifferenceLine(const PlanDifference& d, std::string_view aName, std::string_view bName);

// One line per difference, as DifferenceLine has it.
std::vector<std::string> ComparePlans(const PlanSide& a, const PlanSide& b,
                                      CompareScope scope = CompareScope::Radio);

// The names the window gives the option controls it keeps hidden: a list by what it sets (or
// "option list" and its control), a check box by its text, an adjust field by what it adjusts.
std::string OptionListName(int list);
std::string_view OptionFlagName(int bit);
std::string_view AdjustName(int field);
int OptionFlagControl(int bit);
int AdjustControl(int field);

// The texts of values as a line shows them: "88.5", "None", "unknown"; "none" for no
// selection, "#n" for a position the list has no label for.
std::string FrequencyValueText(FrequencyWord word);
std::string ToneValueText(std::uint8_t tone);
std::string ListValueText(LabelList list, int position);

} // namespace merlin
