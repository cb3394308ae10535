#include "plan/FileCommands.h"

#include "plan/FrequencyCodec.h"

#include <cmath>

namespace merlin {

void NewPlan(CChannelPlan& plan, IChannelTable& table, IPlanForm& form) {
    plan.ResetPlan();
    plan.LoadTable(true, table, form);
}

DataFileResult OpenPlanFile(const std::string& path, CChannelPlan& plan, COptionPanel& panel,
                            IChannelTable& table, IPlanForm& form) {
    plan.m_FileName = FileNameOf(path);
    const DataFileResult result = ReadDataFile(path, plan, panel);
    if (result.Ok())
        plan.LoadTable(false, table, form);
    return result;
}

int FirstUnstorableRow(const IChannelTable& table) {
    using namespace FrequencyCodec;
    for (int row = kFirstChannelRow; row <= kChannelCount; ++row) {
        const std::string text = table.CellText(row, kColumnFrequency);
        const auto word = WordOfText(text);
        if (!word)
            return row;
        if (!word->IsEmpty()) {
            const double stored = word->value * kStepKHz / 1000.0;
            if (std::fabs(stored - ReadNumber(text)) > kTolerance)
                return row;
        }
    }
    return 0;
}

DataFileResult SavePlanFile(const std::string& path, CChannelPlan& plan,
                            const COptionPanel& panel) {
    const DataFileResult result = WriteDataFile(path, plan, panel);
    if (result.Ok())
        plan.m_FileName.clear();
    return result;
}

std::string OpenedTitle(const std::string& fileName) {
    return std::string(kAppTitle) + " - " + TitleNameOf(fileName);
}

} // namespace merlin
