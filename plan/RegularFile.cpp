// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of regular-file handling that every platform shares: reading a file's start, the
// temporary copies' names, the new file's bytes. The system calls are the platform's (posix/,
// win32/).

#include "plan/RegularFile.h"

#include "plan/RegularFileParts.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <random>

namespace merlin {

namespace {

// A temporary name keeps at most this much of its file's name, so that it fits wherever the
// file's name fits.
constexpr std::size_t kTemporaryNameMax = 200;

bool IsTemporaryChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool EndsWithNoCase(std::string_view text, std::string_view end) {
    return text.size() >= end.size() &&
           std::equal(
               end.begin(), end.end(), text.end() - static_cast<long>(end.size()),
               [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

std::size_t EndOf(std::span<const FilePatch> patches) {
    std::size_t end = 0;
    for (const auto& p : patches)
        end = std::max(end, p.offset + p.bytes.size());
    return end;
}
} // namespace

namespace detail {

std::string TemporaryStem(std::string_view name) {
    std::string stem(".");
    stem.append(name.substr(0, kTemporaryNameMax));
    stem.push_back('.');
    return stem;
}

bool IsLeftoverOf(std::string_view targetName, std::string_view of) {
    // Other programs' files of a like form are not the program's to judge.
    return of == targetName.substr(0, kTemporaryNameMax) || EndsWithNoCase(of, ".mrl") ||
           EndsWithNoCase(of, ".csv");
}

std::string RandomSuffix() {
    static constexpr char kChars[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static thread_local std::mt19937 rng{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kChars - 2);
    std::string s(8, ' ');
    for (auto& c : s)
        c = kChars[pick(rng)];
    return s;
}

int BuildStart(std::span<const FilePatch> patches, int oldFd, std::vector<std::uint8_t>& image) {
    image.assign(EndOf(patches), 0);
    if (oldFd >= 0 && ReadAt(oldFd, image.data(), image.size(), 0) < 0)
        return errno;
    for (const auto& p : patches)
        std::copy(p.bytes.begin(), p.bytes.end(), image.begin() + static_cast<long>(p.offset));
    return 0;
}

} // namespace detail

FileStart ReadFileStart(const std::string& path, std::size_t limit) {
    FileStart start;
    OpenedFile file = OpenRegularFile(path, O_RDONLY);
    if (!file.fd) {
        start.error = file.error;
        return start;
    }
    // One byte more than wanted tells whether there is more.
    start.bytes.resize(limit + 1);
    const ssize_t got = ReadAt(file.fd.get(), start.bytes.data(), start.bytes.size(), 0);
    if (got < 0) {
        start.error = errno;
        start.bytes.clear();
        return start;
    }
    start.whole = static_cast<std::size_t>(got) <= limit;
    start.bytes.resize(std::min(static_cast<std::size_t>(got), limit));
    return start;
}

std::optional<std::string_view> TemporaryNameOf(std::string_view entry) {
    constexpr std::size_t kSuffix = 8;
    if (entry.size() < 2 + kSuffix + 1 || entry.front() != '.' ||
        entry[entry.size() - kSuffix - 1] != '.')
        return std::nullopt;
    if (!std::all_of(entry.end() - kSuffix, entry.end(), IsTemporaryChar))
        return std::nullopt;
    const std::string_view name = entry.substr(1, entry.size() - kSuffix - 2);
    if (name.empty() || name.size() > kTemporaryNameMax)
        return std::nullopt;
    return name;
}

void RemoveStaleTemporaries(int dirFd, const std::function<bool(std::string_view)>& ours,
                            std::time_t now) {
    const auto temporary = [&](std::string_view entry) {
        const auto name = TemporaryNameOf(entry);
        return name && ours(*name);
    };
    for (const FolderEntry& entry : ListFolder(dirFd, temporary))
        if (entry.regular && entry.own && entry.modified < now - kStaleTemporaryAge)
            (void)RemoveInFolder(dirFd, entry.name);
}

} // namespace merlin
