#include "plan/RegularFile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace merlin {

namespace {

// A temporary name keeps at most this much of its file's name, so that it fits wherever the
// file's name fits.
constexpr std::size_t kTemporaryNameMax = 200;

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

bool IsTemporaryChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The name a temporary copy of `name` starts with: one that fits wherever the name fits.
std::string TemporaryStem(std::string_view name) {
    return "." + std::string(name.substr(0, kTemporaryNameMax)) + ".";
}

bool EndsWithNoCase(std::string_view text, std::string_view end) {
    return text.size() >= end.size() &&
           std::equal(
               end.begin(), end.end(), text.end() - static_cast<long>(end.size()),
               [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

// After a save into a folder: what a killed save of the same file, or of another data file or
// channel list, left there. Other programs' files of a like form are not the program's to judge.
void RemoveLeftoversBeside(const std::string& target) {
    const std::string folder = FolderOf(target);
    UniqueFd dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir)
        return;
    const std::string name = target.substr(folder.size(), kTemporaryNameMax);
    RemoveStaleTemporaries(
        dir.get(),
        [&](std::string_view of) {
            return of == name || EndsWithNoCase(of, ".mrl") || EndsWithNoCase(of, ".csv");
        },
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

std::string RandomSuffix() {
    static constexpr char kChars[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static thread_local std::mt19937 rng{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kChars - 2);
    std::string s(8, ' ');
    for (auto& c : s)
        c = kChars[pick(rng)];
    return s;
}

using Stage = FileWriteResult::Stage;

std::size_t EndOf(std::span<const FilePatch> patches) {
    std::size_t end = 0;
    for (const auto& p : patches)
        end = std::max(end, p.offset + p.bytes.size());
    return end;
}

// The new file's bytes from 0 to the end of the last patch: the old file's where it has them
// and no patch goes, zero beyond its end.
int BuildStart(std::span<const FilePatch> patches, int oldFd, std::vector<std::uint8_t>& image) {
    image.assign(EndOf(patches), 0);
    if (oldFd >= 0 && ReadAt(oldFd, image.data(), image.size(), 0) < 0)
        return errno;
    for (const auto& p : patches)
        std::copy(p.bytes.begin(), p.bytes.end(), image.begin() + static_cast<long>(p.offset));
    return 0;
}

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

FileStart ReadFileStart(const std::string& path, std::size_t limit) {
    FileStart start;
    OpenedFile file = OpenRegularFile(path, O_RDONLY);
    if (!file.fd) {
        start.error = file.error;
        return start;
    }
    // One byte more than wanted tells whether there is more.
    start.bytes.resize(limit + 1);
    const ssize_t got = ReadAt(file.fd.get(), start.bytes.data(), start.bytes.size(), 0);
    if (got < 0) {
        start.error = errno;
        start.bytes.clear();
        return start;
    }
    start.whole = static_cast<std::size_t>(got) <= limit;
    start.bytes.resize(std::min(static_cast<std::size_t>(got), limit));
    return start;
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

std::optional<std::string_view> TemporaryNameOf(std::string_view entry) {
    constexpr std::size_t kSuffix = 8;
    if (entry.size() < 2 + kSuffix + 1 || entry.front() != '.' ||
        entry[entry.size() - kSuffix - 1] != '.')
        return std::nullopt;
    if (!std::all_of(entry.end() - kSuffix, entry.end(), IsTemporaryChar))
        return std::nullopt;
    const std::string_view name = entry.substr(1, entry.size() - kSuffix - 2);
    if (name.empty() || name.size() > kTemporaryNameMax)
        return std::nullopt;
    return name;
}

void RemoveStaleTemporaries(int dirFd, const std::function<bool(std::string_view)>& ours,
                            std::time_t now) {
    const int listFd = ::fcntl(dirFd, F_DUPFD_CLOEXEC, 0);
    if (listFd < 0)
        return;
    DIR* dir = ::fdopendir(listFd);
    if (!dir) {
        ::close(listFd);
        return;
    }
    // Rewound: the descriptor handed in may have been read before.
    ::rewinddir(dir);
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(dir)) {
        const auto name = TemporaryNameOf(entry->d_name);
        if (!name || !ours(*name))
            continue;
        struct stat st {};
        if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
            st.st_uid == ::geteuid() && st.st_mtime < now - kStaleTemporaryAge)
            stale.emplace_back(entry->d_name);
    }
    ::closedir(dir);
    for (const auto& name : stale)
        (void)::unlinkat(dirFd, name.c_str(), 0);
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
