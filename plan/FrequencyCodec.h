// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Conversions between a channel's frequency text (MHz, four decimals), its frequency word
// (count of 5 kHz steps) and the receive/transmit words the radio is programmed with.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace merlin {

// A 16-bit word sent and stored high byte first. 0xFFFF marks an empty channel.
struct FrequencyWord {
    static constexpr std::uint16_t kEmpty = 0xFFFF;
    std::uint16_t value = kEmpty;

    static constexpr FrequencyWord FromBytes(std::uint8_t high, std::uint8_t low) {
        return {static_cast<std::uint16_t>(high << 8 | low)};
    }
    constexpr std::uint8_t High() const { return static_cast<std::uint8_t>(value >> 8); }
    constexpr std::uint8_t Low() const { return static_cast<std::uint8_t>(value & 0xFF); }
    constexpr bool IsEmpty() const { return value == kEmpty; }
    friend constexpr bool operator==(FrequencyWord, FrequencyWord) = default;
};

namespace FrequencyCodec {

// Band edges are single-precision values on purpose: 26.3f is 26.299999237..., which lets a
// text a hair below 26.3 pass.
inline constexpr float kLowerBandEdge = 26.3f;
inline constexpr float kUpperBandEdge = 30.0f;
inline constexpr double kIfOffsetMHz = 10.695;
inline constexpr double kStepKHz = 5.0;
inline constexpr double kSnap = 0.0000001;
inline constexpr double kTolerance = 0.00001;

// The leading decimal number (blanks, an optional sign, digits with at most one '.'), read in
// the C locale whatever the process locale; a text without one reads as 0.
double ReadNumber(std::string_view text);
// The length of the plain decimal number at the start of text (digits, a point, digits; at least
// one digit; no sign, no exponent): 0 when text does not start with one.
std::size_t PlainDecimalLength(std::string_view text);

bool IsOnRaster(double steps);
bool IsInBand(double mhz);

// "%.4f" of a value in MHz, with a decimal point whatever the process locale.
std::string FormatMHz(double mhz);

// Edit validation of a table cell: only the FREQUENCY column is checked. Rewrites the text to
// four decimals, or to the empty text when it is zero or rejected.
bool ValidateFrequencyText(int column, int row, std::string& text);

// A FREQUENCY text a write can send as it stands: empty or blank, or a plain decimal number
// (blanks around it allowed) in the band on the 5 kHz raster.
bool IsSendable(std::string_view text);

// Frequency word of a text: kEmpty for a text that reads as zero, nothing when off the raster.
std::optional<FrequencyWord> WordOfText(std::string_view text);
// Frequency text of a word: empty for kEmpty, "%.4f" MHz otherwise.
std::string TextOfWord(FrequencyWord word);

FrequencyWord ReceiveWord(std::string_view text);
FrequencyWord TransmitWord(std::string_view text);

// The same from a frequency in MHz (0 for none). The frequency of a word, as exactly as its text
// reads: a word's text and the word itself give the same receive and transmit words.
double MHzOfWord(FrequencyWord word);
FrequencyWord ReceiveWordOfMHz(double mhz);
FrequencyWord TransmitWordOfMHz(double mhz);

} // namespace FrequencyCodec
} // namespace merlin
