// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/win32/SystemText.h"

#include <cerrno>
#include <windows.h>

namespace merlin::win32 {

// Sizes first with a null buffer, then converts into a string of exactly that many units. With
// MB_ERR_INVALID_CHARS, any invalid UTF-8 makes the sizing call return 0, which gives nullopt.
// Empty input is answered early because the API fails on a zero length.
std::optional<std::wstring> Wide(std::string_view utf8) {
    if (utf8.empty())
        return std::wstring();
    // Passing an explicit length means the input needs no terminator and the result holds none.
    const int size = static_cast<int>(utf8.size());
    const int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0);
    if (n <= 0)
        return std::nullopt;
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, wide.data(), n);
    return wide;
}

// Flags 0 do not reject bad input, so failure is rare; when it does happen the result is empty,
// the same as for empty input.
std::string Narrow(std::wstring_view utf16) {
    if (utf16.empty())
        return {};
    const int size = static_cast<int>(utf16.size());
    const int n = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr);
    if (n <= 0)
        return {};
    std::string text(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, text.data(), n, nullptr, nullptr);
    return text;
}

std::optional<std::string> EnvironmentValue(const wchar_t* name) {
    // With no buffer the call returns the size needed including the terminator, or 0 when the
    // variable is unset; an empty value gives 1, so n <= 1 covers both.
    const DWORD n = GetEnvironmentVariableW(name, nullptr, 0);
    if (n <= 1)
        return std::nullopt;
    std::wstring value(n, L'\0');
    const DWORD got = GetEnvironmentVariableW(name, value.data(), n);
    // On success the call returns the length without the terminator, which is below n; got >= n
    // means the value grew between the two calls.
    if (got == 0 || got >= n)
        return std::nullopt;
    value.resize(got);
    return Narrow(value);
}

int ErrnoOf(unsigned long code) {
    switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_NETWORK_ACCESS_DENIED:
        return EACCES;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_BUSY:
        return EBUSY;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return ENOMEM;
    case ERROR_DIRECTORY:
        return ENOTDIR;
    case ERROR_DIR_NOT_EMPTY:
        return ENOTEMPTY;
    case ERROR_NOT_SAME_DEVICE:
        return EXDEV;
    case ERROR_INVALID_NAME:
    case ERROR_INVALID_PARAMETER:
        return EINVAL;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    case ERROR_TOO_MANY_OPEN_FILES:
        return EMFILE;
    case ERROR_INVALID_HANDLE:
        return EBADF;
    case ERROR_GEN_FAILURE:
    case ERROR_IO_DEVICE:
    case ERROR_BAD_COMMAND:
    case ERROR_CRC:
        return EIO;
    case ERROR_DEV_NOT_EXIST:
    case ERROR_DEVICE_NOT_CONNECTED:
    case ERROR_BAD_UNIT:
    case ERROR_NOT_READY:
        return ENODEV;
    default:
        // Unmapped codes keep their low 16 bits below kSystemError: code 1392 gives -1000 - 1392 =
        // -2392, which SystemErrorText turns back into 1392.
        return kSystemError - static_cast<int>(code & 0xFFFF);
    }
}

// Must run right after the failing call, before another call replaces the thread's last error.
int LastErrno() {
    return ErrnoOf(GetLastError());
}

std::string SystemErrorText(int error) {
    const DWORD code = static_cast<DWORD>(kSystemError - error);
    wchar_t* text = nullptr;
    // ALLOCATE_BUFFER has the system allocate the text and store its pointer through &text, hence
    // the cast; it is released with LocalFree. IGNORE_INSERTS leaves placeholders in the message
    // unexpanded.
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                       FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string message = n > 0 && text ? Narrow(std::wstring_view(text, n)) : std::string();
    if (text)
        LocalFree(text);
    // Trims the trailing line break, spaces and full stop that system messages end with.
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' ||
                                message.back() == ' ' || message.back() == '.'))
        message.pop_back();
    // Unknown codes still get a readable line, for example system error 1392.
    if (message.empty())
        message = "system error " + std::to_string(code);
    return message;
}

} // namespace merlin::win32
