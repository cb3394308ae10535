#pragma once
// The document of the single-document frame. It keeps one integer and none of the plan: the
// plan lives in the form, and its files are handled there.

#include <cstdint>
#include <string>

namespace merlin {

class CKSDoc {
public:
    bool OnNewDocument() {
        m_nValue = 0;
        m_bModified = false;
        return true;
    }
    // A file named on the command line: its first four bytes, little-endian, become the integer.
    // The plan is not loaded from it. False when it is no regular file or cannot be read.
    bool OnOpenDocument(const std::string& path);

    std::int32_t Value() const { return m_nValue; }

    void SetModifiedFlag(bool modified = true) { m_bModified = modified; }
    bool IsModified() const { return m_bModified; }

private:
    std::int32_t m_nValue = 0;
    bool m_bModified = false;
};

} // namespace merlin
