// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the core (plan/, link/) and the form's own constants hand the window, for lupdate and
// for the patterns of UiText::Message. A text the core builds with a name or a number in it is
// listed with %1, %2 in their places; each must match the core's English exactly.

#include "app/Translation.h"

#include <QtGlobal>

namespace merlin::UiText {

namespace {
// QT_TRANSLATE_NOOP leaves each literal unchanged and only marks it for lupdate under the
// "Messages" context. A translation is found only if the core's English matches character for
// character, so spellings here must not be changed on their own. Singular and plural forms, such
// as "%1 channel" and "%1 channels", are separate entries because the core picks the form itself.
// The joins at the end let the parts of a longer text be translated one by one.
const char* const kCoreTexts[] = {
    // The link: transfers, the port search, the port pane.
    QT_TRANSLATE_NOOP("Messages", "Can't Open COM Port!"),
    QT_TRANSLATE_NOOP("Messages", "Set did not end. Do you progress continuation?"),
    QT_TRANSLATE_NOOP("Messages", "UPLOAD COMPLETE"),
    QT_TRANSLATE_NOOP("Messages", "DOWNLOAD COMPLETE"),
    QT_TRANSLATE_NOOP("Messages", "Frequency is out of range or Not setp 5.0Khz"),
    QT_TRANSLATE_NOOP("Messages", "Please Again !!"),
    QT_TRANSLATE_NOOP("Messages", "Falcon RADIO ERROR !!"),
    QT_TRANSLATE_NOOP("Messages", "Download CheckSum Value Error"),
    QT_TRANSLATE_NOOP("Messages", "Timeout control thread create fail"),
    QT_TRANSLATE_NOOP("Messages", "Timeout Occur, Check Power State"),
    QT_TRANSLATE_NOOP("Messages", "Successful connection!!"),
    QT_TRANSLATE_NOOP("Messages", "Connection Failure!!"),
    QT_TRANSLATE_NOOP("Messages", "Stop connecting!!"),
    QT_TRANSLATE_NOOP("Messages", "m_QueueRead FULL!"),
    QT_TRANSLATE_NOOP("Messages", "Error while creating ThreadWatchComm, %1"),
    QT_TRANSLATE_NOOP("Messages", "                   ComPort:%1"),
    QT_TRANSLATE_NOOP("Messages", "CHECKING : COM%1 , 'AUTO STOP' Please Any Key "),
    // Ports and their problems.
    QT_TRANSLATE_NOOP("Messages", "no such port"),
    QT_TRANSLATE_NOOP("Messages", "opens"),
    QT_TRANSLATE_NOOP("Messages", "missing"),
    QT_TRANSLATE_NOOP("Messages", "cannot open: %1"),
    QT_TRANSLATE_NOOP("Messages", "in use by another program"),
    QT_TRANSLATE_NOOP("Messages", "in use by another program: %1, process %2"),
    QT_TRANSLATE_NOOP("Messages",
                      "left in exclusive use by a program that ended without closing it; unplug "
                      "the adapter, or restart the program at its other end"),
    QT_TRANSLATE_NOOP("Messages",
                      "%1 (is the user in the 'dialout' group? Log in again after adding it)"),
    QT_TRANSLATE_NOOP("Messages", "the port could not be saved (%1)"),
    QT_TRANSLATE_NOOP("Messages", "%1: the port could not be saved (%2)"),
    QT_TRANSLATE_NOOP("Messages", "USB adapter"),
    QT_TRANSLATE_NOOP("Messages", "serial %1"),
    QT_TRANSLATE_NOOP("Messages", "%1, serial %2"),
    // The form's help and messages (app/KSViewTexts.h).
    QT_TRANSLATE_NOOP("Messages", "FREQUENCY RANGE : 26.3000 MHz ~ 30.0000 MHz"),
    QT_TRANSLATE_NOOP("Messages", "TOTAL FREQUENCY RANGE : 26.3000 MHz ~ 30.0000 MHz"),
    QT_TRANSLATE_NOOP("Messages", "DECODE RANGE : 38 CTCSS"),
    QT_TRANSLATE_NOOP("Messages", "ENCODE RANGE : 38 CTCSS"),
    QT_TRANSLATE_NOOP("Messages", "SCAN MEMORY ON/OFF SELECT"),
    QT_TRANSLATE_NOOP("Messages", "Frequency is out of range or Not step 5.0Khz"),
    QT_TRANSLATE_NOOP("Messages",
                      "The channel plan has been changed.\nDo you want to save the changes?"),
    QT_TRANSLATE_NOOP("Messages", "The radio agrees with the table."),
    QT_TRANSLATE_NOOP("Messages", "The radio differs from the table:"),
    QT_TRANSLATE_NOOP("Messages", "The table was not exported:"),
    QT_TRANSLATE_NOOP("Messages", "Backup saved as %1"),
    QT_TRANSLATE_NOOP("Messages", "No backup folder: %1"),
    QT_TRANSLATE_NOOP("Messages", "Failed to open document."),
    QT_TRANSLATE_NOOP("Messages", "Please enter an integer between 0 and %1."),
    // Data files.
    QT_TRANSLATE_NOOP("Messages", "Can't read file."),
    QT_TRANSLATE_NOOP("Messages", "Can't read file. (%1)"),
    QT_TRANSLATE_NOOP("Messages", "\"%1\" bad file!."),
    QT_TRANSLATE_NOOP("Messages", "An error occurred while reading \"%1\": %2."),
    QT_TRANSLATE_NOOP("Messages", "Can't make file."),
    QT_TRANSLATE_NOOP("Messages", "Can't make file. (%1)"),
    QT_TRANSLATE_NOOP("Messages", "An error occurred while writing \"%1\": %2."),
    // Backups and folders.
    QT_TRANSLATE_NOOP("Messages", "Backup not saved: %1"),
    QT_TRANSLATE_NOOP("Messages", "there is no home folder to keep it in"),
    QT_TRANSLATE_NOOP("Messages", "the time of the read has no date"),
    QT_TRANSLATE_NOOP("Messages", "%1 belongs to another user"),
    QT_TRANSLATE_NOOP("Messages", "%1 is writable by other users"),
    QT_TRANSLATE_NOOP("Messages", "%1 is not a folder"),
    QT_TRANSLATE_NOOP("Messages", "%1 does not exist"),
    QT_TRANSLATE_NOOP("Messages", "not a regular file"),
    QT_TRANSLATE_NOOP("Messages", "a link another user made in a shared folder"),
    // CSV lists; the CSV column names stay as they are.
    QT_TRANSLATE_NOOP("Messages", "\"%1\" was not imported:"),
    QT_TRANSLATE_NOOP("Messages", "too large for a channel list"),
    QT_TRANSLATE_NOOP("Messages", "line %1: %2"),
    QT_TRANSLATE_NOOP("Messages", "no header line: the file holds no list"),
    QT_TRANSLATE_NOOP("Messages", "a quoted field is not closed"),
    QT_TRANSLATE_NOOP("Messages", "the header names %1 twice"),
    QT_TRANSLATE_NOOP("Messages", "the header has no %1 column"),
    QT_TRANSLATE_NOOP("Messages", "(more problems not listed)"),
    QT_TRANSLATE_NOOP("Messages", "Location %1 is not 0 to 9"),
    QT_TRANSLATE_NOOP("Messages", "Location %1 is also on line %2"),
    QT_TRANSLATE_NOOP("Messages", "Frequency %1 is not a frequency in MHz"),
    QT_TRANSLATE_NOOP("Messages", "Frequency %1 is outside the band, 26.3 to 30.0 MHz"),
    QT_TRANSLATE_NOOP("Messages", "Frequency %1 is not on the 5 kHz raster"),
    QT_TRANSLATE_NOOP("Messages", "%1 is outside the band, 26.3 to 30.0 MHz"),
    QT_TRANSLATE_NOOP("Messages", "%1 is not on the 5 kHz raster"),
    QT_TRANSLATE_NOOP("Messages", "%1 is not one of the radio's 38 tones"),
    QT_TRANSLATE_NOOP("Messages", "CrossMode %1: the radio has no DTCS"),
    QT_TRANSLATE_NOOP("Messages", "CrossMode %1 is no cross mode"),
    QT_TRANSLATE_NOOP("Messages", "Tone %1: the radio has no DTCS"),
    QT_TRANSLATE_NOOP("Messages", "Tone %1 is no tone mode"),
    QT_TRANSLATE_NOOP("Messages", "Skip %1 is neither empty nor S"),
    QT_TRANSLATE_NOOP("Messages", "Duplex %1: the radio sends on the frequency it receives"),
    // Cells, as paste, export and verify name them ("P3 FREQUENCY").
    QT_TRANSLATE_NOOP("Messages", "FREQUENCY"),
    QT_TRANSLATE_NOOP("Messages", "DECODE"),
    QT_TRANSLATE_NOOP("Messages", "ENCODE"),
    QT_TRANSLATE_NOOP("Messages", "SCAN"),
    QT_TRANSLATE_NOOP("Messages", "%1 FREQUENCY"),
    QT_TRANSLATE_NOOP("Messages", "%1 DECODE"),
    QT_TRANSLATE_NOOP("Messages", "%1 ENCODE"),
    QT_TRANSLATE_NOOP("Messages", "%1 SCAN"),
    QT_TRANSLATE_NOOP("Messages", "%1 FREQUENCY %2"),
    QT_TRANSLATE_NOOP("Messages", "%1 DECODE %2"),
    QT_TRANSLATE_NOOP("Messages", "%1 ENCODE %2"),
    QT_TRANSLATE_NOOP("Messages", "%1 SCAN %2"),
    QT_TRANSLATE_NOOP("Messages", "PKEY %1"),
    QT_TRANSLATE_NOOP("Messages", "MODEL %1"),
    QT_TRANSLATE_NOOP("Messages", "%1 (radio) %2 (table)"),
    QT_TRANSLATE_NOOP("Messages", "empty"),
    QT_TRANSLATE_NOOP("Messages", "unknown"),
    QT_TRANSLATE_NOOP("Messages", "none"),
    // Paste.
    QT_TRANSLATE_NOOP(
        "Messages",
        "Can't paste into %1: not a list entry, or frequency out of range or Not step 5.0Khz"),
    QT_TRANSLATE_NOOP("Messages", "%1 did not fit in the table and was not pasted"),
    QT_TRANSLATE_NOOP("Messages", "%1 did not fit in the table and were not pasted"),
    QT_TRANSLATE_NOOP("Messages", "1 row below %1"),
    QT_TRANSLATE_NOOP("Messages", "%1 rows below %2"),
    QT_TRANSLATE_NOOP("Messages", "1 column past %1"),
    QT_TRANSLATE_NOOP("Messages", "%1 columns past %2"),
    // What a broken write left in the radio (the channels are named as the table names them).
    QT_TRANSLATE_NOOP("Messages", "Nothing was confirmed; the radio should be unchanged."),
    QT_TRANSLATE_NOOP("Messages",
                      "%1 were confirmed, the end of the write was not: the radio may not keep "
                      "them. Write again, or restore its backup."),
    QT_TRANSLATE_NOOP("Messages",
                      "%1 was confirmed, %2 were not: the radio may hold parts of two plans. "
                      "Write again, or restore its backup."),
    QT_TRANSLATE_NOOP("Messages",
                      "%1 were confirmed, %2 was not: the radio may hold parts of two plans. "
                      "Write again, or restore its backup."),
    QT_TRANSLATE_NOOP("Messages",
                      "%1 were confirmed, %2 were not: the radio may hold parts of two plans. "
                      "Write again, or restore its backup."),
    // Several radios: each one's result.
    QT_TRANSLATE_NOOP("Messages", "written"),
    QT_TRANSLATE_NOOP("Messages", "written and verified"),
    QT_TRANSLATE_NOOP("Messages", "differs: %1"),
    QT_TRANSLATE_NOOP("Messages", "failed: %1"),
    // Files saved, imported, exported, and the recent files.
    QT_TRANSLATE_NOOP("Messages", "Saved %1"),
    QT_TRANSLATE_NOOP("Messages", "Imported %1 from %2"),
    QT_TRANSLATE_NOOP("Messages", "Exported %1 to %2"),
    QT_TRANSLATE_NOOP("Messages", "%1 channel"),
    QT_TRANSLATE_NOOP("Messages", "%1 channels"),
    QT_TRANSLATE_NOOP("Messages",
                      "\"%1\" is no longer there. It has been removed from the recent files."),
    // The write's questions and refusals, and the comparison with a file.
    QT_TRANSLATE_NOOP("Messages", "Write to the radio again?"),
    QT_TRANSLATE_NOOP("Messages", "The radio was not written: %1."),
    QT_TRANSLATE_NOOP("Messages",
                      "To write without a backup, untick Program > Back Up Radio Before Write."),
    QT_TRANSLATE_NOOP("Messages", "Write the backup %1 to the radio on COM%2?"),
    QT_TRANSLATE_NOOP("Messages", "What the radio holds now is backed up first."),
    QT_TRANSLATE_NOOP("Messages", "The table agrees with %1."),
    // The kinds of backup the restore list shows.
    QT_TRANSLATE_NOOP("Messages", "before write"),
    QT_TRANSLATE_NOOP("Messages", "before restore"),
    QT_TRANSLATE_NOOP("Messages", "read"),
    // Joins, so that the parts of a longer text are translated one by one.
    QT_TRANSLATE_NOOP("Messages", "%1 and %2"),
    QT_TRANSLATE_NOOP("Messages", "%1, %2"),
    QT_TRANSLATE_NOOP("Messages", "%1: %2"),
    QT_TRANSLATE_NOOP("Messages", "%1 (%2)"),
};

// The commands' prompts and tooltips (app/Commands.h), shown by the main window.
[[maybe_unused]] const char* const kCommandTexts[] = {
    QT_TRANSLATE_NOOP("MainWindow", "Create a new document"),
    QT_TRANSLATE_NOOP("MainWindow", "New"),
    QT_TRANSLATE_NOOP("MainWindow", "Open an existing document"),
    QT_TRANSLATE_NOOP("MainWindow", "Open"),
    QT_TRANSLATE_NOOP("MainWindow", "Save the active document"),
    QT_TRANSLATE_NOOP("MainWindow", "Save"),
    QT_TRANSLATE_NOOP("MainWindow", "Print the active document"),
    QT_TRANSLATE_NOOP("MainWindow", "Print"),
    QT_TRANSLATE_NOOP("MainWindow", "Display program information, version number and copyright"),
    QT_TRANSLATE_NOOP("MainWindow", "About"),
    QT_TRANSLATE_NOOP("MainWindow", "Quit the application; prompts to save documents"),
    QT_TRANSLATE_NOOP("MainWindow", "Exit"),
    QT_TRANSLATE_NOOP("MainWindow", "Upload the active data"),
    QT_TRANSLATE_NOOP("MainWindow", "Download the active data"),
    QT_TRANSLATE_NOOP("MainWindow", "Close the active program Exit"),
    QT_TRANSLATE_NOOP("MainWindow", "ComPort to search for."),
    QT_TRANSLATE_NOOP("MainWindow", "ComPort to stop for."),
    QT_TRANSLATE_NOOP("MainWindow", "Choose the port the radio is on from the list of ports."),
    QT_TRANSLATE_NOOP("MainWindow", "Open a copy of a plan read from the radio"),
    QT_TRANSLATE_NOOP("MainWindow", "Import a channel list from a CSV file"),
    QT_TRANSLATE_NOOP("MainWindow", "Export the channel table to a CSV file"),
    QT_TRANSLATE_NOOP("MainWindow", "Compare the radio with the active data"),
    QT_TRANSLATE_NOOP("MainWindow", "Ready"),
    QT_TRANSLATE_NOOP("MainWindow", "Compare the table with a data file"),
    QT_TRANSLATE_NOOP("MainWindow", "Write the channel sheet to a PDF file"),
    QT_TRANSLATE_NOOP("MainWindow", "Read the radio and keep a backup of it before every write"),
    QT_TRANSLATE_NOOP("MainWindow", "Write a backup of this port's radio back to it"),
    QT_TRANSLATE_NOOP("MainWindow", "Undo the last change to the plan"),
    QT_TRANSLATE_NOOP("MainWindow", "Make the change last undone again"),
    QT_TRANSLATE_NOOP("MainWindow", "Copy the selected cells to the clipboard and clear them"),
    QT_TRANSLATE_NOOP("MainWindow", "Copy the selected cells to the clipboard"),
    QT_TRANSLATE_NOOP("MainWindow", "Paste the clipboard's cells into the table"),
    QT_TRANSLATE_NOOP("MainWindow", "Clear the selected cells"),
    QT_TRANSLATE_NOOP("MainWindow", "Select every cell of the table"),
    QT_TRANSLATE_NOOP("MainWindow", "Read the radio's channels into the table"),
    QT_TRANSLATE_NOOP("MainWindow", "Write the table's channels to the radio"),
    QT_TRANSLATE_NOOP("MainWindow",
                      "Write the active data to several radios, or to radio after radio"),
    QT_TRANSLATE_NOOP("MainWindow", "Open a plan opened or saved lately"),
};
} // namespace

// The span refers to a namespace-scope array with static storage, so it stays valid for the whole
// run. kCommandTexts is never returned and exists only for lupdate to find, which is why it is
// marked maybe_unused.
std::span<const char* const> CoreTexts() {
    return kCoreTexts;
}

} // namespace merlin::UiText
