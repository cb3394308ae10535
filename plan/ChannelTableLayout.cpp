// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/ChannelTableLayout.h"

#include "plan/ValueTables.h"

#include <charconv>

namespace merlin {

// The number written after the 'P' is row minus one: row 1 gives "P0" and row 10 gives "P9".
std::string ChannelName(int row) {
    char name[16] = {'P'};
    const auto end = std::to_chars(name + 1, name + sizeof name, row - 1).ptr;
    return std::string(name, end);
}

std::string NewTableText(int row, int column) {
    // Row 0 is the header row, whatever the column.
    if (row == 0)
        return std::string(kChannelHeaders[static_cast<std::size_t>(column)]);
    switch (column) {
    case kColumnCh:
        return ChannelName(row);
    case kColumnDecode:
    case kColumnEncode:
        // Tone cells start at no tone and scan cells at the first scan label, the one StoreTable
        // reads as scanned.
        return std::string(ToneLabels[kToneNone]);
    case kColumnScan:
        return std::string(ScanLabels[0]);
    default:
        return {};
    }
}

std::vector<std::string> ChannelColumnTexts(int column) {
    std::vector<std::string> texts;
    switch (column) {
    case kColumnCh:
        for (int row = 1; row < kChannelTableRows; ++row)
            texts.push_back(ChannelName(row));
        break;
    case kColumnFrequency:
        // Ten texts, "00.0000" to "99.9999", so the widest digit of the font sets the width.
        for (char digit = '0'; digit <= '9'; ++digit)
            texts.push_back(std::string(2, digit) + '.' + std::string(4, digit));
        break;
    case kColumnDecode:
    case kColumnEncode:
        texts.assign(ToneLabels.begin(), ToneLabels.end());
        break;
    case kColumnScan:
        texts.assign(ScanLabels.begin(), ScanLabels.end());
        break;
    // Other columns get no texts.
    default:
        break;
    }
    return texts;
}

} // namespace merlin
