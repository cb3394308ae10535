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

std::string ParentOf(const std::string& path) {
    const auto end = path.find_last_not_of('/');
    const auto slash = end == std::string::npos ? std::string::npos : path.rfind('/', end);
    return slash == std::string::npos ? std::string() : slash == 0 ? "/" : path.substr(0, slash);
}

std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

std::string CreationBase(const std::string& folder, const std::string& home) {
    if (folder.empty() || folder == "/")
        return {};
    if (home.size() > 1 && folder.starts_with(home) &&
        (folder.size() == home.size() || folder[home.size()] == '/'))
        return home;
    const std::string parent = ParentOf(folder);
    return parent == "/" || parent.empty() ? folder : parent;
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
