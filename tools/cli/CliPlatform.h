// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What merlin-cli asks of the system it runs on (posix/, win32/): its arguments as UTF-8, the
// terminal's code page and the help's word on where ports and files are.

#include <string>
#include <vector>

namespace merlin {

// The program's arguments as UTF-8, as the parser takes them: on Windows from the system's UTF-16
// command line, so that file names outside the local code page arrive whole.
class CProgramArguments {
public:
    CProgramArguments(int argc, char** argv);
    int Count() const { return static_cast<int>(m_pointers.size()) - 1; }
    char** Values() { return m_pointers.data(); }

private:
    std::vector<std::string> m_arguments;
    std::vector<char*> m_pointers; // ends with a null pointer, as argv does
};

// Makes the terminal show the UTF-8 the program writes (Windows' console has a code page).
void PrepareTerminal();

// The file a read of several radios saves a radio's plan to, in the folder it was given:
// COMn.mrl on Linux; plan-COMn.mrl on Windows, where COMn with any extension names the port.
std::string EachReadFileName(int portIndex);

// The closing lines of --help: the port names, the configuration file and the backups here.
std::string PlatformHelp();

} // namespace merlin
