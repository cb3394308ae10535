// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Undo and redo of the plan document, built from its change notices. The notices of one user
// action (those before the next input or the event loop's next turn) make one step, so a paste
// of many cells, an import or a read is undone at once. A whole replacement carries no old values,
// so the recorder keeps the plan as the notices last left it and takes the values before and after
// such a change as copies of the document.

#include "plan/PlanDocument.h"

#include <QUndoStack>

#include <memory>

namespace merlin {

class CPlanUndo {
public:
    explicit CPlanUndo(CPlanDocument& doc);
    ~CPlanUndo();
    CPlanUndo(const CPlanUndo&) = delete;
    CPlanUndo& operator=(const CPlanUndo&) = delete;

    QUndoStack& Stack() { return m_stack; }
    const QUndoStack& Stack() const { return m_stack; }

    // A user action begins: the next change starts a step of its own.
    void EndStep() { m_open = nullptr; }
    // The history starts over from the plan as it is (New, Open, the start-up plan).
    void Clear();
    // The plan as it is now is the one saved or read.
    void SetClean();
    bool IsClean() const { return m_stack.isClean(); }
    // Changes made without a notice (a read that did not complete keeps the radio's record
    // bytes) belong to no step: the plan as it is now is where the next step starts from.
    void Resync();

    bool CanUndo() const { return m_stack.canUndo(); }
    bool CanRedo() const { return m_stack.canRedo(); }
    void Undo();
    void Redo();

private:
    class CStep;
    friend class CStep;

    void OnChange(const PlanChange& change);
    // Puts the values of a copy back, keeping what belongs to the file rather than to the plan.
    void Restore(const CPlanDocument& values);

    CPlanDocument& m_doc;
    CPlanDocument m_shadow; // the plan as the notices so far describe it
    QUndoStack m_stack;
    CStep* m_open = nullptr; // the step the next change joins, while it is the stack's top
    int m_listener = 0;
    bool m_applying = false;
};

} // namespace merlin
