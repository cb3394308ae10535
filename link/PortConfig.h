// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The configured port index, one line "%d\n" in $XDG_CONFIG_HOME/merlin/Merlin.CFG (or
// ~/.config/merlin/Merlin.CFG). Its folders are made when missing, but only under a home that
// exists: a home that is not there (HOME pointing nowhere, XDG_CONFIG_HOME under a missing
// folder outside the home) means no file at all, and nothing is ever made in the root folder.
// On Windows it is %APPDATA%\merlin\Merlin.CFG (link/win32/PortConfig.cpp); FindConfigHome is
// Linux's.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace merlin {

// "%d\n" of an index needs at most five bytes; a longer file is not one of ours.
inline constexpr std::size_t kPortConfigMaxSize = 32;

// The configuration home from the values of XDG_CONFIG_HOME and HOME (either may be null; a
// relative XDG_CONFIG_HOME counts as unset), and the folder that must exist for it to be made
// (CreationBase). Empty when there is no home.
struct ConfigHome {
    std::string path;
    std::string base;
};
ConfigHome FindConfigHome(const char* xdgConfigHome, const char* home);

// Where the file is for this process's environment, its folders made when missing; or, with an
// empty path, why there is none.
struct PortConfigPlace {
    std::string path;
    std::string problem;
};
PortConfigPlace FindPortConfig();

// Empty when there is no home to put it in.
std::string PortConfigPath();

// The index the text starts with, read as "%d" reads it (blanks, a sign, digits; what follows
// them does not matter). Nothing when the text is longer than kPortConfigMaxSize, does not start
// with a number, or the number is no port index (0..255).
std::optional<int> ParsePortConfig(std::string_view text);

// Where the configured port is kept between runs.
class IPortConfigStore {
public:
    struct Loaded {
        std::optional<int> index; // nothing: none to use, the configured port stays as it is
        std::string problem;      // why something could not be kept, for the user
    };

    virtual ~IPortConfigStore() = default;
    // The index kept. A store that keeps none yet is made, keeping 0.
    virtual Loaded Load() = 0;
    // Empty when kept; else why not.
    virtual std::string Save(int index) = 0;
};

// The configuration file. What is there but is no short regular file of ours is left alone.
class CPortConfigFile final : public IPortConfigStore {
public:
    Loaded Load() override;
    std::string Save(int index) override;
};

} // namespace merlin
