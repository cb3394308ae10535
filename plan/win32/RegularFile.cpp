// SPDX-License-Identifier: GPL-3.0-or-later
// Regular files on Windows: opened through UTF-16 paths without touching devices, replaced whole
// by a copy beside them that ReplaceFileW (or, for a new file, MoveFileExW with write-through)
// puts in their place; folders are read through a descriptor over the folder's handle.

#include "plan/RegularFile.h"

#include "plan/RegularFileParts.h"
#include "plan/UserFolders.h"
#include "plan/win32/SystemText.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace merlin {

using namespace detail;
using win32::LastErrno;
using win32::Narrow;
using win32::Wide;

namespace {

using Stage = FileWriteResult::Stage;

// Windows counts time from 1601 in 100 ns steps.
constexpr long long kUnixEpochIn100ns = 116444736000000000LL;

HANDLE HandleOf(int fd) {
    return reinterpret_cast<HANDLE>(_get_osfhandle(fd));
}

// A descriptor that owns the handle; the handle is closed when none can be had.
UniqueFd Adopt(HANDLE handle, int flags) {
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), flags | _O_BINARY);
    if (fd < 0)
        CloseHandle(handle);
    return UniqueFd(fd);
}

// The path from the root of its drive; the path itself when the system cannot tell.
std::wstring FullPath(const std::wstring& path) {
    const DWORD n = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (n == 0)
        return path;
    std::wstring full(n, L'\0');
    const DWORD got = GetFullPathNameW(path.c_str(), n, full.data(), nullptr);
    if (got == 0 || got >= n)
        return path;
    full.resize(got);
    return full;
}

// "\\.\COM3", "NUL", "CON" and their like name devices, whatever folder they seem to be in.
bool IsDevicePath(const std::wstring& path) {
    return FullPath(path).starts_with(L"\\\\.\\");
}

bool WriteAt(int fd, std::span<const std::uint8_t> data, std::size_t offset) {
    const HANDLE h = HandleOf(fd);
    std::size_t done = 0;
    while (done < data.size()) {
        OVERLAPPED at{};
        const unsigned long long position = offset + done;
        at.Offset = static_cast<DWORD>(position);
        at.OffsetHigh = static_cast<DWORD>(position >> 32);
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(data.size() - done, 1 << 20));
        DWORD put = 0;
        if (!WriteFile(h, data.data() + done, chunk, &put, &at) || put == 0) {
            errno = put == 0 && GetLastError() == ERROR_SUCCESS ? EIO : LastErrno();
            return false;
        }
        done += put;
    }
    return true;
}

// Some file systems cannot flush; that is no reason to fail a save.
int Flush(int fd) {
    if (FlushFileBuffers(HandleOf(fd)))
        return 0;
    return GetLastError() == ERROR_INVALID_FUNCTION ? 0 : LastErrno();
}

// "" for a name without folder, else the folder with its separator (or drive's colon).
std::string FolderOf(const std::string& path) {
    return path.substr(0, NameStart(path));
}

// The folder a descriptor from OpenFolder holds, as the system names it.
std::wstring FolderPathOf(int dirFd) {
    const HANDLE h = HandleOf(dirFd);
    const DWORD n = GetFinalPathNameByHandleW(h, nullptr, 0, FILE_NAME_NORMALIZED);
    if (n == 0)
        return {};
    std::wstring path(n, L'\0');
    const DWORD got = GetFinalPathNameByHandleW(h, path.data(), n, FILE_NAME_NORMALIZED);
    path.resize(got < n ? got : 0);
    if (!path.empty() && path.back() != L'\\')
        path += L'\\';
    return path;
}

// In 100 ns ticks since 1970.
long long TicksOf(const FILETIME& time) {
    return static_cast<long long>((static_cast<unsigned long long>(time.dwHighDateTime) << 32) |
                                  time.dwLowDateTime) -
           kUnixEpochIn100ns;
}

std::time_t TimeOf(const FILETIME& time) {
    return static_cast<std::time_t>(TicksOf(time) / 10000000LL);
}

// A new file at the path, for reading and writing, or why not (EEXIST when the name is taken).
UniqueFd CreateNew(const std::wstring& path, int& error) {
    const HANDLE h = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        error = LastErrno();
        return UniqueFd();
    }
    UniqueFd fd = Adopt(h, _O_RDWR);
    error = fd ? 0 : EMFILE;
    return fd;
}

// A complete new file beside the one it is for, under a temporary name: its UTF-16 path.
struct Temporary {
    UniqueFd fd;
    std::wstring path;
    int error = 0;
};
Temporary MakeTemporary(const std::wstring& folder, std::string_view name) {
    Temporary temp;
    for (int attempt = 0; attempt < 100 && !temp.fd; ++attempt) {
        const auto wide = Wide(TemporaryStem(name) + RandomSuffix());
        if (!wide) {
            temp.error = EINVAL;
            break;
        }
        temp.path = folder + *wide;
        temp.fd = CreateNew(temp.path, temp.error);
        if (!temp.fd && temp.error != EEXIST)
            break;
    }
    return temp;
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

// Writes the image (and, keeping the old file, the old bytes after it), flushes and closes.
int FillTemporary(UniqueFd& temp, std::span<const FilePatch> patches, int oldFd, bool keepOld) {
    std::vector<std::uint8_t> image;
    if (int e = BuildStart(patches, keepOld ? oldFd : -1, image))
        return e;
    if (!WriteAt(temp.get(), image, 0))
        return errno;
    if (keepOld && oldFd >= 0)
        if (int e = CopyRest(oldFd, temp.get(), image.size()))
            return e;
    if (int e = Flush(temp.get()))
        return e;
    return temp.Close();
}

struct CopyOutcome {
    FileWriteResult result;
    bool folderRefused = false; // no new file could take the old one's place
};

// The complete new file under a temporary name beside the target, then put in its place. The
// old file's descriptor is closed before the replacement, which it would stand in the way of.
CopyOutcome ReplaceWithCopy(const std::string& target, const std::wstring& wideTarget,
                            UniqueFd& old, std::span<const FilePatch> patches, bool keepOld) {
    const std::string folder = FolderOf(target);
    const auto wideFolder = Wide(folder);
    Temporary temp = MakeTemporary(wideFolder.value_or(L""), target.substr(folder.size()));
    if (!temp.fd)
        return {{Stage::Make, temp.error}, true};
    auto fail = [&](Stage stage, int error, bool folderRefused = false) {
        temp.fd = UniqueFd();
        DeleteFileW(temp.path.c_str());
        return CopyOutcome{{stage, error}, folderRefused};
    };
    const bool exists = static_cast<bool>(old);
    if (int e = FillTemporary(temp.fd, patches, old.get(), keepOld))
        return fail(Stage::Write, e);
    old = UniqueFd();
    if (!exists) {
        if (!MoveFileExW(temp.path.c_str(), wideTarget.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return fail(Stage::Make, LastErrno());
        return {};
    }
    // The old file's attributes, permissions and creation time go to the new one. Full paths:
    // Wine's ReplaceFileW takes no others.
    if (ReplaceFileW(FullPath(wideTarget).c_str(), FullPath(temp.path).c_str(), nullptr,
                     REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr))
        return {};
    const DWORD code = GetLastError();
    if (code == ERROR_UNABLE_TO_MOVE_REPLACEMENT) {
        // The old file is gone and the new one still has its temporary name.
        if (MoveFileExW(temp.path.c_str(), wideTarget.c_str(), MOVEFILE_WRITE_THROUGH))
            return {};
        return {{Stage::Write, LastErrno()}};
    }
    const bool refused = code == ERROR_ACCESS_DENIED || code == ERROR_SHARING_VIOLATION ||
                         code == ERROR_UNABLE_TO_REMOVE_REPLACED;
    return fail(refused ? Stage::Make : Stage::Write, win32::ErrnoOf(code), refused);
}

FileWriteResult PatchInPlace(UniqueFd fd, std::span<const FilePatch> patches, bool keepOld) {
    if (!keepOld && _chsize_s(fd.get(), 0) != 0)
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

FileWriteResult ReplaceFile(const std::string& target, std::span<const FilePatch> patches,
                            bool keepOld) {
    const auto wide = Wide(target);
    if (!wide)
        return {Stage::Make, EINVAL};
    if (IsDevicePath(*wide))
        return {Stage::Make, kNotRegularFile};
    const DWORD attributes = GetFileAttributesW(wide->c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (!exists && GetLastError() != ERROR_FILE_NOT_FOUND)
        return {Stage::Make, LastErrno()};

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
    }

    if (!(exists && keepOld && !readable)) {
        CopyOutcome copy = ReplaceWithCopy(target, *wide, old, patches, keepOld);
        if (copy.result.Ok() || !exists || !copy.folderRefused)
            return copy.result;
        if (!old) {
            OpenedFile again = OpenRegularFile(target, O_RDWR);
            if (!again.fd)
                return copy.result;
            old = std::move(again.fd);
        }
    }
    return PatchInPlace(std::move(old), patches, keepOld);
}

// The texts of the errno values the Windows parts give, as the Linux build words them.
const char* ErrnoText(int error) {
    switch (error) {
    case ENOENT:
        return "No such file or directory";
    case EACCES:
        return "Permission denied";
    case EBUSY:
        return "Device or resource busy";
    case EEXIST:
        return "File exists";
    case ENOSPC:
        return "No space left on device";
    case EROFS:
        return "Read-only file system";
    case ENOMEM:
        return "Cannot allocate memory";
    case ENOTDIR:
        return "Not a directory";
    case EISDIR:
        return "Is a directory";
    case ENOTEMPTY:
        return "Directory not empty";
    case EXDEV:
        return "Invalid cross-device link";
    case EINVAL:
        return "Invalid argument";
    case ENAMETOOLONG:
        return "File name too long";
    case EMFILE:
        return "Too many open files";
    case EBADF:
        return "Bad file descriptor";
    case EIO:
        return "Input/output error";
    case ENODEV:
        return "No such device";
    default:
        return nullptr;
    }
}

} // namespace

std::string ErrorText(int error) {
    if (error == kNotRegularFile)
        return "not a regular file";
    if (error == kForeignLink)
        return "a link another user made in a shared folder";
    if (error == 0)
        return {};
    if (error <= win32::kSystemError)
        return win32::SystemErrorText(error);
    if (const char* text = ErrnoText(error))
        return text;
    char buffer[128] = {};
    if (strerror_s(buffer, sizeof buffer, error) != 0)
        return "Unknown error";
    return buffer;
}

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
    if (this != &other) {
        if (m_fd >= 0)
            _close(m_fd);
        m_fd = other.release();
    }
    return *this;
}

UniqueFd::~UniqueFd() {
    if (m_fd >= 0)
        _close(m_fd);
}

int UniqueFd::Close() {
    if (m_fd < 0)
        return 0;
    return _close(release()) != 0 ? errno : 0;
}

OpenedFile OpenRegularFile(const std::string& path, int flags) {
    const auto wide = Wide(path);
    if (!wide)
        return {UniqueFd(), EINVAL};
    // Looked at before it is opened: opening a serial port changes its modem lines, and the
    // console's names open the console.
    if (IsDevicePath(*wide))
        return {UniqueFd(), kNotRegularFile};
    const DWORD attributes = GetFileAttributesW(wide->c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return {UniqueFd(), LastErrno()};
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return {UniqueFd(), EISDIR};
    if (attributes & FILE_ATTRIBUTE_DEVICE)
        return {UniqueFd(), kNotRegularFile};
    const int mode = flags & (O_RDONLY | O_WRONLY | O_RDWR);
    const DWORD access = mode == O_RDWR     ? GENERIC_READ | GENERIC_WRITE
                         : mode == O_WRONLY ? GENERIC_WRITE
                                            : GENERIC_READ;
    const HANDLE h =
        CreateFileW(wide->c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return {UniqueFd(), LastErrno()};
    // Checked again, in case something else took the name in between.
    BY_HANDLE_FILE_INFORMATION info{};
    if (GetFileType(h) != FILE_TYPE_DISK || !GetFileInformationByHandle(h, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        const bool folder = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        CloseHandle(h);
        return {UniqueFd(), folder ? EISDIR : kNotRegularFile};
    }
    UniqueFd fd = Adopt(h, mode == O_RDONLY ? _O_RDONLY : mode);
    if (!fd)
        return {UniqueFd(), EMFILE};
    return {std::move(fd), 0};
}

ssize_t ReadAt(int fd, std::uint8_t* data, std::size_t n, off_t offset) {
    const HANDLE h = HandleOf(fd);
    std::size_t done = 0;
    while (done < n) {
        OVERLAPPED at{};
        const unsigned long long position = static_cast<unsigned long long>(offset) + done;
        at.Offset = static_cast<DWORD>(position);
        at.OffsetHigh = static_cast<DWORD>(position >> 32);
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(n - done, 1 << 20));
        DWORD got = 0;
        if (!ReadFile(h, data + done, chunk, &got, &at)) {
            if (GetLastError() == ERROR_HANDLE_EOF)
                break;
            errno = LastErrno();
            return -1;
        }
        if (got == 0)
            break;
        done += got;
    }
    return static_cast<ssize_t>(done);
}

FileWriteResult WriteFileReplacing(const std::string& path, std::span<const FilePatch> patches,
                                   bool keepOld) {
    if (path.empty())
        return {Stage::Make, ENOENT};
    const FileWriteResult result = ReplaceFile(path, patches, keepOld);
    if (result.Ok())
        RemoveLeftoversBeside(path);
    return result;
}

OpenedFile OpenFolder(const std::string& path) {
    const auto wide = Wide(path);
    if (!wide)
        return {UniqueFd(), EINVAL};
    const HANDLE h = CreateFileW(wide->c_str(), FILE_LIST_DIRECTORY,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return {UniqueFd(), LastErrno()};
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(h, &info) ||
        !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        CloseHandle(h);
        return {UniqueFd(), ENOTDIR};
    }
    UniqueFd fd = Adopt(h, _O_RDONLY);
    if (!fd)
        return {UniqueFd(), EMFILE};
    return {std::move(fd), 0};
}

std::vector<FolderEntry> ListFolder(int dirFd,
                                    const std::function<bool(std::string_view)>& wanted) {
    std::vector<FolderEntry> entries;
    const std::wstring folder = FolderPathOf(dirFd);
    if (folder.empty())
        return entries;
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileExW((folder + L"*").c_str(), FindExInfoBasic, &found,
                                           FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE)
        return entries;
    do {
        const std::string name = Narrow(found.cFileName);
        if (name == "." || name == ".." || !wanted(name))
            continue;
        const DWORD notRegular =
            FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE;
        entries.push_back({name, (found.dwFileAttributes & notRegular) == 0, true,
                           TimeOf(found.ftLastWriteTime), TicksOf(found.ftLastWriteTime) * 100});
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return entries;
}

int RemoveInFolder(int dirFd, const std::string& name) {
    const auto wide = Wide(name);
    if (!wide)
        return EINVAL;
    return DeleteFileW((FolderPathOf(dirFd) + *wide).c_str()) ? 0 : LastErrno();
}

EntryKind KindOfEntry(const std::string& path) {
    const auto wide = Wide(path);
    if (!wide)
        return EntryKind::None;
    if (IsDevicePath(*wide))
        return EntryKind::Other;
    const DWORD attributes = GetFileAttributesW(wide->c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return EntryKind::None;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return EntryKind::Folder;
    if (attributes & FILE_ATTRIBUTE_DEVICE)
        return EntryKind::Other;
    return EntryKind::Regular;
}

NewFileResult WriteNewFileIn(int dirFd, const std::function<std::string(int)>& nameFor, int tries,
                             std::span<const FilePatch> patches) {
    const std::wstring folder = FolderPathOf(dirFd);
    if (folder.empty())
        return {{Stage::Make, LastErrno()}, {}};
    Temporary temp = MakeTemporary(folder, nameFor(0));
    if (!temp.fd)
        return {{Stage::Make, temp.error}, {}};
    auto fail = [&](Stage stage, int error) {
        temp.fd = UniqueFd();
        DeleteFileW(temp.path.c_str());
        return NewFileResult{{stage, error}, {}};
    };
    if (int e = FillTemporary(temp.fd, patches, -1, false))
        return fail(Stage::Write, e);
    for (int k = 0; k < tries; ++k) {
        const std::string name = nameFor(k);
        const auto wide = Wide(name);
        if (!wide)
            return fail(Stage::Make, EINVAL);
        // Without MOVEFILE_REPLACE_EXISTING nothing that holds the name is replaced.
        if (MoveFileExW(temp.path.c_str(), (folder + *wide).c_str(), MOVEFILE_WRITE_THROUGH))
            return {{}, name};
        const DWORD code = GetLastError();
        if (code == ERROR_ALREADY_EXISTS || code == ERROR_FILE_EXISTS)
            continue;
        return fail(Stage::Make, win32::ErrnoOf(code));
    }
    return fail(Stage::Make, EEXIST);
}

} // namespace merlin
