#pragma once
// The one channel plan of the program: the channel block (the stored form of the ten channels),
// the radio settings carried in data files, and the option and alignment values.

#include "plan/PlanPorts.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace merlin {

// Stored layout of one channel, 11 bytes:
//   0  channel number 1..10          5  decode tone index (0 none, 1..38, 39 unknown)
//   1  frequency word, high byte     6  encode tone index
//   2  frequency word, low byte      4, 7..10  carried: never written by StoreTable
//   3  flags, bit 4 = scan skip
// A radio read stores the radio's own record layout here until the next StoreTable.
struct ChannelRecord {
    static constexpr std::size_t kSize = 11;
    static constexpr std::size_t kNumber = 0;
    static constexpr std::size_t kFreqHigh = 1;
    static constexpr std::size_t kFreqLow = 2;
    static constexpr std::size_t kFlags = 3;
    static constexpr std::size_t kDecode = 5;
    static constexpr std::size_t kEncode = 6;
    static constexpr std::uint8_t kScanSkip = 0x10;
};

inline constexpr std::size_t kChannelBlockSize = ChannelRecord::kSize * kChannelCount; // 110
inline constexpr std::size_t kSystemBlockSize = 23;
inline constexpr int kOptionFlagCount = 6;
inline constexpr int kAdjustCount = 4;

// Option flags, bit by bit.
inline constexpr std::array<bool, kOptionFlagCount> kNewPlanOptionFlags = {false, true,  true,
                                                                           false, false, false};

class CChannelPlan {
public:
    CChannelPlan() { ResetPlan(); }

    // A new plan. The option selections and the model index are left as they are.
    void ResetPlan();
    // Table texts of rows 1..10 into the channel block; false at the first off-raster FREQUENCY
    // text (rows before it are stored, it and the rows after keep their old records).
    bool StoreTable(const IChannelTable& table, IPlanForm& form);
    // Channel block into the table's texts; newPlan only for New.
    void LoadTable(bool newPlan, IChannelTable& table, IPlanForm& form);

    std::span<std::uint8_t, ChannelRecord::kSize> Record(int k) {
        return std::span<std::uint8_t, ChannelRecord::kSize>(
            m_ChannelBlock.data() + static_cast<std::size_t>(k) * ChannelRecord::kSize,
            ChannelRecord::kSize);
    }

    std::uint8_t OptionFlagByte() const;
    void SetOptionFlagByte(std::uint8_t byte);

    std::array<std::uint8_t, kChannelBlockSize> m_ChannelBlock{};
    std::array<std::uint8_t, kSystemBlockSize> m_SystemBlock{};
    double m_ToneFreqA = 0;
    double m_ToneFreqB = 0;
    std::array<std::uint8_t, 16> m_OptionSel{};
    unsigned m_freqencyAdjust = 0;
    unsigned m_wfreqencyAdjust = 0;
    unsigned m_MaxPowerAdjust = 0;
    unsigned m_MinPowerAdjust = 0;
    std::array<bool, kOptionFlagCount> m_OptionFlags{};
    // The radio's model byte as a read or a file gave it, kept even where the model list has no
    // entry to show for it.
    std::uint8_t m_ModelIndex = 0;
    std::string m_FileName;
};

} // namespace merlin
