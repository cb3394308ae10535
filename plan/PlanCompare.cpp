#include "plan/PlanCompare.h"

#include "plan/ChannelPlan.h"
#include "plan/ChannelTableLayout.h"
#include "plan/FrequencyCodec.h"
#include "plan/ValueTables.h"

namespace merlin {

namespace {

std::string Unknown(const std::string& text) {
    return text.empty() ? "unknown" : "\"" + text + "\"";
}

// The value a cell stands for, as the line shows it.
std::string FrequencyValue(const std::string& text) {
    const auto word = FrequencyCodec::WordOfText(text);
    if (!word)
        return Unknown(text);
    return word->IsEmpty() ? "empty" : FrequencyCodec::TextOfWord(*word);
}

std::string ToneValue(const std::string& text) {
    const auto position = PositionOf(ToneLabels, text);
    if (!position)
        return Unknown(text);
    if (*position == kToneNone)
        return std::string(ToneLabels[kToneNone]);
    const std::string_view label = ToneLabels[static_cast<std::size_t>(*position)];
    return std::string(label.substr(label.find_last_of(' ') + 1)); // "88.5" of "[008]  88.5"
}

std::string ScanValue(const std::string& text) {
    return text == ScanLabels[0] ? std::string(ScanLabels[0]) : std::string(ScanLabels[1]);
}

std::string ListValue(LabelList list, int position) {
    if (const auto label = LabelOf(list, position))
        return std::string(*label);
    return position < 0 || position == kNoSelectionByte ? "none" : "#" + std::to_string(position);
}

} // namespace

std::vector<std::string> ComparePlans(const PlanSide& a, const PlanSide& b) {
    std::vector<std::string> lines;
    const auto differ = [&](const std::string& what, const std::string& x, const std::string& y) {
        if (x != y)
            lines.push_back(what + " " + x + " (" + std::string(a.name) + ") " + y + " (" +
                            std::string(b.name) + ")");
    };
    struct Column {
        int column;
        std::string_view name;
        std::string (*value)(const std::string&);
    };
    static constexpr Column kColumns[] = {{kColumnFrequency, "FREQUENCY", FrequencyValue},
                                          {kColumnDecode, "DECODE", ToneValue},
                                          {kColumnEncode, "ENCODE", ToneValue},
                                          {kColumnScan, "SCAN", ScanValue}};
    for (int row = kFirstChannelRow; row <= kChannelCount; ++row)
        for (const Column& c : kColumns)
            differ(ChannelName(row) + " " + std::string(c.name),
                   c.value(a.table.CellText(row, c.column)),
                   c.value(b.table.CellText(row, c.column)));
    differ("PKEY", ListValue(PKeyFunctions, a.pkey), ListValue(PKeyFunctions, b.pkey));
    differ("MODEL", ListValue(ModelList, a.model), ListValue(ModelList, b.model));
    return lines;
}

} // namespace merlin
