// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/PlanCompare.h"

#include "plan/ChannelTableLayout.h"
#include "plan/FrequencyCodec.h"
#include "plan/ValueTables.h"

#include <array>

namespace merlin {

namespace {

// The six option check boxes by flag bit; kFlagControls below holds the matching control
// identifier at the same index.
constexpr std::array<std::string_view, kOptionFlagCount> kFlagNames = {
    "Mute Call Sound", "SQT Enable",   "Power Beep Enable",
    "RX (BLT On)",     "Menu Disable", "CTCSS/DCS CHECK"};
constexpr std::array<int, kOptionFlagCount> kFlagControls = {1104, 1105, 1106, 1107, 1108, 1109};
constexpr std::array<std::string_view, kAdjustCount> kAdjustNames = {
    "frequency adjust", "wide-band frequency adjust", "high power adjust", "low power adjust"};
// These are the edit controls of the four adjust fields, by AdjustField; min power uses edit 1031
// because 1030 is the max power spin.
constexpr std::array<int, kAdjustCount> kAdjustControls = {1027, 1028, 1029, 1031};

// Drops trailing spaces only: "SCAN  " gives "SCAN", and a text of spaces alone gives an empty
// view.
std::string_view Trimmed(std::string_view text) {
    const auto end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

// The header's first character is skipped before trimming; the result is both the channel item's
// suffix and the difference's name.
std::string ColumnName(int column) {
    return std::string(Trimmed(kChannelHeaders.at(static_cast<std::size_t>(column)).substr(1)));
}

// The stored value behind a cell, used for rawA and rawB: the word, a tone index, or 1/0 for scan,
// which also covers any column past the three named ones.
int ChannelRaw(const ChannelRow& row, int column) {
    switch (column) {
    case kColumnFrequency:
        return row.word.value;
    case kColumnDecode:
        return row.decode;
    case kColumnEncode:
        return row.encode;
    default:
        return row.scan ? 1 : 0;
    }
}

std::string ChannelValue(const ChannelRow& row, int column) {
    switch (column) {
    case kColumnFrequency:
        return FrequencyValueText(row.word);
    case kColumnDecode:
        return ToneValueText(row.decode);
    case kColumnEncode:
        return ToneValueText(row.encode);
    default:
        return std::string(row.scan ? ScanLabels[0] : ScanLabels[1]);
    }
}

// Any negative position becomes kNoSelection, so every way of having no selection gives one raw
// value.
int SelectionRaw(int position) {
    return position < 0 ? kNoSelection : position;
}

} // namespace

std::string FrequencyValueText(FrequencyWord word) {
    // An empty word and a word of 0 both read "empty", so they are never reported as a difference.
    return word.IsEmpty() || word.value == 0 ? "empty" : FrequencyCodec::TextOfWord(word);
}

std::string ToneValueText(std::uint8_t tone) {
    const auto label = LabelOf(ToneLabels, tone);
    if (!label)
        return "unknown";
    if (tone == kToneNone)
        return std::string(*label);
    // With no space in the label, find_last_of gives npos and npos + 1 wraps to 0, so the whole
    // label is returned.
    return std::string(label->substr(label->find_last_of(' ') + 1)); // "88.5" of "[008]  88.5"
}

std::string ListValueText(LabelList list, int position) {
    if (const auto label = LabelOf(list, position))
        return std::string(Trimmed(*label));
    // An unlabeled position shows its number, so 20 gives "#20"; negatives and kNoSelectionByte
    // read "none", so a selection stored as a byte still reads as none.
    return position < 0 || position == kNoSelectionByte ? "none" : "#" + std::to_string(position);
}

std::string OptionListName(int list) {
    const int control = OptionLists().at(static_cast<std::size_t>(list)).controlId;
    // Only four lists, known by their control identifier, get a descriptive name; any other reads
    // "option list" followed by its identifier.
    switch (control) {
    case 1007:
        return "programmable key function";
    case 1004:
        return "power save time";
    case 1018:
        return "time-out time";
    case 1017:
        return "PTT resume time";
    default:
        return "option list " + std::to_string(control);
    }
}

std::string_view OptionFlagName(int bit) {
    return kFlagNames.at(static_cast<std::size_t>(bit));
}

std::string_view AdjustName(int field) {
    return kAdjustNames.at(static_cast<std::size_t>(field));
}

int OptionFlagControl(int bit) {
    return kFlagControls.at(static_cast<std::size_t>(bit));
}

int AdjustControl(int field) {
    return kAdjustControls.at(static_cast<std::size_t>(field));
}

std::vector<PlanDifference> FindDifferences(const CPlanDocument& a, const CPlanDocument& b,
                                            CompareScope scope) {
    std::vector<PlanDifference> found;
    // Every candidate passes through here. Differences are judged by the shown texts, so two
    // distinct unlabeled tones, or raw values that format alike, produce nothing. An empty name is
    // filled from item.
    const auto differ = [&](PlanDifference d) {
        // Values that show alike store alike, as far as a write or a save goes.
        if (d.a == d.b)
            return;
        if (d.name.empty())
            d.name = d.item;
        found.push_back(std::move(d));
    };
    for (int k = 0; k < kChannelCount; ++k) {
        const ChannelRow& x = a.Row(k);
        const ChannelRow& y = b.Row(k);
        for (int column = kColumnFrequency; column <= kColumnScan; ++column) {
            const std::string name = ColumnName(column);
            // ChannelName takes the 1-based number, so slot k is named by k + 1; only channel
            // entries carry k in the channel field.
            differ({DifferenceKind::Channel, k, column, 0, ChannelName(k + 1) + " " + name, name,
                    ChannelValue(x, column), ChannelValue(y, column), ChannelRaw(x, column),
                    ChannelRaw(y, column)});
        }
    }
    const PlanOptions& ox = a.Options();
    const PlanOptions& oy = b.Options();
    const int pkx = SelectionRaw(ox.selection[kPKeyOption]);
    const int pky = SelectionRaw(oy.selection[kPKeyOption]);
    // P-key and model are compared in both scopes, and their empty names become "PKEY" and "MODEL"
    // in differ. The model uses control 1036 directly, with no option list behind it.
    differ({DifferenceKind::PKey, -1, kPKeyOption, OptionLists()[kPKeyOption].controlId, "PKEY", "",
            ListValueText(PKeyFunctions, pkx), ListValueText(PKeyFunctions, pky), pkx, pky});
    differ({DifferenceKind::Model, -1, -1, 1036, "MODEL", "", ListValueText(ModelList, ox.model),
            ListValueText(ModelList, oy.model), ox.model, oy.model});
    // Radio scope stops after the channels, P-key and model; Document goes on to the option lists,
    // flags and adjust values.
    if (scope == CompareScope::Radio)
        return found;

    // The P-key list was already compared above, so it is skipped here to avoid reporting it
    // twice.
    for (int list = 0; list < kOptionListCount; ++list) {
        if (list == kPKeyOption)
            continue;
        const OptionListInfo& info = OptionLists()[static_cast<std::size_t>(list)];
        const int x = SelectionRaw(ox.selection[static_cast<std::size_t>(list)]);
        const int y = SelectionRaw(oy.selection[static_cast<std::size_t>(list)]);
        differ({DifferenceKind::OptionList, -1, list, info.controlId, OptionListName(list), "",
                ListValueText(info.entries, x), ListValueText(info.entries, y), x, y});
    }
    for (int bit = 0; bit < kOptionFlagCount; ++bit) {
        const bool x = ox.flags[static_cast<std::size_t>(bit)];
        const bool y = oy.flags[static_cast<std::size_t>(bit)];
        differ({DifferenceKind::OptionFlag, -1, bit, OptionFlagControl(bit),
                std::string(OptionFlagName(bit)), "", x ? "on" : "off", y ? "on" : "off", x, y});
    }
    for (int field = 0; field < kAdjustCount; ++field) {
        const auto x = static_cast<int>(ox.adjust[static_cast<std::size_t>(field)]);
        const auto y = static_cast<int>(oy.adjust[static_cast<std::size_t>(field)]);
        differ({DifferenceKind::Adjust, -1, field, AdjustControl(field),
                std::string(AdjustName(field)), "", std::to_string(x), std::to_string(y), x, y});
    }
    return found;
}

std::string DifferenceLine(const PlanDifference& d, std::string_view aName,
                           std::string_view bName) {
    return d.item + " " + d.a + " (" + std::string(aName) + ") " + d.b + " (" + std::string(bName) +
           ")";
}

std::vector<std::string> ComparePlans(const PlanSide& a, const PlanSide& b, CompareScope scope) {
    std::vector<std::string> lines;
    // Each difference becomes one line, labelled with the two sides' names, in the order
    // FindDifferences returns.
    for (const PlanDifference& d : FindDifferences(a.doc, b.doc, scope))
        lines.push_back(DifferenceLine(d, a.name, b.name));
    return lines;
}

} // namespace merlin
