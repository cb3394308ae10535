// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a paste walks the clipboard's text, apart from the grid so that it can be tested and
// fuzzed without widgets. Lines end at '\n', and a '\r' ending a line is dropped; every line,
// an empty one too, takes its row. Fields end at every tab or comma, and a separator ending the
// line starts no further field; a line that oneField accepts is one field whole.

#include <algorithm>
#include <string_view>

namespace merlin {

// onLine() runs as each line begins and returns false to end the walk; onField(field) runs
// for each of its fields, untrimmed, and returns false to skip the rest of the line.
template <class OnLine, class OnField, class OneField>
void WalkPasteText(std::u16string_view text, OnLine onLine, OnField onField, OneField oneField) {
    std::size_t lineStart = 0;
    for (;;) {
        const std::size_t lineEnd = text.find(u'\n', lineStart);
        std::u16string_view line = text.substr(
            lineStart, lineEnd == std::u16string_view::npos ? lineEnd : lineEnd - lineStart);
        if (!onLine())
            return;
        if (!line.empty() && line.back() == u'\r')
            line.remove_suffix(1);
        if (!line.empty() && oneField(line)) {
            onField(line);
        } else {
            for (std::size_t start = 0; start < line.size();) {
                const std::size_t end = std::min(line.find_first_of(u"\t,", start), line.size());
                if (!onField(line.substr(start, end - start)))
                    break;
                start = end + 1;
            }
        }
        if (lineEnd == std::u16string_view::npos)
            return;
        lineStart = lineEnd + 1;
    }
}

template <class OnLine, class OnField>
void WalkPasteText(std::u16string_view text, OnLine onLine, OnField onField) {
    WalkPasteText(text, onLine, onField, [](std::u16string_view) { return false; });
}

} // namespace merlin
