// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/PortConfig.h"

#include "link/SerialPorts.h"
#include "plan/RegularFile.h"
#include "plan/UserFolders.h"

#include <cerrno>
#include <cstdlib>
#include <span>

namespace merlin {

namespace {
bool IsSpace(char c) {
    // Matches the blanks that isspace matches in the C locale: space, and tab through carriage
    // return.
    return c == ' ' || (c >= '\t' && c <= '\r');
}
} // namespace

std::string PortConfigPath() {
    return FindPortConfig().path;
}

std::optional<int> ParsePortConfig(std::string_view text) {
    if (text.size() > kPortConfigMaxSize)
        return std::nullopt;
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    const std::size_t digits = i;
    int value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Checking after every digit keeps value below kPortIndexCount, so no run of digits can
        // overflow; with indexes 0..255, "300" is refused at its third digit.
        if (value >= kPortIndexCount)
            return std::nullopt;
    }
    // Nothing after the blanks and sign is a number ("+", "x", or an empty text) and is refused;
    // text after the digits is ignored, so "3\n" reads as 3.
    if (i == digits || (negative && value != 0))
        return std::nullopt;
    return value;
}

IPortConfigStore::Loaded CPortConfigFile::Load() {
    const std::string path = PortConfigPath();
    if (path.empty())
        return {}; // nowhere to keep it: index 0, no file
    const FileStart file = ReadFileStart(path, kPortConfigMaxSize);
    // A missing file is made holding 0 and 0 is used; Save's problem text, if any, goes back for
    // the user.
    if (file.error == ENOENT)
        return {0, Save(0)};
    // Any other read error, or a file longer than the limit, leaves the configured port as it is.
    if (file.error != 0 || !file.whole)
        return {};
    const std::string_view text(reinterpret_cast<const char*>(file.bytes.data()),
                                file.bytes.size());
    return {ParsePortConfig(text), {}};
}

std::string CPortConfigFile::Save(int index) {
    const PortConfigPlace place = FindPortConfig();
    if (place.path.empty())
        return "the port could not be saved (" + place.problem + ")";
    // The index is written as one "%d\n" line, the form ParsePortConfig reads back.
    const std::string line = std::to_string(index) + "\n";
    const FilePatch text[] = {
        {0, std::span(reinterpret_cast<const std::uint8_t*>(line.data()), line.size())}};
    const FileWriteResult written = WriteFileReplacing(place.path, text, false);
    if (written.Ok())
        return {};
    return place.path + ": the port could not be saved (" + ErrorText(written.error) + ")";
}

} // namespace merlin
