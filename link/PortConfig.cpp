#include "link/PortConfig.h"

#include "link/SerialPorts.h"

#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace merlin {

namespace {
bool IsFolder(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string ParentOf(const std::string& path) {
    const auto end = path.find_last_not_of('/');
    const auto slash = end == std::string::npos ? std::string::npos : path.rfind('/', end);
    return slash == std::string::npos ? std::string() : slash == 0 ? "/" : path.substr(0, slash);
}

// The configuration home, and the folder that must already exist for it to be made.
struct ConfigHome {
    std::string path;
    std::string base;
};

ConfigHome FindConfigHome() {
    // A relative XDG_CONFIG_HOME is to be ignored.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
        return {xdg, ParentOf(xdg)};
    std::string home;
    if (const char* env = std::getenv("HOME"))
        home = env;
    if (home.empty()) {
        // The reentrant form: exchanges on several threads may look at the same time.
        passwd entry{};
        passwd* pw = nullptr;
        std::vector<char> buffer(16384);
        if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &pw) == 0 && pw &&
            pw->pw_dir)
            home = pw->pw_dir;
    }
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
