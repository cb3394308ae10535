// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Command identifiers of the menu, the toolbar and the accelerators, and the prompts and
// tooltips the main window shows for them. The edit commands are the grid's (grid/GridDefs.h).

#include "grid/GridDefs.h"

#include <string_view>

namespace merlin {

// Each value must stay distinct from the others and from the grid's edit commands, because
// CommandStringOf uses them all as case labels in one switch and a repeated value would not
// compile. The list is not in numeric order: ID_FILE_COMPARE sits between 32820 and 32805, so a
// new identifier has to be checked against every value, not just the last one.
enum CommandId : int {
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_SAVE = 57603,
    ID_FILE_PRINT = 57607,
    ID_EDIT_UNDO = 57643,
    ID_EDIT_REDO = 57644,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    ID_NEXT_PANE = 57680,
    ID_PREV_PANE = 57681,
    ID_PROGRAM_READ = 32771,
    ID_PROGRAM_WRITE = 32772,
    ID_PROGRAM_UNUSED = 32773, // nothing sends it
    ID_TOOLBAR_WRITE = 32775,
    ID_TOOLBAR_READ = 32776,
    ID_TOOLBAR_EXIT = 32779,
    ID_PORT_AUTO_SEARCH = 32784,
    ID_PORT_AUTO_STOP = 32785,
    ID_PORT_CHOOSE = 32790,
    ID_FILE_OPEN_BACKUP = 32801,
    ID_FILE_IMPORT_CSV = 32802,
    ID_FILE_EXPORT_CSV = 32803,
    ID_PROGRAM_VERIFY = 32804,
    ID_FILE_EXPORT_PDF = 32820,
    ID_FILE_COMPARE = 32830,
    ID_PROGRAM_BACKUP_FIRST = 32805,
    ID_PROGRAM_RESTORE = 32806,
    ID_PROGRAM_SEVERAL = 32810,
};

// A command's string: the status-bar prompt and, after a newline, the tooltip. The program's
// own commands have no tooltip part.
struct CommandString {
    // The status bar shows prompt. tooltip is an empty view for every command that has no tooltip
    // of its own.
    std::string_view prompt;
    std::string_view tooltip;
};

// Being constexpr, this can run at compile time. ID_PROGRAM_UNUSED, ID_NEXT_PANE, ID_PREV_PANE and
// any unknown id fall through to default, which returns two empty views, so the caller gets no
// prompt and no tooltip for them.
constexpr CommandString CommandStringOf(int id) {
    switch (id) {
    case ID_FILE_NEW:
        return {"Create a new document", "New"};
    case ID_FILE_OPEN:
        return {"Open an existing document", "Open"};
    case ID_FILE_SAVE:
        return {"Save the active document", "Save"};
    case ID_FILE_PRINT:
        return {"Print the active document", "Print"};
    case ID_APP_ABOUT:
        return {"Display program information, version number and copyright", "About"};
    case ID_APP_EXIT:
        return {"Quit the application; prompts to save documents", "Exit"};
    case ID_EDIT_UNDO:
        // The braces give an empty tooltip, so for this command the main window shows only the
        // prompt.
        return {"Undo the last change to the plan", {}};
    case ID_EDIT_REDO:
        return {"Make the change last undone again", {}};
    case ID_EDIT_CUT:
        return {"Copy the selected cells to the clipboard and clear them", {}};
    case ID_EDIT_COPY:
        return {"Copy the selected cells to the clipboard", {}};
    case ID_EDIT_PASTE:
        return {"Paste the clipboard's cells into the table", {}};
    case ID_EDIT_CLEAR:
        return {"Clear the selected cells", {}};
    case ID_EDIT_SELECT_ALL:
        return {"Select every cell of the table", {}};
    case ID_PROGRAM_READ:
        return {"Upload the active data", {}};
    // The menu and toolbar variants of read and write share one prompt. Only the toolbar
    // identifiers carry a tooltip: ID_PROGRAM_READ gets none, and ID_TOOLBAR_READ gets "Read the
    // radio's channels into the table".
    case ID_TOOLBAR_READ:
        return {"Upload the active data", "Read the radio's channels into the table"};
    case ID_PROGRAM_WRITE:
        return {"Download the active data", {}};
    case ID_TOOLBAR_WRITE:
        return {"Download the active data", "Write the table's channels to the radio"};
    case ID_TOOLBAR_EXIT:
        // These English strings are looked up word for word in the "MainWindow" entries of
        // app/CoreTexts.cpp. If a text here is changed, the same change must be made there, or the
        // text will show untranslated.
        return {"Close the active program Exit", {}};
    case ID_PORT_AUTO_SEARCH:
        return {"ComPort to search for.", {}};
    case ID_PORT_AUTO_STOP:
        return {"ComPort to stop for.", {}};
    case ID_PORT_CHOOSE:
        return {"Choose the port the radio is on from the list of ports.", {}};
    case ID_FILE_OPEN_BACKUP:
        return {"Open a copy of a plan read from the radio", {}};
    case ID_FILE_IMPORT_CSV:
        return {"Import a channel list from a CSV file", {}};
    case ID_FILE_EXPORT_CSV:
        return {"Export the channel table to a CSV file", {}};
    case ID_FILE_COMPARE:
        return {"Compare the table with a data file", {}};
    case ID_PROGRAM_VERIFY:
        return {"Compare the radio with the active data", {}};
    case ID_FILE_EXPORT_PDF:
        return {"Write the channel sheet to a PDF file", {}};
    case ID_PROGRAM_BACKUP_FIRST:
        return {"Read the radio and keep a backup of it before every write", {}};
    case ID_PROGRAM_RESTORE:
        return {"Write a backup of this port's radio back to it", {}};
    case ID_PROGRAM_SEVERAL:
        return {"Write the active data to several radios, or to radio after radio", {}};
    default:
        return {};
    }
}

// Also listed among the "MainWindow" texts in app/CoreTexts.cpp, so it has to match that entry
// exactly.
inline constexpr std::string_view kIdleMessage = "Ready";
inline constexpr std::string_view kRecentFilesPrompt = "Open a plan opened or saved lately";

} // namespace merlin
