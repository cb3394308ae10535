#include "app/LockIndicators.h"

#include <dirent.h>
#include <fstream>

namespace merlin {

namespace {
constexpr std::array<const char*, 3> kSuffix = {"::capslock", "::numlock", "::scrolllock"};

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
} // namespace

CLockIndicators::CLockIndicators(std::string ledFolder) {
    DIR* dir = opendir(ledFolder.c_str());
    if (dir == nullptr)
        return;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        for (std::size_t i = 0; i < kSuffix.size(); ++i)
            if (m_brightnessFiles[i].empty() && EndsWith(name, kSuffix[i]))
                m_brightnessFiles[i] = ledFolder + "/" + name + "/brightness";
    }
    closedir(dir);
}

std::array<bool, 3> CLockIndicators::Read() const {
    std::array<bool, 3> on{};
    for (std::size_t i = 0; i < on.size(); ++i) {
        if (m_brightnessFiles[i].empty())
            continue;
        std::ifstream in(m_brightnessFiles[i]);
        int level = 0;
        on[i] = (in >> level) && level > 0;
    }
    return on;
}

} // namespace merlin
