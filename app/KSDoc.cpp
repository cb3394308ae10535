#include "app/KSDoc.h"

#include "plan/RegularFile.h"

namespace merlin {

bool CKSDoc::OnOpenDocument(const std::string& path) {
    // Read without waiting: a FIFO or a device named on the command line must not hang start-up.
    const FileStart start = ReadFileStart(path, 4);
    if (start.error)
        return false;
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < start.bytes.size(); ++i)
        v |= static_cast<std::uint32_t>(start.bytes[i]) << (8 * i);
    m_nValue = static_cast<std::int32_t>(v);
    return true;
}

} // namespace merlin
