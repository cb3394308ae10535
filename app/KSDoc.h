// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The document of the single-document frame. It keeps one integer and none of the plan: the
// plan lives in the form, and its files are handled there. It does keep whether the plan has
// changed since it was last made new, opened, saved or read from the radio: whatever changes the
// table or the options marks it here.

#include <cstdint>
#include <functional>
#include <utility>

namespace merlin {

class CKSDoc {
public:
    bool OnNewDocument() {
        m_nValue = 0;
        SetModifiedFlag(false);
        return true;
    }

    std::int32_t Value() const { return m_nValue; }

    void SetModifiedFlag(bool modified = true) {
        m_bModified = modified;
        if (m_onModified)
            m_onModified(modified);
    }
    bool IsModified() const { return m_bModified; }
    // Hears every setting of the flag (the window's unsaved-changes mark follows it).
    void OnModified(std::function<void(bool)> listener) { m_onModified = std::move(listener); }

private:
    std::int32_t m_nValue = 0;
    bool m_bModified = false;
    std::function<void(bool)> m_onModified;
};

} // namespace merlin
