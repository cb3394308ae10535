// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files the program reads and writes by name: the data files (one named on the command line
// too) and the configuration file. Only regular files are accepted, so that a FIFO, a device or a
// folder named by mistake is refused instead of blocking the program or being written to; and a
// file is replaced whole, so that a crash or a full disk leaves either the old file or the new.
// The system's side is the platform's (posix/, win32/). On Windows a descriptor is the C
// runtime's over the system's handle, errors are given as the errno values closest to the
// system's, paths are UTF-8 and reach the system as UTF-16, and links are the system's to follow.

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace merlin {

// An error code beside the errno values: the path names something other than a regular file
// (a folder gives EISDIR).
inline constexpr int kNotRegularFile = -1;

// An error code beside the errno values: the path is a symbolic link that the kernel's rule for
// folders shared by everyone (sticky and writable by all, such as /tmp) would not follow, since
// neither the user nor the folder's owner made it.
inline constexpr int kForeignLink = -2;

// The reason for an errno value, kNotRegularFile or kForeignLink, as a diagnostic shows it.
std::string ErrorText(int error);

class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : m_fd(fd) {}
    UniqueFd(UniqueFd&& other) noexcept : m_fd(other.release()) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept;
    ~UniqueFd();
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;

    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }
    explicit operator bool() const { return m_fd >= 0; }
    // Closes now, so that a delayed write error can be seen: 0 or the errno.
    int Close();

private:
    int m_fd = -1;
};

struct OpenedFile {
    UniqueFd fd;
    int error = 0; // 0, an errno value (ENOENT when nothing is there) or kNotRegularFile
};

// Opens an existing regular file (flags O_RDONLY, O_WRONLY or O_RDWR) without waiting on
// anything: what is not a regular file is refused before it is opened.
OpenedFile OpenRegularFile(const std::string& path, int flags);

// Up to n bytes at offset, fewer at the end of the file; -1 with errno set on failure.
ssize_t ReadAt(int fd, std::uint8_t* data, std::size_t n, off_t offset);

// A folder opened so that files can be listed, made and removed in it through the descriptor.
OpenedFile OpenFolder(const std::string& path);

// An entry of a folder, looked at without following a link.
struct FolderEntry {
    std::string name;
    bool regular = false;
    bool own = false; // the user's own (every file is, on Windows)
    std::time_t modified = 0;
    long long modifiedNs = 0; // the same, in nanoseconds, as finely as the system keeps it
};
// The entries of the folder open at dirFd whose names `wanted` accepts; none when it cannot be
// read.
std::vector<FolderEntry> ListFolder(int dirFd, const std::function<bool(std::string_view)>& wanted);
// Removes the file of that name from the folder open at dirFd: 0 or the error.
int RemoveInFolder(int dirFd, const std::string& name);

// What a name holds: nothing at all, a regular file (or a link that leads nowhere, a name a save
// would take), a folder, or anything else (a device, a FIFO, ...), links followed.
enum class EntryKind { None, Regular, Folder, Other };
EntryKind KindOfEntry(const std::string& path);

struct FileStart {
    std::vector<std::uint8_t> bytes; // the file's first bytes, at most the limit
    bool whole = false;              // the file holds no more than these
    int error = 0;                   // as OpenedFile's; set when nothing could be read
};

// The first `limit` bytes of a regular file, read without waiting and without reading on.
FileStart ReadFileStart(const std::string& path, std::size_t limit);

// Bytes to be found at an offset of the new file.
struct FilePatch {
    std::size_t offset;
    std::span<const std::uint8_t> bytes;
};

struct FileWriteResult {
    enum class Stage {
        Done,
        Make,  // nothing could be made or opened for writing; the file is as it was
        Write, // writing failed; the file is as it was, unless it had to be patched in place
    };
    Stage stage = Stage::Done;
    int error = 0;
    bool Ok() const { return stage == Stage::Done; }
};

// Writes the file at path: the patches over the old file's bytes (keepOld: its length and the
// bytes that no patch covers stay, gaps of a new file are zero) or alone (a file of just these).
//
// A complete copy is written beside the file, flushed, and renamed over it, so the file on disk
// is the old one or the new one; its mode, and where allowed its owner, stay. A symbolic link is
// followed where the kernel would follow it (kForeignLink where it would not): the link stays
// and its target is replaced. A file that may be written but could not
// be replaced (its folder takes no new file, or it cannot be read for the copy) is patched in
// place instead. Nothing new is left behind by a failure. A missing file is made with mode 0666
// less the umask. An existing file that the caller may not write is refused, as is what is not a
// regular file. After a save, copies that an earlier save of one of the program's files left in
// the folder when it was killed are removed (RemoveStaleTemporaries).
FileWriteResult WriteFileReplacing(const std::string& path, std::span<const FilePatch> patches,
                                   bool keepOld);

// The copy a save writes beside `name` is ".NAME.XXXXXXXX" (NAME at most 200 bytes of the name,
// X a letter or digit). The NAME of such an entry of a folder, or nothing for any other name.
std::optional<std::string_view> TemporaryNameOf(std::string_view entry);

// A temporary copy this old is one whose save was killed, not one being written.
inline constexpr std::time_t kStaleTemporaryAge = 24 * 60 * 60;

// Removes from the folder open at dirFd the temporary copies whose NAME `ours` accepts, that are
// regular files of the user's own and were last written more than kStaleTemporaryAge before
// `now`. Everything else in the folder stays.
void RemoveStaleTemporaries(int dirFd, const std::function<bool(std::string_view)>& ours,
                            std::time_t now);

// Writes a new file of just the patches (gaps zero) into the folder open at dirFd, under the
// first of nameFor(0), nameFor(1), ... nameFor(tries - 1) that nothing in the folder holds (a
// link that leads nowhere counts). Nothing is followed and nothing there is replaced: the
// complete file is written under a temporary name made new, then given its name only if that
// name is free. The name it got, or why it failed (EEXIST when every name was taken); a failure
// leaves nothing new behind.
struct NewFileResult {
    FileWriteResult result;
    std::string name;
};
NewFileResult WriteNewFileIn(int dirFd, const std::function<std::string(int)>& nameFor, int tries,
                             std::span<const FilePatch> patches);

} // namespace merlin
