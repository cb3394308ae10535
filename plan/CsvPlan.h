// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The channel list as comma-separated values, in a widely used channel-list column layout, so that
// a plan can travel through a spreadsheet:
//
//   Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,
//   RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE
//
// One row per channel with a frequency; Location is the table row less one (P0 is 0). The tones
// (DECODE is the receive squelch tone, ENCODE the transmit tone) map to Tone, rToneFreq,
// cToneFreq and CrossMode:
//
//   DECODE  ENCODE       Tone    rToneFreq  cToneFreq  CrossMode
//   none    none         (empty) 88.5       88.5       Tone->Tone
//   none    e            Tone    e          88.5       Tone->Tone
//   t       t            TSQL    88.5       t          Tone->Tone
//   d       e (not d)    Cross   e          d          Tone->Tone
//   d       none         Cross   88.5       d          ->Tone
//
// Reading finds the columns by name, in any order, and also takes the older 18-column header
// without RxDtcsCode, CrossMode and Power; "Cross" without a CrossMode column is "Tone->Tone",
// and the cross mode "Tone->" is an encode tone alone.

#include "plan/FrequencyCodec.h"
#include "plan/KSDataMng.h"
#include "plan/PlanDocument.h"
#include "plan/PlanPorts.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace merlin {

inline constexpr std::string_view kCsvHeader =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
    "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE";

// Larger than any list of ten channels could honestly be; a bigger file is refused unread.
inline constexpr std::size_t kCsvMaxSize = 1 << 20;

// One channel as the list carries it.
struct CsvChannel {
    int location = 0; // 0..9: table row less one
    FrequencyWord word;
    int decode = 0; // position in ToneLabels, 0 for none
    int encode = 0;
    bool scanned = true;
    friend bool operator==(const CsvChannel&, const CsvChannel&) = default;
};

using CsvChannels = std::array<std::optional<CsvChannel>, kChannelCount>;

// What a list held, or every reason it was refused (then no channel is given).
struct CsvRead {
    CsvChannels channels;
    std::vector<std::string> problems;
    bool Ok() const { return problems.empty(); }
};

// A whole list read: every row checked, every bad one named with its line and why.
CsvRead ReadCsvPlan(std::string_view text);

// The list of the given channels, header first, lines ended by CR LF.
std::string WriteCsvPlan(const CsvChannels& channels);

// The channels of the table's rows, or why a row cannot go into a list: a FREQUENCY text that is
// not a frequency of the band on the 5 kHz raster, or a tone text that names none of the radio's.
CsvRead ChannelsOfTable(const IChannelTable& table);
// The same for the channels of a plan.
CsvRead ChannelsOfPlan(const CPlanDocument& doc);

// The plan's ten channels from the list (absent rows become empty channels, scanned, without
// tones; the bytes a record carries stay), announced as one whole change.
void ImportChannels(const CsvChannels& channels, CPlanDocument& doc);

// The text of a list file, or why it could not be read (CantRead, ReadError), or, with status Ok,
// that it is too large to be one.
struct CsvFile {
    DataFileResult result;
    bool tooLarge = false;
    std::string text;
};
CsvFile ReadCsvFile(const std::string& path);

// Replaces the file whole; CantMake or WriteError as Save reports them.
DataFileResult WriteCsvFile(const std::string& path, std::string_view text);

// The lines a user sees when a list is refused: the heading (such as "\"in.csv\" was not
// imported:"), then one line per problem.
std::string CsvRefusal(std::string_view heading, std::span<const std::string> problems);
inline constexpr std::string_view kCsvTooLarge = "too large for a channel list";

} // namespace merlin
