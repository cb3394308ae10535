// SPDX-License-Identifier: GPL-3.0-or-later
// merlin-cli on Linux: arguments are the bytes the shell passed.

#include "CliPlatform.h"

namespace merlin {

// The shell's argv pointers are kept unchanged, followed by a nullptr, as argv itself ends.
CProgramArguments::CProgramArguments(int argc, char** argv) {
    for (int i = 0; i < argc; ++i)
        m_pointers.push_back(argv[i]);
    m_pointers.push_back(nullptr);
}

// Linux needs no terminal setup; this exists only to match the Windows version.
void PrepareTerminal() {}

// Index 0 gives "COM1.mrl" and index 4 gives "COM5.mrl", inside the folder read gets for several
// ports.
std::string EachReadFileName(int portIndex) {
    return "COM" + std::to_string(portIndex + 1) + ".mrl";
}

// This footer goes under the help text and describes how port indexes map to devices and where
// files are kept on Linux.
std::string PlatformHelp() {
    return "Ports: index i is COM(i+1). MERLIN_SERIAL_PORTS, a colon-separated list of device "
           "paths, names them;\notherwise 0-31 are /dev/ttyUSB0-31, 32-63 /dev/ttyACM0-31, "
           "64-255 /dev/ttyS0-191.\nThe configured port is kept in "
           "$XDG_CONFIG_HOME/merlin/Merlin.CFG (default ~/.config/merlin/Merlin.CFG).\n"
           "Radio verbs exit with 0 only after UPLOAD COMPLETE, DOWNLOAD COMPLETE or "
           "Successful connection!! without an error,\non every port they were given.\n"
           "Each successful read is also saved to $XDG_DATA_HOME/merlin/backups (default "
           "~/.local/share/merlin/backups)\nas YYYYMMDD-HHMMSS-COMn.mrl, and the radio's plan "
           "before each write as\nYYYYMMDD-HHMMSS-COMn-before-write.mrl; the newest 200 of "
           "all kinds are kept.\nwrite --watch appends to "
           "$XDG_DATA_HOME/merlin/programming-log.csv.";
}

} // namespace merlin
