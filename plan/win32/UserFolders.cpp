// SPDX-License-Identifier: GPL-3.0-or-later
// The user's folders on Windows: the profile folder, folders made with the permissions they
// inherit, and a folder opened for files to be made in it (the per-user application data folders
// are the user's by the system's design; nothing checks who owns them).

#include "plan/UserFolders.h"

#include "plan/win32/SystemText.h"

#include <windows.h>

namespace merlin {

namespace {
bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}
} // namespace

std::string HomeFolder() {
    return win32::EnvironmentValue(L"USERPROFILE").value_or("");
}

bool IsFolder(const std::string& path) {
    const auto wide = win32::Wide(path);
    if (path.empty() || !wide)
        return false;
    const DWORD attributes = GetFileAttributesW(wide->c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string PathIn(const std::string& folder, const std::string& name) {
    if (folder.empty())
        return name;
    if (IsSeparator(folder.back()) || folder.back() == ':')
        return folder + name;
    return folder + "\\" + name;
}

std::size_t NameStart(std::string_view path) {
    const auto at = path.find_last_of("\\/:");
    return at == std::string_view::npos ? 0 : at + 1;
}

std::string MakeFolders(const std::string& base, const std::string& folder) {
    if (IsFolder(folder))
        return {};
    if (!IsFolder(base)) {
        const auto wide = win32::Wide(base);
        const bool there =
            !base.empty() && wide && GetFileAttributesW(wide->c_str()) != INVALID_FILE_ATTRIBUTES;
        return (base.empty() ? folder : base) + (there ? " is not a folder" : " does not exist");
    }
    if (!folder.starts_with(base) || folder.size() <= base.size() ||
        !(IsSeparator(folder[base.size()]) || IsSeparator(base.back())))
        return folder + " does not exist";
    for (std::size_t at = base.size() + 1; at <= folder.size(); ++at) {
        if (at != folder.size() && !IsSeparator(folder[at]))
            continue;
        const std::string step = folder.substr(0, at);
        const auto wide = win32::Wide(step);
        if (!wide)
            return step + ": " + ErrorText(EINVAL);
        if (!CreateDirectoryW(wide->c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
            return step + ": " + ErrorText(win32::LastErrno());
    }
    if (!IsFolder(folder))
        return folder + ": " + ErrorText(ENOTDIR);
    return {};
}

OwnFolder OpenOwnFolder(const std::string& path) {
    OpenedFile dir = OpenFolder(path);
    return {std::move(dir.fd), dir.error, {}};
}

} // namespace merlin
