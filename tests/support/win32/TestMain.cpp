// SPDX-License-Identifier: GPL-3.0-or-later
// The main of every test program on Windows: the tests run in a profile of their own, APPDATA,
// LOCALAPPDATA, USERPROFILE and the temporary folder pointing into a new folder that goes at the
// end, so that nothing a test saves reaches the user's real folders.

#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <system_error>
#include <windows.h>

namespace {

class OwnProfile {
public:
    OwnProfile() {
        std::error_code ec;
        const std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
        if (ec)
            return;
        std::random_device random;
        for (int attempt = 0; attempt < 100 && m_root.empty(); ++attempt) {
            const auto candidate = temp / ("merlin-profile-" + std::to_string(random()));
            if (std::filesystem::create_directory(candidate, ec))
                m_root = candidate;
        }
        if (m_root.empty())
            return;
        const struct {
            const wchar_t* variable;
            const wchar_t* path;
        } layout[] = {{L"USERPROFILE", L"profile"},
                      {L"APPDATA", L"profile\\AppData\\Roaming"},
                      {L"LOCALAPPDATA", L"profile\\AppData\\Local"},
                      {L"TEMP", L"temp"},
                      {L"TMP", L"temp"}};
        for (const auto& entry : layout) {
            const auto path = m_root / entry.path;
            std::filesystem::create_directories(path, ec);
            _wputenv_s(entry.variable, path.c_str());
        }
    }
    ~OwnProfile() {
        std::error_code ec;
        if (!m_root.empty())
            std::filesystem::remove_all(m_root, ec);
    }
    OwnProfile(const OwnProfile&) = delete;
    OwnProfile& operator=(const OwnProfile&) = delete;
    bool Made() const { return !m_root.empty(); }

private:
    std::filesystem::path m_root;
};

} // namespace

int main(int argc, char** argv) {
    const OwnProfile profile;
    if (!profile.Made()) {
        std::fprintf(stderr, "no temporary profile for the tests\n");
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
