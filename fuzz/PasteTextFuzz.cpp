// SPDX-License-Identifier: GPL-3.0-or-later
// Any clipboard text through the paste's walk: every field lies inside its line, no field holds
// a separator, and the walk stops when asked.
#include "grid/PasteText.h"

#include <cstdlib>
#include <string>

using namespace merlin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const std::size_t stopAfter = data[0]; // lines the grid has room for
    std::u16string text;
    for (std::size_t i = 1; i + 1 < size; i += 2)
        text.push_back(static_cast<char16_t>(data[i] | data[i + 1] << 8));
    const std::u16string_view view(text);

    std::size_t lines = 0, fieldChars = 0;
    WalkPasteText(
        view, [&] { return lines++ < stopAfter; },
        [&](std::u16string_view field) {
            if (field.data() < view.data() ||
                field.data() + field.size() > view.data() + view.size())
                std::abort();
            if (field.find_first_of(u"\t,\n") != std::u16string_view::npos)
                std::abort();
            fieldChars += field.size();
            return (field.size() & 1) == 0; // odd fields skip the rest of their line
        });
    if (lines > stopAfter + 1 || fieldChars > text.size())
        std::abort();
    return 0;
}
