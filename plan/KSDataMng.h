// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 2048-byte data file (.mrl).
//
//  offset  len   content
//     0     32   banner "This is di-150,450 data file." + 3 NUL
//    32     16   version "01.00.01.02" + 5 NUL
//    48     80   not written
//   128     16   format identifier
//   144      1   4
//   145      1   0
//   146     16   option selections 0..15 (0xFF = none)
//   162      4   adjust: frequency, wide band, max power, min power
//   166      1   option flags, bits 0..5
//   167      1   model index (0xFF = none)
//   168     88   not written
//   256    110   channel block
//   366   1426   not written
//  1792     23   system block
//  1815      8   tone frequency A, IEEE-754 double, little-endian
//  1823      8   tone frequency B
//  1831    216   not written
//  2047      1   0xFF
//
// Save never truncates: bytes it does not write keep what an existing file held there. It
// replaces the file whole (WriteFileReplacing), so a failed Save leaves the old file as it was.

#include "plan/PlanDocument.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace merlin {

namespace DataFileLayout {
inline constexpr std::size_t kFileSize = 2048;
inline constexpr std::size_t kBanner = 0, kBannerSize = 32;
inline constexpr std::size_t kVersion = 32, kVersionSize = 16;
inline constexpr std::size_t kFormatId = 128, kFormatIdSize = 16;
inline constexpr std::size_t kFormatMajor = 144, kFormatMinor = 145;
inline constexpr std::size_t kOptionSel = 146;
inline constexpr std::size_t kAdjust = 162;
inline constexpr std::size_t kFlags = 166;
inline constexpr std::size_t kModel = 167;
inline constexpr std::size_t kChannelBlock = 256;
inline constexpr std::size_t kSystemBlock = 1792;
inline constexpr std::size_t kToneA = 1815, kToneB = 1823;
inline constexpr std::size_t kEndMark = 2047;

inline constexpr std::uint8_t kFormatMajorValue = 4, kFormatMinorValue = 0, kEndMarkValue = 0xFF;
inline constexpr std::string_view kBannerText = "This is di-150,450 data file.";
inline constexpr std::string_view kVersionText = "01.00.01.02";
inline constexpr std::array<std::uint8_t, kFormatIdSize> kFormatIdBytes = {
    0x75, 0x2C, 0x8A, 0x3A, 0x11, 0xB6, 0x1D, 0x41, 0x8A, 0xF9, 0x27, 0x59, 0x34, 0x1C, 0xDF, 0x8E};

static_assert(kVersion == kBanner + kBannerSize);
static_assert(kFormatMajor == kFormatId + kFormatIdSize && kFormatMinor == kFormatMajor + 1);
static_assert(kOptionSel == kFormatMinor + 1 && kAdjust == kOptionSel + 16);
static_assert(kFlags == kAdjust + kAdjustCount && kModel == kFlags + 1);
static_assert(kChannelBlock + 110 == 366);
static_assert(kToneA == kSystemBlock + kSystemBlockSize && kToneB == kToneA + 8);
static_assert(kEndMark == kFileSize - 1);
} // namespace DataFileLayout

// A channel's record in the file's channel block (11 bytes, record k at 11 * k):
//
//   byte  content
//     0   channel number k + 1
//     1   frequency word, high byte (5 kHz steps; 0xFFFF an empty channel)
//     2   frequency word, low byte
//     3   flags: 0x10 the channel is not scanned, written as exactly 0x10 or 0x00
//     4   carried
//     5   decode tone index (0 none, 1..38; 39 a tone without a label)
//     6   encode tone index
//  7..10  carried
namespace StoredRecord {
inline constexpr std::size_t kSize = 11;
inline constexpr std::size_t kNumber = 0;
inline constexpr std::size_t kFreqHigh = 1;
inline constexpr std::size_t kFreqLow = 2;
inline constexpr std::size_t kFlags = 3;
inline constexpr std::size_t kByte4 = 4;
inline constexpr std::size_t kDecode = 5;
inline constexpr std::size_t kEncode = 6;
inline constexpr std::size_t kTail = 7; // 4 bytes
inline constexpr std::uint8_t kScanSkip = 0x10;
inline constexpr std::size_t kBlockSize = kSize * kChannelCount; // 110
} // namespace StoredRecord

using ChannelBlock = std::array<std::uint8_t, StoredRecord::kBlockSize>;

// The channel block as Save writes it: a word of 0 as an empty channel, a tone without a label as
// kToneUnknown.
ChannelBlock EncodeChannelBlock(const CPlanDocument& doc);
// The channel block into the document's channels and carried bytes, as Open loads it: a decode
// index above 38 loads as none. Announces nothing.
void DecodeChannelBlock(const ChannelBlock& block, CPlanDocument& doc);

enum class DataFileStatus {
    Ok,
    CantRead,   // the file could not be opened for reading, or is no regular file
    BadFile,    // identifier, byte 144 or byte 145 wrong
    ReadError,  // the system failed in the middle of reading; the plan may be partly replaced
    CantMake,   // the file could not be created or opened for writing, or is no regular file
    WriteError, // the system failed in the middle of writing; an existing file is unchanged
                // unless it could only be patched in place
};

struct DataFileResult {
    DataFileStatus status = DataFileStatus::Ok;
    int error = 0; // errno of the failing call or kNotRegularFile, 0 when none

    bool Ok() const { return status == DataFileStatus::Ok; }
    // The text shown to the user; fileName is the name without folder.
    std::string Message(const std::string& fileName) const;
    // The system's reason, for a diagnostic line; empty when there is none.
    std::string Reason() const;
    // The message with the reason added where the message does not already give it.
    std::string Diagnostic(const std::string& fileName) const;
};

// Open's checks and reading: the format check, then every field into the document, announced
// as one whole change. Fields beyond the end of a short file keep their values.
DataFileResult ReadDataFile(const std::string& path, CPlanDocument& doc);

// The same on bytes already in memory (at most the first 2048 of a file are looked at).
DataFileStatus ApplyDataFile(std::span<const std::uint8_t> file, CPlanDocument& doc);

// Save's writing: every field of the layout from the document; the bytes outside it keep what
// a file already at the path holds. The option selections written become the saved ones.
DataFileResult WriteDataFile(const std::string& path, CPlanDocument& doc);

// The same fields handed as patches to `write`, which puts them in a file of its choosing.
struct FilePatch;
struct FileWriteResult;
DataFileResult
WriteDataFile(CPlanDocument& doc,
              const std::function<FileWriteResult(std::span<const FilePatch>)>& write);

// A whole-file replacement's outcome as the file commands report it.
DataFileResult ResultOfWrite(const FileWriteResult& written);

// The file's name without folder, and without its extension (everything before the last dot).
std::string FileNameOf(const std::string& path);
std::string TitleNameOf(const std::string& fileName);

} // namespace merlin
