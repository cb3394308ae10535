#include "link/PortConfig.h"

#include "link/SerialPorts.h"
#include "plan/UserFolders.h"

#include <cstdlib>

namespace merlin {

namespace {
bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
} // namespace

ConfigHome FindConfigHome(const char* xdgConfigHome, const char* home) {
    const std::string homeFolder = WithoutTrailingSlash(home ? home : "");
    std::string path;
    if (xdgConfigHome && *xdgConfigHome == '/')
        path = WithoutTrailingSlash(xdgConfigHome);
    else if (!homeFolder.empty())
        path = (homeFolder == "/" ? "" : homeFolder) + "/.config";
    return {path, CreationBase(path, homeFolder)};
}

PortConfigPlace FindPortConfig() {
    const std::string homeFolder = HomeFolder();
    const ConfigHome home = FindConfigHome(std::getenv("XDG_CONFIG_HOME"), homeFolder.c_str());
    if (home.path.empty())
        return {{}, "there is no home folder to keep it in"};
    const std::string folder = home.path + "/merlin";
    if (std::string problem = MakeFolders(home.base, folder); !problem.empty())
        return {{}, std::move(problem)};
    return {folder + "/Merlin.CFG", {}};
}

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
        if (value >= kPortIndexCount)
            return std::nullopt;
    }
    if (i == digits || (negative && value != 0))
        return std::nullopt;
    return value;
}

} // namespace merlin
