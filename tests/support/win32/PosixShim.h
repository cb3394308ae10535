// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the shared test support (ScopedEnv.h, TempDir.h) takes from POSIX, on the Windows C
// runtime; the Windows tests include it first (CMake's -include).

#include <cstdlib>
#include <cstring>
#include <direct.h>
#include <io.h>

inline int setenv(const char* name, const char* value, int) {
    return _putenv_s(name, value);
}

inline int unsetenv(const char* name) {
    return _putenv_s(name, "");
}

// A new folder from a template ending in XXXXXX; a path from the root of the current drive (Z:
// under Wine: the Linux root).
inline char* mkdtemp(char* pattern) {
    const std::size_t size = std::strlen(pattern) + 1;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char* candidate = static_cast<char*>(std::malloc(size));
        std::memcpy(candidate, pattern, size);
        const bool named = _mktemp_s(candidate, size) == 0;
        const bool made = named && _mkdir(candidate) == 0;
        if (made)
            std::memcpy(pattern, candidate, size);
        std::free(candidate);
        if (made)
            return pattern;
    }
    return nullptr;
}
