#pragma once
// The configured port index, one line "%d\n" in $XDG_CONFIG_HOME/merlin/Merlin.CFG (or
// ~/.config/merlin/Merlin.CFG). The folder is made when missing.

#include <optional>
#include <string>

namespace merlin {

// Empty when there is no home to put it in.
std::string PortConfigPath();

// The number at the start of the file's text, when there is one that fits an int.
std::optional<int> ParsePortConfig(const std::string& text);

} // namespace merlin
