// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/TablePaste.h"

#include "plan/ChannelTableLayout.h"
#include "plan/FrequencyCodec.h"
#include "plan/ValueTables.h"

#include <cmath>

namespace merlin {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    return true;
}

// The number of a field that is a plain decimal number, optionally followed by the unit (any
// case, blanks before it allowed); nothing for any other field.
std::optional<std::string_view> NumberWithUnit(std::string_view field, std::string_view unit) {
    // PlainDecimalLength gives the length of the leading decimal number, or 0 when there is none.
    // So "27.22 MHz" and "27.22mhz" both give "27.22", while "27.22 kHz" gives nothing.
    std::size_t i = FrequencyCodec::PlainDecimalLength(field);
    if (i == 0)
        return std::nullopt;
    const std::string_view number = field.substr(0, i);
    while (i < field.size() && IsBlank(field[i]))
        ++i;
    const std::string_view rest = field.substr(i);
    if (!rest.empty() && !EqualsNoCase(rest, unit))
        return std::nullopt;
    return number;
}

double ToneHz(int position) {
    // The tone's hertz is read from its label, after the label's first six characters.
    return FrequencyCodec::ReadNumber(ToneLabels[static_cast<std::size_t>(position)].substr(6));
}

// The tone of a frequency in hertz, to the tenth the labels show; nothing between tones.
std::optional<int> ToneOfHz(std::string_view number) {
    // Matching is done in tenths, to the labels' one decimal: 88.5 becomes 885, while 88.55 is not
    // a whole number of tenths and matches no tone.
    const double tenths = FrequencyCodec::ReadNumber(number) * 10.0;
    if (std::fabs(tenths - std::round(tenths)) > 1e-6)
        return std::nullopt;
    // The search starts at position 1, so position 0 is never reached by hertz.
    for (int position = 1; position < static_cast<int>(ToneLabels.size()); ++position)
        if (std::lround(ToneHz(position) * 10.0) == std::lround(tenths))
            return position;
    return std::nullopt;
}

// Digits, one comma, digits, and nothing else.
bool IsDecimalCommaNumber(std::string_view text) {
    const std::size_t comma = text.find(',');
    // ",22", "27," and "2722" are refused here. "1,2,3" fails in the loop, because its second
    // comma is not a digit.
    if (comma == std::string_view::npos || comma == 0 || comma + 1 == text.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i != comma && !IsDigit(text[i]))
            return false;
    return true;
}

std::optional<std::string> PastedFrequency(std::string_view field) {
    if (field.empty())
        return std::string(); // the channel becomes empty, as a cleared edit makes it
    std::string text;
    // A decimal comma becomes a point, so "27,22" becomes "27.22". Otherwise a number with an
    // optional MHz unit is taken without the unit. In both cases the edit check then decides
    // whether the text is accepted.
    if (IsDecimalCommaNumber(field)) {
        text = field;
        text[text.find(',')] = '.';
    } else if (const auto number = NumberWithUnit(field, "MHz")) {
        text = *number;
    } else {
        return std::nullopt;
    }
    if (!FrequencyCodec::ValidateFrequencyText(kColumnFrequency, 0, text))
        return std::nullopt;
    return text;
}

std::optional<std::string> PastedTone(std::string_view field) {
    // An exact label is tried first, then the none label in any case.
    if (const auto position = PositionOf(ToneLabels, field))
        return std::string(ToneLabels[static_cast<std::size_t>(*position)]);
    if (EqualsNoCase(field, ToneLabels[kToneNone]))
        return std::string(ToneLabels[kToneNone]);
    std::optional<int> tone;
    // A label whose blanks another program changed: "[008] 88.5", its number and its hertz.
    if (field.size() > 5 && field[0] == '[' && IsDigit(field[1]) && IsDigit(field[2]) &&
        IsDigit(field[3]) && field[4] == ']') {
        std::size_t i = 5;
        while (i < field.size() && IsBlank(field[i]))
            ++i;
        const auto number = NumberWithUnit(field.substr(i), "Hz");
        tone = number ? ToneOfHz(*number) : std::nullopt;
        // The bracketed number must name the same tone as the hertz after it: "[008] 88.5" passes
        // only when position 8 is 88.5 Hz. A missing or unmatched hertz also refuses the field,
        // since an empty optional never equals the position.
        const int position = (field[1] - '0') * 100 + (field[2] - '0') * 10 + (field[3] - '0');
        if (tone != position)
            return std::nullopt;
    } else if (const auto number = NumberWithUnit(field, "Hz")) {
        tone = ToneOfHz(*number);
    }
    if (!tone)
        return std::nullopt;
    return std::string(ToneLabels[static_cast<std::size_t>(*tone)]);
}

std::optional<std::string> PastedScan(std::string_view field) {
    // Scan labels match in any case, and the cell gets the label's own spelling.
    for (const auto label : ScanLabels)
        if (EqualsNoCase(field, label))
            return std::string(label);
    return std::nullopt;
}

// Only spaces are trimmed, not tabs.
std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

std::string Counted(int count, std::string_view what) {
    // The plural just adds an s: "1 row", "2 rows".
    return std::to_string(count) + " " + std::string(what) + (count == 1 ? "" : "s");
}

} // namespace

bool IsOneFieldLine(int column, std::string_view line) {
    // Only a paste that starts in FREQUENCY takes "27,22" as one field; in any other column the
    // comma still splits it.
    return column == kColumnFrequency && IsDecimalCommaNumber(Trimmed(line));
}

std::optional<std::string> PastedCellText(int column, std::string_view field) {
    // G, Ch and any column outside the table take nothing from a paste.
    switch (column) {
    case kColumnFrequency:
        return PastedFrequency(field);
    case kColumnDecode:
    case kColumnEncode:
        return PastedTone(field);
    case kColumnScan:
        return PastedScan(field);
    default:
        return std::nullopt;
    }
}

std::string CellName(int row, int column) {
    std::string name = ChannelName(row);
    // A column outside the table leaves just the channel's name.
    if (column >= 0 && column < kChannelColumnCount)
        name.append(" ").append(Trimmed(kChannelHeaders[static_cast<std::size_t>(column)]));
    return name;
}

std::string PasteRefusedMessage(std::span<const std::pair<int, int>> cells) {
    std::string text = "Can't paste into ";
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            text += ", ";
        text += CellName(cells[i].first, cells[i].second);
    }
    text += ": not a list entry, or frequency out of range or Not step 5.0Khz";
    return text;
}

std::string PasteMessage(std::span<const std::pair<int, int>> refused, int rowsBeyond,
                         int columnsBeyond) {
    std::string text = refused.empty() ? std::string() : PasteRefusedMessage(refused);
    if (rowsBeyond <= 0 && columnsBeyond <= 0)
        return text;
    if (!text.empty())
        text += "\n";
    // With 2 rows and 1 column beyond the table, this gives "2 rows below (last channel) and 1
    // column past (last header) did not fit in the table and were not pasted".
    if (rowsBeyond > 0)
        text += Counted(rowsBeyond, "row") + " below " + ChannelName(kChannelTableRows - 1);
    if (rowsBeyond > 0 && columnsBeyond > 0)
        text += " and ";
    if (columnsBeyond > 0)
        text += Counted(columnsBeyond, "column") + " past " +
                std::string(Trimmed(kChannelHeaders[kChannelColumnCount - 1]));
    // The singular "was" is used only when exactly one row or column in all fell outside.
    const bool one = rowsBeyond + columnsBeyond == 1;
    text += std::string(" did not fit in the table and ") + (one ? "was" : "were") + " not pasted";
    return text;
}

} // namespace merlin
