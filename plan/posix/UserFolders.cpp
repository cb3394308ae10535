// SPDX-License-Identifier: GPL-3.0-or-later
// The user's folders on Linux: the password entry's home, folders made private to the user, and
// the check that a folder is the user's alone.

#include "plan/UserFolders.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace merlin {

std::string HomeFolder() {
    std::string home;
    if (const char* env = std::getenv("HOME"))
        home = env;
    if (home.empty()) {
        // The reentrant form: getpwuid's entry is shared by every thread.
        passwd entry{};
        passwd* pw = nullptr;
        std::vector<char> buffer(16384);
        if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &pw) == 0 && pw &&
            pw->pw_dir)
            home = pw->pw_dir;
    }
    return home;
}

bool IsFolder(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string PathIn(const std::string& folder, const std::string& name) {
    return folder + "/" + name;
}

std::size_t NameStart(std::string_view path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string_view::npos ? 0 : slash + 1;
}

std::string MakeFolders(const std::string& base, const std::string& folder) {
    if (IsFolder(folder))
        return {};
    if (!IsFolder(base)) {
        struct stat st {};
        const bool there = !base.empty() && ::stat(base.c_str(), &st) == 0;
        return (base.empty() ? folder : base) + (there ? " is not a folder" : " does not exist");
    }
    if (!folder.starts_with(base) || folder.size() <= base.size() || folder[base.size()] != '/')
        return folder + " does not exist";
    // Each missing folder between the base and the folder, private as a data home should be.
    for (std::size_t at = base.size() + 1; at <= folder.size(); ++at) {
        if (at != folder.size() && folder[at] != '/')
            continue;
        const std::string step = folder.substr(0, at);
        if (::mkdir(step.c_str(), 0700) != 0 && errno != EEXIST)
            return step + ": " + ErrorText(errno);
    }
    if (!IsFolder(folder))
        return folder + ": " + ErrorText(ENOTDIR);
    return {};
}

OwnFolder OpenOwnFolder(const std::string& path) {
    // A link to the folder is followed as the kernel follows it; what counts is the folder it
    // ends at, which the descriptor then holds on to.
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd)
        return {UniqueFd(), errno, {}};
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        return {UniqueFd(), errno, {}};
    if (st.st_uid != ::geteuid())
        return {UniqueFd(), 0, path + " belongs to another user"};
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return {UniqueFd(), 0, path + " is writable by other users"};
    return {std::move(fd), 0, {}};
}

} // namespace merlin
