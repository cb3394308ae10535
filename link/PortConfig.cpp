#include "link/PortConfig.h"

#include "link/SerialPorts.h"
#include "plan/UserFolders.h"

#include <cstdlib>
#include <sys/stat.h>

namespace merlin {

namespace {
// The configuration home, and the folder that must already exist for it to be made.
struct ConfigHome {
    std::string path;
    std::string base;
};

ConfigHome FindConfigHome() {
    // A relative XDG_CONFIG_HOME is to be ignored.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
        return {xdg, ParentOf(xdg)};
    const std::string home = HomeFolder();
    if (home.empty())
        return {};
    return {home + "/.config", home};
}

bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
} // namespace

std::string PortConfigPath() {
    const ConfigHome home = FindConfigHome();
    if (home.path.empty() || (!IsFolder(home.path) && !IsFolder(home.base)))
        return {};
    ::mkdir(home.path.c_str(), 0700);
    const std::string folder = home.path + "/merlin";
    ::mkdir(folder.c_str(), 0755);
    return folder + "/Merlin.CFG";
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
        if (value >= kPortIndexCount)
            return std::nullopt;
    }
    if (i == digits || (negative && value != 0))
        return std::nullopt;
    return value;
}

} // namespace merlin
