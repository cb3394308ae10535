// SPDX-License-Identifier: GPL-3.0-or-later
// merlin-cli on Windows: arguments from the UTF-16 command line, UTF-8 on the console.

#include "CliPlatform.h"

#include "plan/win32/SystemText.h"

#include <windows.h>
// After windows.h, which it builds on.
#include <shellapi.h>

namespace merlin {

// Arguments come from GetCommandLineW and are converted to UTF-8 with win32::Narrow, so argv is
// used only if CommandLineToArgvW fails.
CProgramArguments::CProgramArguments(int argc, char** argv) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide) {
        for (int i = 0; i < count; ++i)
            m_arguments.push_back(win32::Narrow(wide[i]));
        // Frees the array that CommandLineToArgvW allocated, after every string has been copied
        // out of it.
        LocalFree(wide);
    } else {
        for (int i = 0; i < argc; ++i)
            m_arguments.emplace_back(argv[i]);
    }
    // Pointers are taken only after m_arguments is complete, because growing the vector could move
    // the strings' buffers.
    for (auto& argument : m_arguments)
        m_pointers.push_back(argument.data());
    // A trailing nullptr, as argv has.
    m_pointers.push_back(nullptr);
}

void PrepareTerminal() {
    // Console output is set to UTF-8 so the UTF-8 strings print as written.
    SetConsoleOutputCP(CP_UTF8);
}

// Index 0 gives "plan-COM1.mrl", so the Windows name differs from the Linux "COM1.mrl".
std::string EachReadFileName(int portIndex) {
    return "plan-COM" + std::to_string(portIndex + 1) + ".mrl";
}

std::string PlatformHelp() {
    // The escaped backslashes print as \\.\COM1 to \\.\COM256.
    return "Ports: index i is COM(i+1), \\\\.\\COM1 to \\\\.\\COM256.\n"
           "The configured port is kept in %APPDATA%\\merlin\\Merlin.CFG.\n"
           "Radio verbs exit with 0 only after UPLOAD COMPLETE, DOWNLOAD COMPLETE or "
           "Successful connection!! without an error,\non every port they were given; Ctrl+C "
           "ends a transfer, closes the port and exits with 130.\n"
           "Each successful read is also saved to %LOCALAPPDATA%\\merlin\\backups\n"
           "as YYYYMMDD-HHMMSS-COMn.mrl, and the radio's plan before each write as\n"
           "YYYYMMDD-HHMMSS-COMn-before-write.mrl; the newest 200 of all kinds are kept.";
}

} // namespace merlin
