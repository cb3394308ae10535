/*
 * Opening reads up to the file's first four bytes, little-endian, into m_nValue; the missing high
 * bytes of a short file stay zero, and only a file that cannot be opened fails.
 */
#include "KSDoc.h"

#include <array>
#include <fstream>

namespace merlin {

bool CKSDoc::OnOpenDocument(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::array<char, 4> bytes{};
    in.read(bytes.data(), bytes.size());
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(in.gcount()); ++i)
        v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
    m_nValue = static_cast<std::int32_t>(v);
    return true;
}

} // namespace merlin
