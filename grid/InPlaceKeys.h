// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Key and character helpers shared by the grid and its editors.

#include <QKeyEvent>

namespace merlin {

// Page Up, Page Down and the four arrows.
bool IsArrowOrPageKey(int key);
// The keys that, ending an edit, move the grid's focus on: Tab, the arrows, Page Up/Down,
// Home and End.
bool IsFocusMovingKey(int key);
// The character a key press types, if it types one: printable characters, Backspace, Tab,
// Enter and Escape. Ctrl and Alt combinations and Delete type none.
bool CharOfKeyEvent(const QKeyEvent& e, unsigned* ch);
// The Qt key that types a character.
int KeyOfChar(unsigned ch);

} // namespace merlin
