// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every test program runs in a home of its own (TestMain.cpp makes one per process, and CTest
// runs each test in a process of its own; tests/support/own-home.sh does the same for the shell
// tests): HOME and the XDG folders point into a new temporary folder that goes at the end, so
// nothing a test does (a configuration file, a backup, a dialog's settings) reaches the real
// home.

#include "tests/support/ScopedEnv.h"

#include <filesystem>
#include <stdlib.h>
#include <string>
#include <sys/stat.h>
#include <system_error>

namespace merlin::test {

// The folders, relative to the home, as a desktop session has them.
struct OwnHomeLayout {
    const char* variable;
    const char* path; // under the temporary folder
};
inline constexpr OwnHomeLayout kOwnHomeLayout[] = {
    {"HOME", "home"},
    {"XDG_CONFIG_HOME", "home/.config"},
    {"XDG_DATA_HOME", "home/.local/share"},
    {"XDG_CACHE_HOME", "home/.cache"},
    {"XDG_RUNTIME_DIR", "runtime"},
};

class OwnHome {
public:
    OwnHome() {
        const char* tmp = getenv("TMPDIR");
        std::string name = std::string(tmp && *tmp == '/' ? tmp : "/tmp") + "/merlin-home-XXXXXX";
        if (!mkdtemp(name.data()))
            return;
        m_root = name;
        for (const auto& entry : kOwnHomeLayout) {
            const std::string path = m_root + "/" + entry.path;
            std::error_code ec;
            std::filesystem::create_directories(path, ec);
            ::chmod(path.c_str(), 0700);
            m_env.Set(entry.variable, path);
        }
    }
    ~OwnHome() {
        std::error_code ec;
        if (!m_root.empty())
            std::filesystem::remove_all(m_root, ec);
    }
    OwnHome(const OwnHome&) = delete;
    OwnHome& operator=(const OwnHome&) = delete;

    // The temporary folder that holds them all; empty when none could be made.
    const std::string& Root() const { return m_root; }

private:
    std::string m_root;
    ScopedEnv m_env;
};

} // namespace merlin::test
