/*
 * Holds the channel plan's stored bytes and moves them between those bytes and the channel table's
 * texts. ResetPlan gives every record its new-plan bytes and sets the alignment values, system
 * block and tone frequencies back to their defaults. StoreTable first takes the form's controls,
 * then turns each row's texts into a record, stopping at the first frequency that does not encode.
 * LoadTable does the reverse and, for a new plan, applies the new-plan key and option flags before
 * the form shows the controls. OptionFlagByte and SetOptionFlagByte pack and unpack the option
 * flags as the bits of one byte.
 */
#include "plan/ChannelPlan.h"

#include "plan/FrequencyCodec.h"
#include "plan/ValueTables.h"

namespace merlin {

// The whole block is zeroed first, so bytes 7..10 of each record end at 0. Record k gets number
// k+1, so record 0 holds channel 1.
void CChannelPlan::ResetPlan() {
    m_ChannelBlock.fill(0);
    for (int k = 0; k < kChannelCount; ++k) {
        auto r = Record(k);
        r[ChannelRecord::kNumber] = static_cast<std::uint8_t>(k + 1);
        r[ChannelRecord::kFreqHigh] = 0xFF;
        r[ChannelRecord::kFreqLow] = 0xFF;
        r[ChannelRecord::kFlags] = 0x03;
        r[4] = 0x01;
        r[ChannelRecord::kDecode] = 0;
        r[ChannelRecord::kEncode] = 0;
    }
    m_freqencyAdjust = 82;
    m_wfreqencyAdjust = 0;
    m_MaxPowerAdjust = 140;
    m_MinPowerAdjust = 72;
    m_SystemBlock.fill(0);
    m_SystemBlock[21] = 30;
    m_SystemBlock[2] = 1;
    m_ToneFreqA = 569.1;
    m_ToneFreqB = 321.7;
    m_FileName.clear();
}

bool CChannelPlan::StoreTable(const IChannelTable& table, IPlanForm& form) {
    // The controls are taken before any row, so a store that fails at a bad frequency has already
    // taken them.
    form.TakeControls(*this);
    for (int row = kFirstChannelRow; row <= kChannelCount; ++row) {
        const auto word = FrequencyCodec::WordOfText(table.CellText(row, kColumnFrequency));
        if (!word)
            return false;
        const auto decode = PositionOf(ToneLabels, table.CellText(row, kColumnDecode));
        const auto encode = PositionOf(ToneLabels, table.CellText(row, kColumnEncode));
        const bool scanned = table.CellText(row, kColumnScan) == ScanLabels[0];

        // Only bytes 0..3, 5 and 6 are written; byte 4 and bytes 7..10 keep what a read or
        // ResetPlan left. The whole flags byte is replaced, so its other bits are cleared.
        auto r = Record(row - 1);
        r[ChannelRecord::kNumber] = static_cast<std::uint8_t>(row);
        r[ChannelRecord::kFreqHigh] = word->High();
        r[ChannelRecord::kFreqLow] = word->Low();
        r[ChannelRecord::kFlags] = scanned ? 0x00 : ChannelRecord::kScanSkip;
        // A tone text not found in the list stores kToneUnknown instead of failing the store.
        r[ChannelRecord::kDecode] = static_cast<std::uint8_t>(decode.value_or(kToneUnknown));
        r[ChannelRecord::kEncode] = static_cast<std::uint8_t>(encode.value_or(kToneUnknown));
    }
    return true;
}

void CChannelPlan::LoadTable(bool newPlan, IChannelTable& table, IPlanForm& form) {
    for (int row = kFirstChannelRow; row <= kChannelCount; ++row) {
        auto r = Record(row - 1);
        // A decode index past 38 is written back into the record as 0, so the change stays in the
        // plan and not only in the table.
        if (r[ChannelRecord::kDecode] > 38)
            r[ChannelRecord::kDecode] = 0;
        const auto word =
            FrequencyWord::FromBytes(r[ChannelRecord::kFreqHigh], r[ChannelRecord::kFreqLow]);
        table.SetCellText(row, kColumnFrequency, FrequencyCodec::TextOfWord(word));
        // The tones load whatever the model byte: the model list only shows that byte, and a
        // table left with the tones it had before would send those, or none, to the radio.
        table.SetCellText(row, kColumnDecode, *LabelOf(ToneLabels, r[ChannelRecord::kDecode]));
        // An encode index past the list has no label: show none rather than "None", so the next
        // store keeps it unknown instead of silently turning it into "no tone".
        table.SetCellText(row, kColumnEncode,
                          LabelOf(ToneLabels, r[ChannelRecord::kEncode]).value_or(""));
        const bool skip = (r[ChannelRecord::kFlags] & ChannelRecord::kScanSkip) != 0;
        table.SetCellText(row, kColumnScan, skip ? ScanLabels[1] : ScanLabels[0]);
    }
    if (newPlan) {
        form.SelectPKey(kPKeyNewPlan);
        m_OptionFlags = kNewPlanOptionFlags;
        form.ShowNewPlan();
    }
    form.ShowControls(*this);
    table.RedrawTable();
}

// Flag k becomes bit k: the new-plan flags {false, true, true, false, false, false} give binary
// 110, which is 6.
std::uint8_t CChannelPlan::OptionFlagByte() const {
    std::uint8_t byte = 0;
    for (int bit = 0; bit < kOptionFlagCount; ++bit)
        if (m_OptionFlags[static_cast<std::size_t>(bit)])
            byte = static_cast<std::uint8_t>(byte | (1u << bit));
    return byte;
}

// Bits 6 and 7 of the byte have no flag and are dropped.
void CChannelPlan::SetOptionFlagByte(std::uint8_t byte) {
    for (int bit = 0; bit < kOptionFlagCount; ++bit)
        m_OptionFlags[static_cast<std::size_t>(bit)] = (byte >> bit & 1u) != 0;
}

} // namespace merlin
