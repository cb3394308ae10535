#pragma once
// The document of the single-document frame. It keeps one integer and none of the plan: the
// plan lives in the form, and its files are handled there. It does keep whether the plan has
// changed since it was last made new, opened, saved or read from the radio: whatever changes the
// table or the options marks it here.

#include <cstdint>

namespace merlin {

class CKSDoc {
public:
    bool OnNewDocument() {
        m_nValue = 0;
        m_bModified = false;
        return true;
    }

    std::int32_t Value() const { return m_nValue; }

    void SetModifiedFlag(bool modified = true) { m_bModified = modified; }
    bool IsModified() const { return m_bModified; }

private:
    std::int32_t m_nValue = 0;
    bool m_bModified = false;
};

} // namespace merlin
