// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ordered label lists that give the plan's small numbers their texts. A stored value is the
// 0-based position of a label in its list; 0xFF (or any position past the end) has no label.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace merlin {

using LabelList = std::span<const std::string_view>;

extern const std::array<std::string_view, 39> ToneLabels;
extern const std::array<std::string_view, 2> ScanLabels;
extern const std::array<std::string_view, 19> PKeyFunctions;
extern const std::array<std::string_view, 6> DelayList;
extern const std::array<std::string_view, 6> DelayList2;
extern const std::array<std::string_view, 10> StepList;
extern const std::array<std::string_view, 10> MillisecondList;
extern const std::array<std::string_view, 9> SecondList;
extern const std::array<std::string_view, 128> ChannelCountList;
extern const std::array<std::string_view, 1> ModelList;

// A list without a selection: the position the lists and the form hold, and the byte a file or a
// frame stores for it.
inline constexpr int kNoSelection = -1;
inline constexpr std::uint8_t kNoSelectionByte = 0xFF;

inline constexpr int kToneNone = 0;
inline constexpr int kLastTone = 38;
inline constexpr int kToneUnknown = 39; // stored for a tone text that matches no label
inline constexpr int kPKeyNewPlan = 4;  // "SCRAMBLE"

// Label at a position, or nothing when the position is outside the list.
std::optional<std::string_view> LabelOf(LabelList list, int position);
// Position of the first entry equal to the text (exact, case-sensitive), or nothing.
std::optional<int> PositionOf(LabelList list, std::string_view text);

// The sixteen option lists of the form, in the order of the plan's option selections.
inline constexpr int kOptionListCount = 16;
inline constexpr int kPKeyOption = 8; // index of the P Key List among them

struct OptionListInfo {
    int controlId;
    LabelList entries;  // empty for the lists that never get entries
    int startSelection; // live selection at start-up; -1 for none
};
const std::array<OptionListInfo, kOptionListCount>& OptionLists();

} // namespace merlin
