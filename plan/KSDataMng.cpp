// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/KSDataMng.h"

#include "plan/RegularFile.h"
#include "plan/UserFolders.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <fcntl.h>
#include <span>
#include <vector>

namespace merlin {

namespace L = DataFileLayout;

namespace {

std::array<std::uint8_t, 8> DoubleToLittleEndian(double value) {
    // The bytes are taken lowest first, so the file holds the double little-endian whatever the
    // host's byte order.
    auto bits = std::bit_cast<std::uint64_t>(value);
    std::array<std::uint8_t, 8> out{};
    for (auto& b : out) {
        b = static_cast<std::uint8_t>(bits & 0xFF);
        bits >>= 8;
    }
    return out;
}

double DoubleFromLittleEndian(std::span<const std::uint8_t, 8> bytes) {
    std::uint64_t bits = 0;
    // The loop walks from byte 7 down to byte 0, so byte 0 ends up in the low bits. This is the
    // inverse of DoubleToLittleEndian.
    for (std::size_t i = 8; i-- > 0;)
        bits = bits << 8 | bytes[i];
    return std::bit_cast<double>(bits);
}

// The part of a field [offset, offset + size) that a file of `length` bytes holds.
std::size_t Present(std::size_t length, std::size_t offset, std::size_t size) {
    // For example, a file of 1820 bytes holds 5 bytes of the 8-byte field at 1815. A file of 1815
    // bytes holds none of it.
    return length <= offset ? 0 : std::min(size, length - offset);
}

// A double field is replaced byte by byte as far as the file goes.
void ReadDouble(std::span<const std::uint8_t> file, std::size_t offset, double& value) {
    const std::size_t n = Present(file.size(), offset, 8);
    if (n == 0)
        return;
    // The field starts from the current value's bytes, so a field cut off by the file's end
    // replaces only its leading bytes. With 5 bytes present, the top three bytes of the old value
    // stay.
    auto bytes = DoubleToLittleEndian(value);
    std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(offset), n, bytes.begin());
    value = DoubleFromLittleEndian(bytes);
}

} // namespace

std::string DataFileResult::Message(const std::string& fileName) const {
    switch (status) {
    case DataFileStatus::Ok:
        return {};
    case DataFileStatus::CantRead:
        return "Can't read file.";
    case DataFileStatus::BadFile:
        return "\"" + fileName + "\" bad file!.";
    case DataFileStatus::ReadError:
        return "An error occurred while reading \"" + fileName + "\": " + Reason() + ".";
    case DataFileStatus::CantMake:
        return "Can't make file.";
    case DataFileStatus::WriteError:
        return "An error occurred while writing \"" + fileName + "\": " + Reason() + ".";
    }
    return {};
}

std::string DataFileResult::Reason() const {
    return ErrorText(error);
}

std::string DataFileResult::Diagnostic(const std::string& fileName) const {
    const bool embedded =
        status == DataFileStatus::ReadError || status == DataFileStatus::WriteError;
    // ReadError and WriteError already quote the reason. Other statuses get it appended only when
    // there is an error number; an Ok result gives empty text either way.
    if (embedded || error == 0)
        return Message(fileName);
    return Message(fileName) + " (" + Reason() + ")";
}

namespace {

namespace R = StoredRecord;

// The block as the document holds it, for a short file to overwrite as far as it goes: the
// words and tones as they are, not as Save would store them.
ChannelBlock HeldChannelBlock(const CPlanDocument& doc, bool asSaved) {
    ChannelBlock block{};
    for (int k = 0; k < kChannelCount; ++k) {
        const ChannelRow& row = doc.Row(k);
        const CarriedBytes& carried = doc.Carried(k);
        auto* r = block.data() + static_cast<std::size_t>(k) * R::kSize;
        FrequencyWord word = row.word;
        std::uint8_t decode = row.decode, encode = row.encode;
        // Only Save's form is normalised. Open passes false, so bytes a short file does not reach
        // keep exactly what the document holds.
        if (asSaved) {
            if (word.value == 0)
                word = FrequencyWord{};
            const auto stored = [](std::uint8_t tone) {
                return LabelOf(ToneLabels, tone) ? tone : static_cast<std::uint8_t>(kToneUnknown);
            };
            decode = stored(decode);
            encode = stored(encode);
        }
        // The number byte is rebuilt from the position and never taken from the document.
        r[R::kNumber] = static_cast<std::uint8_t>(k + 1);
        r[R::kFreqHigh] = word.High();
        r[R::kFreqLow] = word.Low();
        // The whole flags byte is written as 0x00 or kScanSkip, so flag bits other than 0x10 from
        // a loaded file are not kept.
        r[R::kFlags] = row.scan ? 0x00 : R::kScanSkip;
        r[R::kByte4] = carried.byte4;
        r[R::kDecode] = decode;
        r[R::kEncode] = encode;
        std::copy(carried.tail.begin(), carried.tail.end(), r + R::kTail);
    }
    return block;
}

} // namespace

ChannelBlock EncodeChannelBlock(const CPlanDocument& doc) {
    return HeldChannelBlock(doc, true);
}

void DecodeChannelBlock(const ChannelBlock& block, CPlanDocument& doc) {
    for (int k = 0; k < kChannelCount; ++k) {
        const auto* r = block.data() + static_cast<std::size_t>(k) * R::kSize;
        ChannelRow row;
        row.word = FrequencyWord::FromBytes(r[R::kFreqHigh], r[R::kFreqLow]);
        row.scan = (r[R::kFlags] & R::kScanSkip) == 0;
        // Only decode is clamped: an encode byte above kLastTone loads unchanged.
        row.decode = r[R::kDecode] > kLastTone ? 0 : r[R::kDecode];
        row.encode = r[R::kEncode];
        // Each channel's row and carried bytes are set here; the caller makes the single
        // announcement.
        doc.SetRow(k, row);
        CarriedBytes carried;
        carried.byte4 = r[R::kByte4];
        std::copy_n(r + R::kTail, carried.tail.size(), carried.tail.begin());
        doc.SetCarried(k, carried);
    }
}

DataFileStatus ApplyDataFile(std::span<const std::uint8_t> file, CPlanDocument& doc) {
    // Requiring more than kFormatMinor bytes, which is at least 146, keeps the reads at 128..145
    // inside the file before they are compared.
    const bool accepted = file.size() > L::kFormatMinor &&
                          std::equal(L::kFormatIdBytes.begin(), L::kFormatIdBytes.end(),
                                     file.begin() + L::kFormatId) &&
                          file[L::kFormatMajor] == L::kFormatMajorValue &&
                          file[L::kFormatMinor] == L::kFormatMinorValue;
    if (!accepted)
        return DataFileStatus::BadFile;

    const std::size_t length = file.size();
    PlanOptions& options = doc.MutableOptions();
    for (int i = 0; i < kOptionListCount; ++i) {
        const std::size_t at = L::kOptionSel + static_cast<std::size_t>(i);
        // A short file stops the loop at its end, so later lists keep their current values.
        if (at >= length)
            break;
        // The raw byte is kept as the saved selection even when the list has no label for it; the
        // shown selection then falls back to kNoSelection.
        options.saved[static_cast<std::size_t>(i)] = file[at];
        const auto& entries = OptionLists()[static_cast<std::size_t>(i)].entries;
        options.selection[static_cast<std::size_t>(i)] =
            LabelOf(entries, file[at]) ? file[at] : kNoSelection;
    }
    for (std::size_t i = 0; i < kAdjustCount; ++i) {
        if (L::kAdjust + i >= length)
            break;
        options.adjust[i] = file[L::kAdjust + i];
    }
    if (L::kFlags < length)
        options.flags = CPlanDocument::FlagsOfByte(file[L::kFlags]);
    if (L::kModel < length)
        options.model = file[L::kModel];
    // The buffer is prefilled with the document's own block, so a short file overwrites only the
    // prefix it holds. For example, 300 bytes fill 44 bytes, which is the first four records.
    ChannelBlock block = HeldChannelBlock(doc, false);
    // The min keeps the start iterator inside the file when the file ends before the block; the
    // count is then 0.
    std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(std::min(length, L::kChannelBlock)),
                Present(length, L::kChannelBlock, block.size()), block.begin());
    DecodeChannelBlock(block, doc);
    std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(std::min(length, L::kSystemBlock)),
                Present(length, L::kSystemBlock, kSystemBlockSize), doc.m_SystemBlock.begin());
    ReadDouble(file, L::kToneA, doc.m_ToneFreqA);
    ReadDouble(file, L::kToneB, doc.m_ToneFreqB);
    // A single announcement covers every field, and only after all of them are in place.
    doc.AnnounceWhole();
    return DataFileStatus::Ok;
}

DataFileResult ReadDataFile(const std::string& path, CPlanDocument& doc) {
    // When the file cannot be opened, the document is left untouched.
    OpenedFile opened = OpenRegularFile(path, O_RDONLY);
    if (!opened.fd)
        return {DataFileStatus::CantRead, opened.error};

    // At most 2048 bytes are read from offset 0; anything beyond the layout is ignored.
    std::vector<std::uint8_t> file(L::kFileSize);
    const ssize_t got = ReadAt(opened.fd.get(), file.data(), file.size(), 0);
    if (got < 0)
        return {DataFileStatus::ReadError, errno};
    // A short read leaves a short buffer, which ApplyDataFile handles field by field through
    // Present.
    file.resize(static_cast<std::size_t>(got));

    return {ApplyDataFile(file, doc), 0};
}

DataFileResult WriteDataFile(const std::string& path, CPlanDocument& doc) {
    return WriteDataFile(doc, [&](std::span<const FilePatch> patches) {
        return WriteFileReplacing(path, patches, true);
    });
}

DataFileResult
WriteDataFile(CPlanDocument& doc,
              const std::function<FileWriteResult(std::span<const FilePatch>)>& write) {
    // Zero-filled, so the banner and version texts are padded with NULs to 32 and 16 bytes.
    std::array<std::uint8_t, L::kBannerSize + L::kVersionSize> head{};
    std::copy(L::kBannerText.begin(), L::kBannerText.end(), head.begin());
    std::copy(L::kVersionText.begin(), L::kVersionText.end(), head.begin() + L::kVersion);

    // 128..167 is one contiguous run of fields.
    std::array<std::uint8_t, L::kModel + 1 - L::kFormatId> options{};
    // The lambda maps a file offset to the array, which starts at offset 128. The array spans
    // 128..167, which is 40 bytes.
    auto at = [&](std::size_t offset) -> std::uint8_t& { return options[offset - L::kFormatId]; };
    std::copy(L::kFormatIdBytes.begin(), L::kFormatIdBytes.end(), options.begin());
    at(L::kFormatMajor) = L::kFormatMajorValue;
    at(L::kFormatMinor) = L::kFormatMinorValue;
    for (int i = 0; i < kOptionListCount; ++i) {
        const std::uint8_t sel = doc.SelectionByte(i);
        // The saved selections are updated here, before the write runs.
        doc.MutableOptions().saved[static_cast<std::size_t>(i)] = sel;
        at(L::kOptionSel + static_cast<std::size_t>(i)) = sel;
    }
    for (std::size_t i = 0; i < kAdjustCount; ++i)
        at(L::kAdjust + i) = static_cast<std::uint8_t>(doc.Options().adjust[i]);
    at(L::kFlags) = doc.OptionFlagByte();
    at(L::kModel) = doc.Options().model;

    const ChannelBlock block = EncodeChannelBlock(doc);

    // The tail is the 23-byte system block plus the two tones. These lie contiguously at
    // 1792..1830, so one patch covers all three.
    std::array<std::uint8_t, kSystemBlockSize + 16> tail{};
    std::copy(doc.m_SystemBlock.begin(), doc.m_SystemBlock.end(), tail.begin());
    const auto toneA = DoubleToLittleEndian(doc.m_ToneFreqA);
    const auto toneB = DoubleToLittleEndian(doc.m_ToneFreqB);
    // The tones sit 23 and 31 bytes into the tail.
    std::copy(toneA.begin(), toneA.end(), tail.begin() + (L::kToneA - L::kSystemBlock));
    std::copy(toneB.begin(), toneB.end(), tail.begin() + (L::kToneB - L::kSystemBlock));
    const std::uint8_t endMark = L::kEndMarkValue;

    // Only these five ranges are written. The gaps at 48..127, 168..255, 366..1791 and 1831..2046
    // keep whatever the target file already held.
    const FilePatch patches[] = {
        {L::kBanner, head},
        {L::kFormatId, options},
        {L::kChannelBlock, block},
        {L::kSystemBlock, tail},
        {L::kEndMark, std::span(&endMark, 1)},
    };
    return ResultOfWrite(write(patches));
}

DataFileResult ResultOfWrite(const FileWriteResult& written) {
    // Done maps to the default result, which is Ok with error 0. Make maps to CantMake, and Write
    // maps to WriteError; each carries the failing call's error.
    switch (written.stage) {
    case FileWriteResult::Stage::Done:
        return {};
    case FileWriteResult::Stage::Make:
        return {DataFileStatus::CantMake, written.error};
    case FileWriteResult::Stage::Write:
        break;
    }
    return {DataFileStatus::WriteError, written.error};
}

std::string FileNameOf(const std::string& path) {
    return path.substr(NameStart(path));
}

std::string TitleNameOf(const std::string& fileName) {
    // Everything before the last dot is kept: "a.b.mrl" gives "a.b", and a name without a dot
    // stays whole.
    const auto dot = fileName.find_last_of('.');
    return dot == std::string::npos ? fileName : fileName.substr(0, dot);
}

} // namespace merlin
