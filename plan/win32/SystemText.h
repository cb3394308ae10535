// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the Windows parts of the core share: text between the core's UTF-8 and the system's
// UTF-16, and the system's error codes as the errno values the rest of the core knows.

#include <optional>
#include <string>
#include <string_view>

namespace merlin::win32 {

// The UTF-16 form of UTF-8 text; nothing when the text is not UTF-8.
std::optional<std::wstring> Wide(std::string_view utf8);
// The UTF-8 form of UTF-16 text (an unpaired surrogate becomes U+FFFD).
std::string Narrow(std::wstring_view utf16);

// An environment variable's value as UTF-8; nothing when it is unset or empty.
std::optional<std::string> EnvironmentValue(const wchar_t* name);

// A system error code (GetLastError) as an errno value where one means the same, else as
// kSystemError - code, which ErrorText turns into the system's own text.
inline constexpr int kSystemError = -1000;
int ErrnoOf(unsigned long code);
int LastErrno();

// The text of an error ErrnoOf gave for a code it kept: the system's message.
std::string SystemErrorText(int error);

} // namespace merlin::win32
