// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/FrequencyCodec.h"

#include "plan/PlanPorts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace merlin::FrequencyCodec {

namespace {
FrequencyWord WordOfSteps(double steps) {
    // Whole part kept to 16 bits: larger counts lose their high bits. A text of 400 digits reads
    // as infinity, which has no whole part at all; it gives the empty word rather than undefined
    // behaviour.
    const double whole = std::trunc(steps + kTolerance);
    if (!std::isfinite(whole))
        return FrequencyWord{};
    double low16 = std::fmod(whole, 65536.0);
    if (low16 < 0)
        low16 += 65536.0;
    return {static_cast<std::uint16_t>(low16)};
}

bool ReadsAsZero(double f) {
    return f == 0.0;
}

bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The leading plain decimal number and where it ends; nothing when the text has none.
std::optional<std::pair<double, std::size_t>> LeadingNumber(std::string_view text) {
    // Only the plain decimal form counts: strtod alone would also take "0x1B", "1e1", "inf" and
    // "nan", none of which anybody types as a frequency.
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    const std::size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    const std::size_t length = PlainDecimalLength(text.substr(i));
    if (length == 0)
        return std::nullopt;
    i += length;
    // from_chars reads the C locale's form wherever the process's locale puts its decimal point,
    // and takes a minus but no plus.
    std::string_view number = text.substr(start, i - start);
    const bool negative = number.front() == '-';
    if (number.front() == '+' || negative)
        number.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value,
                                              std::chars_format::fixed);
    if (error == std::errc::result_out_of_range) {
        // Too large for a double reads as infinity, too small as zero, as strtod reads them.
        const bool whole =
            number.substr(0, number.find('.')).find_first_not_of('0') != std::string_view::npos;
        value = whole ? HUGE_VAL : 0.0;
    }
    return std::pair(negative ? -value : value, i);
}
} // namespace

std::size_t PlainDecimalLength(std::string_view text) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t i = 0;
    std::size_t digits = 0;
    for (; i < text.size() && digit(text[i]); ++i)
        ++digits;
    if (i < text.size() && text[i] == '.')
        for (++i; i < text.size() && digit(text[i]); ++i)
            ++digits;
    return digits == 0 ? 0 : i;
}

double ReadNumber(std::string_view text) {
    const auto number = LeadingNumber(text);
    return number ? number->first : 0.0;
}

bool IsOnRaster(double steps) {
    const double whole = std::trunc(steps + kSnap);
    return std::fabs(steps - whole) <= kTolerance;
}

bool IsInBand(double mhz) {
    return mhz >= static_cast<double>(kLowerBandEdge) && mhz <= static_cast<double>(kUpperBandEdge);
}

std::string FormatMHz(double mhz) {
    char buffer[320]; // room for the largest double in fixed notation
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, mhz, std::chars_format::fixed, 4);
    return std::string(buffer, end.ptr);
}

bool ValidateFrequencyText(int column, int /*row*/, std::string& text) {
    if (column != kColumnFrequency)
        return true;
    double f = ReadNumber(text);
    bool ok;
    if (IsInBand(f)) {
        ok = IsOnRaster((f - kIfOffsetMHz) * 1000.0 / kStepKHz);
        if (!ok)
            f = 0.0;
    } else if (f < static_cast<double>(kLowerBandEdge) && std::fabs(f) <= kTolerance) {
        ok = true;
        f = 0.0;
    } else {
        ok = false;
        f = 0.0;
    }
    text = f != 0.0 ? FormatMHz(f) : std::string();
    return ok;
}

bool IsSendable(std::string_view text) {
    const auto number = LeadingNumber(text);
    if (!number)
        return std::all_of(text.begin(), text.end(), IsBlank);
    const auto [f, end] = *number;
    const auto rest = text.substr(end);
    return std::all_of(rest.begin(), rest.end(), IsBlank) && IsInBand(f) &&
           IsOnRaster(f * 1000.0 / kStepKHz);
}

std::optional<FrequencyWord> WordOfText(std::string_view text) {
    const double f = ReadNumber(text);
    if (ReadsAsZero(f))
        return FrequencyWord{};
    const double steps = f * 1000.0 / kStepKHz;
    if (!IsOnRaster(steps))
        return std::nullopt;
    return WordOfSteps(steps);
}

std::string TextOfWord(FrequencyWord word) {
    if (word.IsEmpty())
        return {};
    return FormatMHz(static_cast<double>(word.value) * kStepKHz / 1000.0);
}

FrequencyWord ReceiveWord(std::string_view text) {
    return ReceiveWordOfMHz(ReadNumber(text));
}

FrequencyWord TransmitWord(std::string_view text) {
    return TransmitWordOfMHz(ReadNumber(text));
}

double MHzOfWord(FrequencyWord word) {
    return word.IsEmpty() ? 0.0 : static_cast<double>(word.value) * kStepKHz / 1000.0;
}

FrequencyWord ReceiveWordOfMHz(double f) {
    if (ReadsAsZero(f))
        return FrequencyWord{};
    return WordOfSteps((f - kIfOffsetMHz) * 1000.0 / kStepKHz);
}

FrequencyWord TransmitWordOfMHz(double f) {
    if (ReadsAsZero(f))
        return FrequencyWord{};
    return WordOfSteps(f * 1000.0 / kStepKHz);
}

} // namespace merlin::FrequencyCodec
