// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the radio link needs of the programming form, and nothing more: the data itself travels
// through the plan document the exchange is handed (a verify's read through a document of its
// own). The window implements it on its controls, the command-line tool on plain values, tests on
// plain members. Everything here is called on the user-interface thread.

#include "link/TransferEnd.h"
#include "plan/Prompt.h"

#include <string_view>

namespace merlin {

class ILinkForm {
public:
    virtual ~ILinkForm() = default;

    // The channel table, redrawn.
    virtual void RedrawTable() = 0;

    // The form's data exchange: controls into the plan (an adjust value out of its range is
    // refused with its message), and the plan into the controls.
    virtual void TakeControls() = 0;
    virtual void ShowControls() = 0;

    // Progress bar (1015).
    virtual void SetProgressRange(int low, int high) = 0;
    virtual void SetProgressPos(int position) = 0;

    // The channel table's transfer lock and fixed-column count.
    virtual bool TransferLocked() const = 0;
    virtual void SetTransferLock(bool locked) = 0;
    virtual void SetFixedColumnCount(int count) = 0;

    // Pane 1 of the main window's status bar: the text names the port index.
    virtual void SetPortPane(int index, std::string_view text) = 0;
    // The status line (1012), redrawn; ShowColumnHelp puts the tracked column's help back.
    virtual void SetStatusLine(std::string_view text) = 0;
    virtual void ShowColumnHelp() = 0;

    // Before a read replaces the table: unsaved changes are saved or discarded, or the user
    // cancels (false).
    virtual bool ResolveUnsavedWork() = 0;
    // Reads and clears the flag of an in-place table edit that has begun and not ended.
    virtual bool TakeEditPending() = 0;
    // An in-place edit still open in the table. CheckOpenEdit: when its text would be refused,
    // the edit ends with the refusal's message, the cell keeping the text it had, and the answer
    // is false. CommitOpenEdit: it ends, its text checked and stored as at any end of an edit.
    virtual bool CheckOpenEdit() = 0;
    virtual void CommitOpenEdit() = 0;
    // Points the user at a cell: the window selects it, the command-line tool names its channel.
    virtual void SelectCell(int row, int column) = 0;
    // Once per transfer, from where it ends: how it ended and how many channels the radio
    // confirmed. A completed read has just filled the table and the lists; its box follows.
    virtual void OnTransferEnd(const TransferOutcome& outcome) = 0;

    // Enables or disables the alignment spins 1110, 1030, 1032 and the model list 1036; the
    // emergency-channel controls stay disabled either way.
    virtual void EnableTransferControls(bool enable) = 0;

    virtual IPrompt& Prompt() = 0;
    // A problem worth a line beside the boxes the form shows, such as the system's reason why a
    // port did not open: the window logs it and shows it in the status bar, the command-line
    // tool prints it.
    virtual void ReportProblem(std::string_view text) = 0;
};

} // namespace merlin
