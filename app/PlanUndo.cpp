// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PlanUndo.h"

#include <QScopedValueRollback>
#include <QTimer>

#include <variant>
#include <vector>

namespace merlin {

namespace {
// The values a step could change; the file's name and the selections last saved are the file's.
bool SameValues(const CPlanDocument& a, const CPlanDocument& b) {
    for (int c = 0; c < kChannelCount; ++c)
        if (a.Row(c) != b.Row(c) || a.Carried(c) != b.Carried(c))
            return false;
    // The copy takes b's saved selections, so a difference there alone still compares equal.
    PlanOptions x = a.Options();
    x.saved = b.Options().saved;
    return x == b.Options() && a.m_SystemBlock == b.m_SystemBlock &&
           a.m_ToneFreqA == b.m_ToneFreqA && a.m_ToneFreqB == b.m_ToneFreqB;
}

// Full copies of the document on either side of a whole replacement, since its notice carries no
// old values.
struct WholeChange {
    CPlanDocument before;
    CPlanDocument after;
};
} // namespace

class CPlanUndo::CStep : public QUndoCommand {
public:
    explicit CStep(CPlanUndo& owner) : m_owner(owner) {}

    void Add(const PlanChange& change) { m_parts.emplace_back(change); }
    void Add(WholeChange change) { m_parts.emplace_back(std::move(change)); }

    void undo() override {
        // Closing the open step first makes the next user change start a new step rather than join
        // one the stack has moved past.
        m_owner.m_open = nullptr;
        // m_applying stays true until this scope ends, so the notices raised by SetValue and
        // Restore below are ignored by OnChange instead of recorded.
        QScopedValueRollback applying(m_owner.m_applying, true);
        // Parts are undone newest first, so two changes to one cell in the same step end at the
        // value before the first of them.
        for (auto it = m_parts.rbegin(); it != m_parts.rend(); ++it) {
            if (const auto* field = std::get_if<PlanChange>(&*it))
                m_owner.m_doc.SetValue(field->field, field->index, field->before);
            else
                m_owner.Restore(std::get<WholeChange>(*it).before);
        }
        // The shadow follows the document, so the next recorded step starts from the plan as undo
        // left it.
        m_owner.m_shadow = m_owner.m_doc;
    }

    void redo() override {
        // Pushed after its changes were made.
        if (std::exchange(m_pushed, true) == false)
            return;
        m_owner.m_open = nullptr;
        QScopedValueRollback applying(m_owner.m_applying, true);
        for (const auto& part : m_parts) {
            if (const auto* field = std::get_if<PlanChange>(&part))
                m_owner.m_doc.SetValue(field->field, field->index, field->after);
            else
                m_owner.Restore(std::get<WholeChange>(part).after);
        }
        m_owner.m_shadow = m_owner.m_doc;
    }

private:
    CPlanUndo& m_owner;
    std::vector<std::variant<PlanChange, WholeChange>> m_parts;
    bool m_pushed = false;
};

CPlanUndo::CPlanUndo(CPlanDocument& doc) : m_doc(doc), m_shadow(doc) {
    m_listener = m_doc.Subscribe([this](const PlanChange& change) { OnChange(change); });
}

CPlanUndo::~CPlanUndo() {
    m_doc.Unsubscribe(m_listener);
    m_open = nullptr;
    // Unsubscribed first, so no notice arrives while the stack deletes the steps that m_open may
    // point at.
    m_stack.clear();
}

void CPlanUndo::OnChange(const PlanChange& change) {
    if (m_applying)
        return;
    // A whole replacement that changed none of the compared values, such as one touching only the
    // file name or saved selections, refreshes the shadow and adds no step.
    if (change.field == PlanField::Whole && SameValues(m_shadow, m_doc)) {
        m_shadow = m_doc;
        return;
    }
    // Joining needs the open step to be the top of the stack with nothing undone below it; after
    // an undo the index is below the count and a new step is made.
    const bool joins = m_open != nullptr && m_stack.index() == m_stack.count() &&
                       m_stack.count() > 0 && m_stack.command(m_stack.count() - 1) == m_open;
    CStep* step = joins ? m_open : new CStep(*this);
    if (change.field == PlanField::Whole) {
        step->Add(WholeChange{m_shadow, m_doc});
        m_shadow = m_doc;
    } else {
        step->Add(change);
        // The shadow takes the new value so a later whole notice's before copy is current.
        m_shadow.SetValue(change.field, change.index, change.after);
    }
    if (!joins) {
        m_stack.push(step);
        m_open = step;
        // What happens once the event loop has run again, such as an edit the window ends when
        // it loses the focus, is another action.
        QTimer::singleShot(0, &m_stack, [this, step] {
            // A later step may already be open; only this step's own openness is ended.
            if (m_open == step)
                m_open = nullptr;
        });
    }
}

void CPlanUndo::Restore(const CPlanDocument& values) {
    // The file name and saved selections survive the copy because they belong to the file, not to
    // the undone values.
    const std::string name = m_doc.m_FileName;
    const auto saved = m_doc.Options().saved;
    m_doc = values;
    m_doc.m_FileName = name;
    m_doc.MutableOptions().saved = saved;
    // AnnounceWhole notifies every listener; this recorder ignores it because undo and redo set
    // m_applying around the call.
    m_doc.AnnounceWhole();
}

void CPlanUndo::Clear() {
    m_open = nullptr;
    m_stack.clear();
    // After the history is dropped, the next step's before values start from the current plan.
    m_shadow = m_doc;
}

void CPlanUndo::SetClean() {
    m_open = nullptr;
    m_stack.setClean();
}

void CPlanUndo::Resync() {
    m_shadow = m_doc;
}

void CPlanUndo::Undo() {
    m_open = nullptr;
    m_stack.undo();
}

void CPlanUndo::Redo() {
    m_open = nullptr;
    m_stack.redo();
}

} // namespace merlin
