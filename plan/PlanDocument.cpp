// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/PlanDocument.h"

#include "plan/ChannelTableLayout.h"

#include <algorithm>
#include <cmath>

namespace merlin {

// Of m_options, only the adjust values are replaced; the selections, saved bytes, flags and model
// keep what they had, and StartUpOptions sets the selections and flags separately.
void CPlanDocument::Reset(bool announce) {
    m_rows.fill(ChannelRow{});
    m_carried.fill(CarriedBytes{});
    m_options.adjust = {82, 0, 140, 72};
    // The new plan's system block is all zeros apart from the two bytes set below.
    m_SystemBlock.fill(0);
    m_SystemBlock[21] = 30;
    m_SystemBlock[2] = 1;
    m_ToneFreqA = 569.1;
    m_ToneFreqB = 321.7;
    m_FileName.clear();
    if (announce)
        AnnounceWhole();
}

void CPlanDocument::StartUpOptions() {
    // Each list takes its start-up entry from OptionLists; the adjust values and model are left
    // alone, and a single whole change is announced after both lists and flags are set.
    for (int i = 0; i < kOptionListCount; ++i)
        m_options.selection[static_cast<std::size_t>(i)] =
            OptionLists()[static_cast<std::size_t>(i)].startSelection;
    m_options.flags = kNewPlanOptionFlags;
    AnnounceWhole();
}

// Every value member, the file name included, is copied; the listeners and the listener counter
// are not, so a copy starts with no subscribers.
void CPlanDocument::CopyValues(const CPlanDocument& other) {
    m_rows = other.m_rows;
    m_carried = other.m_carried;
    m_options = other.m_options;
    m_SystemBlock = other.m_SystemBlock;
    m_ToneFreqA = other.m_ToneFreqA;
    m_ToneFreqB = other.m_ToneFreqB;
    m_FileName = other.m_FileName;
}

// Channel fields read the row at index and option fields the entry at index, while Model ignores
// index. Index is not range-checked here, which is why SetValue checks it before calling.
int CPlanDocument::Value(PlanField field, int index) const {
    switch (field) {
    case PlanField::Frequency:
        return Row(index).word.value;
    case PlanField::Decode:
        return Row(index).decode;
    case PlanField::Encode:
        return Row(index).encode;
    case PlanField::Scan:
        return Row(index).scan ? 1 : 0;
    case PlanField::Option:
        return m_options.selection[static_cast<std::size_t>(index)];
    case PlanField::Adjust:
        return static_cast<int>(m_options.adjust[static_cast<std::size_t>(index)]);
    case PlanField::Flag:
        return m_options.flags[static_cast<std::size_t>(index)] ? 1 : 0;
    case PlanField::Model:
        return m_options.model;
    case PlanField::Whole:
        break;
    }
    return 0;
}

void CPlanDocument::SetValue(PlanField field, int index, int value) {
    const bool channel = field == PlanField::Frequency || field == PlanField::Decode ||
                         field == PlanField::Encode || field == PlanField::Scan;
    // Each field kind checks its own index range and returns quietly when it is out of range;
    // Whole cannot be set, and Model has no index to check.
    if (field == PlanField::Whole || (channel && (index < 0 || index >= kChannelCount)))
        return;
    if (field == PlanField::Option && (index < 0 || index >= kOptionListCount))
        return;
    if (field == PlanField::Adjust && (index < 0 || index >= kAdjustCount))
        return;
    if (field == PlanField::Flag && (index < 0 || index >= kOptionFlagCount))
        return;
    // Comparing with the current value first means that setting a field to what it already holds
    // announces nothing, so a no-op leaves no PlanChange to undo.
    const int before = Value(field, index);
    if (before == value)
        return;
    switch (field) {
    case PlanField::Frequency:
        // Values are narrowed to the member's type: the word keeps the low 16 bits, and the tones
        // and model keep the low 8.
        m_rows[Slot(index)].word.value = static_cast<std::uint16_t>(value);
        break;
    case PlanField::Decode:
        m_rows[Slot(index)].decode = static_cast<std::uint8_t>(value);
        break;
    case PlanField::Encode:
        m_rows[Slot(index)].encode = static_cast<std::uint8_t>(value);
        break;
    case PlanField::Scan:
        m_rows[Slot(index)].scan = value != 0;
        break;
    case PlanField::Option:
        m_options.selection[static_cast<std::size_t>(index)] = value;
        break;
    case PlanField::Adjust:
        m_options.adjust[static_cast<std::size_t>(index)] = static_cast<unsigned>(value);
        break;
    case PlanField::Flag:
        m_options.flags[static_cast<std::size_t>(index)] = value != 0;
        break;
    case PlanField::Model:
        m_options.model = static_cast<std::uint8_t>(value);
        break;
    case PlanField::Whole:
        return;
    }
    Announce({field, index, before, value});
}

void CPlanDocument::SetWord(int channel, FrequencyWord word) {
    SetValue(PlanField::Frequency, channel, word.value);
}

void CPlanDocument::SetDecode(int channel, std::uint8_t tone) {
    SetValue(PlanField::Decode, channel, tone);
}

void CPlanDocument::SetEncode(int channel, std::uint8_t tone) {
    SetValue(PlanField::Encode, channel, tone);
}

void CPlanDocument::SetScan(int channel, bool scan) {
    SetValue(PlanField::Scan, channel, scan ? 1 : 0);
}

void CPlanDocument::SelectOption(int list, int position) {
    if (list < 0 || list >= kOptionListCount)
        return;
    const auto& entries = OptionLists()[static_cast<std::size_t>(list)].entries;
    // A position without a label, such as one past the list's end, is stored as kNoSelection
    // rather than refused.
    SetValue(PlanField::Option, list, LabelOf(entries, position) ? position : kNoSelection);
}

void CPlanDocument::SetAdjust(int field, unsigned value) {
    SetValue(PlanField::Adjust, field, static_cast<int>(value));
}

// Each bit goes through SetValue on its own, so changing several bits is heard as several
// announcements, one per changed bit, in bit order.
void CPlanDocument::SetFlags(const std::array<bool, kOptionFlagCount>& flags) {
    for (int bit = 0; bit < kOptionFlagCount; ++bit)
        SetValue(PlanField::Flag, bit, flags[static_cast<std::size_t>(bit)] ? 1 : 0);
}

void CPlanDocument::SetModel(std::uint8_t model) {
    SetValue(PlanField::Model, 0, model);
}

std::uint8_t CPlanDocument::SelectionByte(int list) const {
    const int s = m_options.selection[static_cast<std::size_t>(list)];
    return s == kNoSelection ? kNoSelectionByte : static_cast<std::uint8_t>(s);
}

int CPlanDocument::ModelSelection() const {
    // A model byte the list has no label for stays stored in the options but shows as no
    // selection.
    return LabelOf(ModelList, m_options.model) ? m_options.model : kNoSelection;
}

std::uint8_t CPlanDocument::OptionFlagByte() const {
    std::uint8_t byte = 0;
    // Flag i becomes bit i, so the new-plan flags, with bits 1 and 2 set, give 6.
    for (int bit = 0; bit < kOptionFlagCount; ++bit)
        if (m_options.flags[static_cast<std::size_t>(bit)])
            byte = static_cast<std::uint8_t>(byte | (1u << bit));
    return byte;
}

std::array<bool, kOptionFlagCount> CPlanDocument::FlagsOfByte(std::uint8_t byte) {
    std::array<bool, kOptionFlagCount> flags{};
    // This is the inverse of OptionFlagByte; bits 6 and 7 are ignored, so FlagsOfByte(0xC6) gives
    // the same flags as FlagsOfByte(6).
    for (int bit = 0; bit < kOptionFlagCount; ++bit)
        flags[static_cast<std::size_t>(bit)] = (byte >> bit & 1u) != 0;
    return flags;
}

std::optional<std::string> CPlanDocument::AdjustRefusal() const {
    // Fields are checked in AdjustField order and the first one over its maximum decides the
    // message; a max power of 201 gives the text for 200.
    for (std::size_t i = 0; i < kAdjustMaximum.size(); ++i)
        if (m_options.adjust[i] > kAdjustMaximum[i])
            return AdjustRangeMessage(kAdjustMaximum[i]);
    return std::nullopt;
}

int CPlanDocument::Subscribe(Listener listener) {
    // Ids start at 1 and only grow, so no id is reused within one document and Unsubscribe removes
    // exactly that listener.
    m_listeners.emplace_back(m_nextListener, std::move(listener));
    return m_nextListener++;
}

void CPlanDocument::Unsubscribe(int id) {
    std::erase_if(m_listeners, [id](const auto& l) { return l.first == id; });
}

// Listeners are called in subscription order; one added during the loop is first heard on the next
// change.
void CPlanDocument::Announce(const PlanChange& change) {
    // A listener may subscribe or unsubscribe while it hears: work on a copy.
    const auto listeners = m_listeners;
    for (const auto& [id, listener] : listeners)
        listener(change);
}

std::string CellTextOf(const CPlanDocument& doc, int row, int column) {
    // Outside the channel rows, only row 0 has text, taken from the new table; every other such
    // row is empty.
    if (row < kFirstChannelRow || row > kChannelCount)
        return row == 0 ? NewTableText(row, column) : std::string();
    // Table rows are 1-based while channels are 0-based, so row 1 is channel 0.
    const ChannelRow& r = doc.Row(row - 1);
    switch (column) {
    case kColumnFrequency:
        return FrequencyCodec::TextOfWord(r.word);
    case kColumnDecode:
        // A tone index with no label shows an empty cell.
        return std::string(LabelOf(ToneLabels, r.decode).value_or(""));
    case kColumnEncode:
        return std::string(LabelOf(ToneLabels, r.encode).value_or(""));
    case kColumnScan:
        return std::string(r.scan ? ScanLabels[0] : ScanLabels[1]);
    default:
        return column >= 0 && column < kChannelColumnCount ? NewTableText(row, column)
                                                           : std::string();
    }
}

bool SetCellFromText(CPlanDocument& doc, int row, int column, std::string_view text) {
    if (row < kFirstChannelRow || row > kChannelCount)
        return false;
    const int channel = row - 1;
    switch (column) {
    case kColumnFrequency: {
        // Text that does not parse is refused. Otherwise a non-empty word's value times the step,
        // divided by 1000, must match the typed number within kTolerance, so a number that
        // overflowed the word is refused.
        const auto word = FrequencyCodec::WordOfText(text);
        if (!word)
            return false;
        // A number too large for the word would come back as another frequency.
        if (!word->IsEmpty() &&
            std::fabs(word->value * FrequencyCodec::kStepKHz / 1000.0 -
                      FrequencyCodec::ReadNumber(text)) > FrequencyCodec::kTolerance)
            return false;
        doc.SetWord(channel, *word);
        return true;
    }
    case kColumnDecode:
    case kColumnEncode: {
        // A text that matches no tone label stores kToneUnknown and is still accepted.
        const auto tone =
            static_cast<std::uint8_t>(PositionOf(ToneLabels, text).value_or(kToneUnknown));
        if (column == kColumnDecode)
            doc.SetDecode(channel, tone);
        else
            doc.SetEncode(channel, tone);
        return true;
    }
    case kColumnScan:
        // Only the exact first scan label turns scan on; any other text, including an empty one,
        // turns it off.
        doc.SetScan(channel, text == ScanLabels[0]);
        return true;
    default:
        return false;
    }
}

std::string CDocumentTable::CellText(int row, int column) const {
    return CellTextOf(m_doc, row, column);
}

void CDocumentTable::SetCellText(int row, int column, std::string_view text) {
    // A table built on a const document has no m_edit, so its edits are dropped; the success
    // result is discarded in either case.
    if (m_edit)
        (void)SetCellFromText(*m_edit, row, column, text);
}

} // namespace merlin
