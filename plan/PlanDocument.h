// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The channel plan as one document: the ten channels, the option values, the P-key and the
// model byte, and every byte a data file carries that nothing shows. The data file, the radio's
// records and the write's frames are encodings of it (KSDataMng, RadioCodec); the window's table
// and controls are views of it and write every edit into it. Each change is announced once.

#include "plan/FrequencyCodec.h"
#include "plan/PlanPorts.h"
#include "plan/ValueTables.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace merlin {

inline constexpr std::size_t kSystemBlockSize = 23;
inline constexpr int kOptionFlagCount = 6;
inline constexpr int kAdjustCount = 4;

inline constexpr std::array<bool, kOptionFlagCount> kNewPlanOptionFlags = {false, true,  true,
                                                                           false, false, false};

enum AdjustField : int {
    kAdjustFrequency = 0, // 0..255
    kAdjustWideBand = 1,  // 0..255
    kAdjustMaxPower = 2,  // 0..200
    kAdjustMinPower = 3,  // 0..200
};
inline constexpr std::array<unsigned, kAdjustCount> kAdjustMaximum = {255, 255, 200, 200};

inline std::string AdjustRangeMessage(unsigned maximum) {
    return "Please enter an integer between 0 and " + std::to_string(maximum) + ".";
}

// One channel.
struct ChannelRow {
    // kEmpty for no frequency. A word of 0 shows "0.0000" and is stored and sent as empty.
    FrequencyWord word;
    // Tone indexes as the file or the radio gave them; one without a label shows no text and
    // is stored and sent as kToneUnknown.
    std::uint8_t decode = 0;
    std::uint8_t encode = 0;
    bool scan = true;
    friend bool operator==(const ChannelRow&, const ChannelRow&) = default;
};

// The bytes of a channel's stored record that no column shows: byte 4 and bytes 7..10. Open
// takes them from the file, a read from the radio's record in that slot; Save writes them back.
struct CarriedBytes {
    std::uint8_t byte4 = 1;
    std::array<std::uint8_t, 4> tail{}; // bytes 7..10
    friend bool operator==(const CarriedBytes&, const CarriedBytes&) = default;
};

// The option controls' values. Only the P Key List can be changed by the user; the others
// change through New, Open and a read.
struct PlanOptions {
    static constexpr std::array<int, kOptionListCount> NoSelections() {
        std::array<int, kOptionListCount> none{};
        none.fill(kNoSelection);
        return none;
    }
    std::array<int, kOptionListCount> selection = NoSelections(); // kNoSelection: no selection
    // The selections as the last Save wrote them or the last Open read them.
    std::array<std::uint8_t, kOptionListCount> saved{};
    std::array<unsigned, kAdjustCount> adjust{82, 0, 140, 72};
    std::array<bool, kOptionFlagCount> flags{};
    // The radio's model byte as a read or a file gave it, kept where the list has no entry.
    std::uint8_t model = 0;
    friend bool operator==(const PlanOptions&, const PlanOptions&) = default;
};

enum class PlanField {
    Frequency, // a channel's word
    Decode,
    Encode,
    Scan,
    Option, // an option list's selection; index is the list
    Adjust, // index is the AdjustField
    Flag,   // index is the flag's bit
    Model,
    Whole, // replaced as a whole: New, Open, a read, an import
};

// One change, with what it replaced: enough to undo it with SetValue(field, index, before).
struct PlanChange {
    PlanField field = PlanField::Whole;
    int index = -1; // the channel 0..9, or the list, adjust field or flag bit
    int before = 0;
    int after = 0;
    friend bool operator==(const PlanChange&, const PlanChange&) = default;
};

class CPlanDocument {
public:
    CPlanDocument() { Reset(); }
    // A copy has the values, not the listeners.
    CPlanDocument(const CPlanDocument& other) { CopyValues(other); }
    CPlanDocument& operator=(const CPlanDocument& other) {
        CopyValues(other);
        return *this;
    }

    // A new plan: empty channels scanned without tones, the new plan's adjust values, system
    // block and tone frequencies, no file name. The option selections and the model stay.
    // Announced as a whole when announce is set.
    void Reset(bool announce = true);

    const ChannelRow& Row(int channel) const { return m_rows[Slot(channel)]; }
    const CarriedBytes& Carried(int channel) const { return m_carried[Slot(channel)]; }
    const PlanOptions& Options() const { return m_options; }

    // Each setter announces the change when the value changes.
    void SetWord(int channel, FrequencyWord word);
    void SetDecode(int channel, std::uint8_t tone);
    void SetEncode(int channel, std::uint8_t tone);
    void SetScan(int channel, bool scan);
    // A position the list does not have leaves it without a selection.
    void SelectOption(int list, int position);
    void SetAdjust(int field, unsigned value);
    void SetFlags(const std::array<bool, kOptionFlagCount>& flags);
    void SetModel(std::uint8_t model);
    // The option controls as the form's initial update leaves them: each list at its start-up
    // entry, the option flags of a new plan. Announced as a whole.
    void StartUpOptions();
    // Undo and redo: the field's value as a PlanChange carries it.
    void SetValue(PlanField field, int index, int value);
    int Value(PlanField field, int index) const;

    // Changes made without an announcement each, announced afterwards as one whole change.
    void SetRow(int channel, const ChannelRow& row) { m_rows[Slot(channel)] = row; }
    void SetCarried(int channel, const CarriedBytes& bytes) { m_carried[Slot(channel)] = bytes; }
    PlanOptions& MutableOptions() { return m_options; }
    void AnnounceWhole() { Announce({PlanField::Whole, -1, 0, 0}); }

    // The selection of a list as a stored byte (kNoSelectionByte for none).
    std::uint8_t SelectionByte(int list) const;
    // The model list's selection: the model byte where the list names it, else kNoSelection.
    int ModelSelection() const;
    std::uint8_t OptionFlagByte() const;
    static std::array<bool, kOptionFlagCount> FlagsOfByte(std::uint8_t byte);
    // The first adjust value beyond its range, as the message the form shows for it.
    std::optional<std::string> AdjustRefusal() const;

    std::array<std::uint8_t, kSystemBlockSize> m_SystemBlock{};
    double m_ToneFreqA = 0;
    double m_ToneFreqB = 0;
    // The name (without folder) of the data file last opened.
    std::string m_FileName;

    // Listeners hear every announced change, in the order they subscribed.
    using Listener = std::function<void(const PlanChange&)>;
    int Subscribe(Listener listener);
    void Unsubscribe(int id);

private:
    static std::size_t Slot(int channel) { return static_cast<std::size_t>(channel); }
    void Announce(const PlanChange& change);
    void CopyValues(const CPlanDocument& other);

    std::array<ChannelRow, kChannelCount> m_rows{};
    std::array<CarriedBytes, kChannelCount> m_carried{};
    PlanOptions m_options;
    std::vector<std::pair<int, Listener>> m_listeners;
    int m_nextListener = 1;
};

// The channel table as texts of the document: what each cell shows, and a text taken into the
// document as the cell would store it. Rows 1..10, the columns of the table.
std::string CellTextOf(const CPlanDocument& doc, int row, int column);
// False, with the document unchanged, for a text the cell cannot hold: a FREQUENCY text off the
// 5 kHz raster or too large for the word. A tone text that is no label is an unknown tone; a
// SCAN text other than "Y" is not scanned.
bool SetCellFromText(CPlanDocument& doc, int row, int column, std::string_view text);

// The table of a document, as the headless front ends and the tests read and edit it.
// Made on a const document, it only reads.
class CDocumentTable : public IChannelTable {
public:
    explicit CDocumentTable(CPlanDocument& doc) : m_doc(doc), m_edit(&doc) {}
    explicit CDocumentTable(const CPlanDocument& doc) : m_doc(doc) {}
    std::string CellText(int row, int column) const override;
    void SetCellText(int row, int column, std::string_view text) override;
    void RedrawTable() override {}

private:
    const CPlanDocument& m_doc;
    CPlanDocument* m_edit = nullptr;
};

} // namespace merlin
