// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A folder of the test's own, removed afterwards.

#include <filesystem>
#include <stdlib.h>
#include <string>
#include <system_error>

namespace merlin::test {

// Tests run in parallel: each gets a folder of its own.
class TempDir {
public:
    TempDir() {
        char name[] = "/tmp/merlin-link-XXXXXX";
        m_path = mkdtemp(name);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    const std::string& Path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

} // namespace merlin::test
