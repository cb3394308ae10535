#pragma once
// The configured port index, one line "%d\n" in $XDG_CONFIG_HOME/merlin/Merlin.CFG (or
// ~/.config/merlin/Merlin.CFG). Its folders are made when missing, but only under a home that
// exists: a home that is not there (HOME pointing nowhere, XDG_CONFIG_HOME under a missing
// folder) means no file at all.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace merlin {

// "%d\n" of an index needs at most five bytes; a longer file is not one of ours.
inline constexpr std::size_t kPortConfigMaxSize = 32;

// Empty when there is no home to put it in.
std::string PortConfigPath();

// The index the text starts with, read as "%d" reads it (blanks, a sign, digits; what follows
// them does not matter). Nothing when the text is longer than kPortConfigMaxSize, does not start
// with a number, or the number is no port index (0..255).
std::optional<int> ParsePortConfig(std::string_view text);

} // namespace merlin
