// SPDX-License-Identifier: GPL-3.0-or-later
// Regular files on Linux: opened without waiting on anything, replaced whole by a copy renamed
// over them, links followed as the kernel follows them, folders read through descriptors.

#include "plan/RegularFile.h"

#include "plan/RegularFileParts.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace merlin {

using namespace detail;

namespace {

int NotRegularError(mode_t mode) {
    return S_ISDIR(mode) ? EISDIR : kNotRegularFile;
}

bool WriteAt(int fd, std::span<const std::uint8_t> data, std::size_t offset) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t put =
            ::pwrite(fd, data.data() + done, data.size() - done, static_cast<off_t>(offset + done));
        if (put < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(put);
    }
    return true;
}

// Some file systems cannot flush (EINVAL); that is no reason to fail a save.
int Flush(int fd) {
    return ::fsync(fd) != 0 && errno != EINVAL ? errno : 0;
}

// "" for a name without folder, else the folder with its trailing slash.
std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The kernel's rule for links in a folder that has the sticky bit and that everyone may write
// to (fs.protected_symlinks): only the user's own links and those of the folder's owner are
// followed there, so that no other user can lead a save to a file of the user's. Resolving a
// link by hand must keep to it, since the kernel sees no link followed.
bool MayFollow(const std::string& path, const struct stat& link) {
    const std::string folder = FolderOf(path);
    struct stat dir {};
    if (::stat(folder.empty() ? "." : folder.c_str(), &dir) != 0)
        return true; // the calls on the path will say why not
    const bool shared = (dir.st_mode & S_ISVTX) != 0 && (dir.st_mode & S_IWOTH) != 0;
    return !shared || link.st_uid == ::geteuid() || link.st_uid == dir.st_uid;
}

// The file a chain of symbolic links ends at; a path that is no link is its own end. A link the
// kernel would not follow ends the chain with kForeignLink. What cannot be resolved (a loop, an
// unreadable folder) is left for the calls on the path to report.
int FollowLinks(std::string& path) {
    for (int hop = 0; hop < 40; ++hop) {
        struct stat link {};
        if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode))
            break;
        if (!MayFollow(path, link))
            return kForeignLink;
        std::array<char, PATH_MAX> text{};
        const ssize_t n = ::readlink(path.c_str(), text.data(), text.size());
        if (n <= 0 || static_cast<std::size_t>(n) == text.size())
            break;
        std::string target(text.data(), static_cast<std::size_t>(n));
        path = target.front() == '/' ? target : FolderOf(path) + target;
    }
    return 0;
}

// After a save into a folder: what a killed save of the same file, or of another data file or
// channel list, left there.
void RemoveLeftoversBeside(const std::string& target) {
    const std::string folder = FolderOf(target);
    const OpenedFile dir = OpenFolder(folder.empty() ? "." : folder);
    if (!dir.fd)
        return;
    const std::string name = target.substr(folder.size());
    RemoveStaleTemporaries(
        dir.fd.get(), [&](std::string_view of) { return IsLeftoverOf(name, of); },
        std::time(nullptr));
}

// Gives the file at `from` the name `to` only if nothing holds that name yet: EEXIST if
// something does, 0 once done.
int RenameToFreeName(int dirFd, const std::string& from, const std::string& to) {
    if (::renameat2(dirFd, from.c_str(), dirFd, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system that cannot rename without replacing: a second name, which is never made
    // over anything, then the temporary one dropped.
    if (::linkat(dirFd, from.c_str(), dirFd, to.c_str(), 0) != 0)
        return errno;
    (void)::unlinkat(dirFd, from.c_str(), 0);
    return 0;
}

using Stage = FileWriteResult::Stage;

int CopyRest(int from, int to, std::size_t offset) {
    std::vector<std::uint8_t> buffer(1 << 16);
    for (;;) {
        const ssize_t got = ReadAt(from, buffer.data(), buffer.size(), static_cast<off_t>(offset));
        if (got < 0)
            return errno;
        if (got == 0)
            return 0;
        if (!WriteAt(to, std::span(buffer.data(), static_cast<std::size_t>(got)), offset))
            return errno;
        offset += static_cast<std::size_t>(got);
    }
}

struct CopyOutcome {
    FileWriteResult result;
    bool folderRefused = false; // no new file could take the old one's place
};

// The complete new file under a temporary name beside the target, then renamed over it.
CopyOutcome ReplaceWithCopy(const std::string& target, const struct stat* old, int oldFd,
                            std::span<const FilePatch> patches, bool keepOld) {
    const std::string folder = FolderOf(target);
    const std::string stem = folder + TemporaryStem(std::string_view(target).substr(folder.size()));
    std::string tempPath;
    UniqueFd temp;
    for (int attempt = 0; attempt < 100 && !temp; ++attempt) {
        tempPath = stem + RandomSuffix();
        temp = UniqueFd(::open(
            tempPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666));
        if (!temp && errno != EEXIST)
            break;
    }
    if (!temp)
        return {{Stage::Make, errno}, true};

    auto fail = [&](Stage stage, int error, bool folderRefused = false) {
        temp = UniqueFd();
        ::unlink(tempPath.c_str());
        return CopyOutcome{{stage, error}, folderRefused};
    };

    if (old) {
        // Only root may give a file away; a user in the old group keeps at least the group.
        if (::fchown(temp.get(), old->st_uid, old->st_gid) != 0 &&
            ::fchown(temp.get(), static_cast<uid_t>(-1), old->st_gid) != 0) {
            // Neither: the copy keeps the writer's own owner and group.
        }
        if (::fchmod(temp.get(), old->st_mode & 07777) != 0)
            return fail(Stage::Write, errno);
    }
    std::vector<std::uint8_t> image;
    if (int e = BuildStart(patches, keepOld ? oldFd : -1, image))
        return fail(Stage::Write, e);
    if (!WriteAt(temp.get(), image, 0))
        return fail(Stage::Write, errno);
    if (keepOld && oldFd >= 0)
        if (int e = CopyRest(oldFd, temp.get(), image.size()))
            return fail(Stage::Write, e);
    if (int e = Flush(temp.get()))
        return fail(Stage::Write, e);
    if (int e = temp.Close())
        return fail(Stage::Write, e);
    if (::rename(tempPath.c_str(), target.c_str()) != 0) {
        // A sticky folder, or a file mounted on its own, refuses only the rename.
        const int e = errno;
        const bool refused = e == EACCES || e == EPERM || e == EBUSY || e == EXDEV;
        return fail(refused ? Stage::Make : Stage::Write, e, refused);
    }

    // The rename itself lasts only once the folder is flushed.
    UniqueFd dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir)
        if (int e = Flush(dir.get()))
            return {{Stage::Write, e}};
    return {};
}

FileWriteResult PatchInPlace(UniqueFd fd, std::span<const FilePatch> patches, bool keepOld) {
    if (!keepOld && ::ftruncate(fd.get(), 0) != 0)
        return {Stage::Write, errno};
    for (const auto& p : patches)
        if (!WriteAt(fd.get(), p.bytes, p.offset))
            return {Stage::Write, errno};
    if (int e = Flush(fd.get()))
        return {Stage::Write, e};
    if (int e = fd.Close())
        return {Stage::Write, e};
    return {};
}

// strerror_r comes in two flavours; either way the text ends up here. strerror itself may share
// one buffer between threads.
[[maybe_unused]] const char* StrErrorText(int result, const char* buffer) {
    return result == 0 ? buffer : "Unknown error";
}
[[maybe_unused]] const char* StrErrorText(const char* text, const char*) {
    return text;
}

} // namespace

std::string ErrorText(int error) {
    if (error == kNotRegularFile)
        return "not a regular file";
    if (error == kForeignLink)
        return "a link another user made in a shared folder";
    if (error == 0)
        return {};
    char buffer[128] = {};
    return StrErrorText(strerror_r(error, buffer, sizeof buffer), buffer);
}

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = other.release();
    }
    return *this;
}

UniqueFd::~UniqueFd() {
    if (m_fd >= 0)
        ::close(m_fd);
}

int UniqueFd::Close() {
    if (m_fd < 0)
        return 0;
    return ::close(release()) != 0 ? errno : 0;
}

OpenedFile OpenRegularFile(const std::string& path, int flags) {
    // Looked at before it is opened: opening a FIFO may wait for a writer, and opening a serial
    // device changes its modem lines.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return {UniqueFd(), errno};
    if (!S_ISREG(st.st_mode))
        return {UniqueFd(), NotRegularError(st.st_mode)};
    // Non-blocking and checked again, in case something else took the name in between.
    UniqueFd fd(::open(path.c_str(), flags | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!fd)
        return {UniqueFd(), errno};
    if (::fstat(fd.get(), &st) != 0)
        return {UniqueFd(), errno};
    if (!S_ISREG(st.st_mode))
        return {UniqueFd(), NotRegularError(st.st_mode)};
    return {std::move(fd), 0};
}

ssize_t ReadAt(int fd, std::uint8_t* data, std::size_t n, off_t offset) {
    std::size_t done = 0;
    while (done < n) {
        const ssize_t got = ::pread(fd, data + done, n - done, offset + static_cast<off_t>(done));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    return static_cast<ssize_t>(done);
}

namespace {

FileWriteResult ReplaceFile(const std::string& target, std::span<const FilePatch> patches,
                            bool keepOld) {
    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (!exists && errno != ENOENT)
        return {Stage::Make, errno};

    UniqueFd old;
    bool readable = false;
    if (exists) {
        // A file the user may not write is refused even where its folder would let a new file
        // take its place.
        OpenedFile file = OpenRegularFile(target, O_RDWR);
        readable = static_cast<bool>(file.fd);
        if (!file.fd && file.error == EACCES)
            file = OpenRegularFile(target, O_WRONLY);
        if (!file.fd)
            return {Stage::Make, file.error};
        old = std::move(file.fd);
        if (::fstat(old.get(), &st) != 0)
            return {Stage::Make, errno};
    }

    if (!(exists && keepOld && !readable)) {
        CopyOutcome copy =
            ReplaceWithCopy(target, exists ? &st : nullptr, old.get(), patches, keepOld);
        if (copy.result.Ok() || !exists || !copy.folderRefused)
            return copy.result;
    }
    return PatchInPlace(std::move(old), patches, keepOld);
}

} // namespace

FileWriteResult WriteFileReplacing(const std::string& path, std::span<const FilePatch> patches,
                                   bool keepOld) {
    if (path.empty())
        return {Stage::Make, ENOENT};
    std::string target = path;
    if (const int refused = FollowLinks(target))
        return {Stage::Make, refused};
    const FileWriteResult result = ReplaceFile(target, patches, keepOld);
    if (result.Ok())
        RemoveLeftoversBeside(target);
    return result;
}

OpenedFile OpenFolder(const std::string& path) {
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd)
        return {UniqueFd(), errno};
    return {std::move(fd), 0};
}

std::vector<FolderEntry> ListFolder(int dirFd,
                                    const std::function<bool(std::string_view)>& wanted) {
    std::vector<FolderEntry> entries;
    const int listFd = ::fcntl(dirFd, F_DUPFD_CLOEXEC, 0);
    if (listFd < 0)
        return entries;
    DIR* dir = ::fdopendir(listFd);
    if (!dir) {
        ::close(listFd);
        return entries;
    }
    // Rewound: the descriptor handed in may have been read before.
    ::rewinddir(dir);
    while (const dirent* entry = ::readdir(dir)) {
        if (!wanted(entry->d_name))
            continue;
        struct stat st {};
        if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        entries.push_back(
            {entry->d_name, S_ISREG(st.st_mode), st.st_uid == ::geteuid(), st.st_mtime,
             static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec});
    }
    ::closedir(dir);
    return entries;
}

int RemoveInFolder(int dirFd, const std::string& name) {
    return ::unlinkat(dirFd, name.c_str(), 0) == 0 ? 0 : errno;
}

EntryKind KindOfEntry(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return EntryKind::None;
    if (::stat(path.c_str(), &st) != 0)
        return EntryKind::Regular; // a link that leads nowhere: a name that a save would take
    if (S_ISREG(st.st_mode))
        return EntryKind::Regular;
    return S_ISDIR(st.st_mode) ? EntryKind::Folder : EntryKind::Other;
}

NewFileResult WriteNewFileIn(int dirFd, const std::function<std::string(int)>& nameFor, int tries,
                             std::span<const FilePatch> patches) {
    const std::string stem = TemporaryStem(nameFor(0));
    std::string tempName;
    UniqueFd temp;
    for (int attempt = 0; attempt < 100 && !temp; ++attempt) {
        tempName = stem + RandomSuffix();
        temp =
            UniqueFd(::openat(dirFd, tempName.c_str(),
                              O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666));
        if (!temp && errno != EEXIST)
            break;
    }
    if (!temp)
        return {{Stage::Make, errno}, {}};

    auto fail = [&](Stage stage, int error) {
        temp = UniqueFd();
        (void)::unlinkat(dirFd, tempName.c_str(), 0);
        return NewFileResult{{stage, error}, {}};
    };
    std::vector<std::uint8_t> image;
    if (int e = BuildStart(patches, -1, image))
        return fail(Stage::Write, e);
    if (!WriteAt(temp.get(), image, 0))
        return fail(Stage::Write, errno);
    if (int e = Flush(temp.get()))
        return fail(Stage::Write, e);
    if (int e = temp.Close())
        return fail(Stage::Write, e);
    for (int k = 0; k < tries; ++k) {
        const std::string name = nameFor(k);
        const int e = RenameToFreeName(dirFd, tempName, name);
        if (e == EEXIST)
            continue;
        if (e != 0)
            return fail(Stage::Make, e);
        if (int flushed = Flush(dirFd))
            return {{Stage::Write, flushed}, name};
        return {{}, name};
    }
    return fail(Stage::Make, EEXIST);
}

} // namespace merlin
