// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Environment variables a test changes, put back as they were when it ends: one test's ports,
// homes and time zone never reach the next test run in the same process.

#include <optional>
#include <stdlib.h>
#include <string>
#include <utility>
#include <vector>

namespace merlin::test {

class ScopedEnv {
public:
    ScopedEnv() = default;
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    ~ScopedEnv() {
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
            if (it->second)
                setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                unsetenv(it->first.c_str());
        }
    }

    ScopedEnv& Set(const std::string& name, const std::string& value) {
        Save(name);
        setenv(name.c_str(), value.c_str(), 1);
        return *this;
    }
    ScopedEnv& Unset(const std::string& name) {
        Save(name);
        unsetenv(name.c_str());
        return *this;
    }

private:
    // Only the value from before the first change is the one to put back.
    void Save(const std::string& name) {
        for (const auto& saved : m_saved)
            if (saved.first == name)
                return;
        const char* value = getenv(name.c_str());
        m_saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }

    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

} // namespace merlin::test
