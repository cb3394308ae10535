// SPDX-License-Identifier: GPL-3.0-or-later
// Any configuration file text: a port it names is one the program has (0..255), the text was
// short, and the line the program writes for that port reads back as the same port.
#include "link/PortConfig.h"

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace merlin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto index = ParsePortConfig(text);
    if (!index)
        return 0;
    if (*index < 0 || *index > 255 || size > kPortConfigMaxSize)
        std::abort();
    // What Save writes for that index reads back as the same index.
    char written[16];
    const int n = std::snprintf(written, sizeof written, "%d\n", *index);
    if (ParsePortConfig(std::string_view(written, static_cast<std::size_t>(n))) != index)
        std::abort();
    return 0;
}
