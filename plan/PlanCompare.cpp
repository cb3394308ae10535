#include "plan/PlanCompare.h"

#include "plan/ChannelTableLayout.h"
#include "plan/FrequencyCodec.h"
#include "plan/ValueTables.h"

namespace merlin {

namespace {

// The value a channel's field stands for, as the line shows it.
std::string FrequencyValue(const ChannelRow& row) {
    return row.word.IsEmpty() || row.word.value == 0 ? "empty"
                                                     : FrequencyCodec::TextOfWord(row.word);
}

std::string ToneValue(std::uint8_t tone) {
    const auto label = LabelOf(ToneLabels, tone);
    if (!label)
        return "unknown";
    if (tone == kToneNone)
        return std::string(*label);
    return std::string(label->substr(label->find_last_of(' ') + 1)); // "88.5" of "[008]  88.5"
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
    for (int k = 0; k < kChannelCount; ++k) {
        const ChannelRow& x = a.doc.Row(k);
        const ChannelRow& y = b.doc.Row(k);
        const std::string name = ChannelName(k + 1) + " ";
        differ(name + "FREQUENCY", FrequencyValue(x), FrequencyValue(y));
        differ(name + "DECODE", ToneValue(x.decode), ToneValue(y.decode));
        differ(name + "ENCODE", ToneValue(x.encode), ToneValue(y.encode));
        differ(name + "SCAN", std::string(x.scan ? ScanLabels[0] : ScanLabels[1]),
               std::string(y.scan ? ScanLabels[0] : ScanLabels[1]));
    }
    differ("PKEY", ListValue(PKeyFunctions, a.doc.Options().selection[kPKeyOption]),
           ListValue(PKeyFunctions, b.doc.Options().selection[kPKeyOption]));
    differ("MODEL", ListValue(ModelList, a.doc.Options().model),
           ListValue(ModelList, b.doc.Options().model));
    return lines;
}

} // namespace merlin
