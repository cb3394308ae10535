// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/GridAxis.h"

#include <algorithm>

namespace merlin {

// A negative count is taken as 0 and empties the axis. Lines that are kept keep their sizes, and
// only appended lines get size.
void CGridAxis::Resize(int count, int size) {
    m_Sizes.resize(static_cast<std::size_t>(std::max(count, 0)), size);
}

void CGridAxis::Reserve(int count) {
    m_Sizes.reserve(static_cast<std::size_t>(std::max(count, 0)));
}

void CGridAxis::Fill(int size) {
    std::fill(m_Sizes.begin(), m_Sizes.end(), size);
}

// Answers -1 for a line outside the axis, so a caller cannot tell that from a size unless it
// checks the range first.
int CGridAxis::GetSize(int line) const {
    if (line < 0 || line >= GetCount())
        return -1;
    return m_Sizes[static_cast<std::size_t>(line)];
}

// A size of 0 is accepted and hides the line. A negative size and a line outside the axis leave
// the sizes as they are.
bool CGridAxis::SetSize(int line, int size) {
    if (line < 0 || line >= GetCount() || size < 0)
        return false;
    m_Sizes[static_cast<std::size_t>(line)] = size;
    return true;
}

// Sums the first m_nFixed sizes with no range check, so the fixed count must not exceed the line
// count.
int CGridAxis::GetFixedExtent() const {
    int extent = 0;
    for (int i = 0; i < m_nFixed; ++i)
        extent += m_Sizes[static_cast<std::size_t>(i)];
    return extent;
}

long long CGridAxis::GetTotalExtent() const {
    return GetExtent(0, GetCount());
}

// from is raised to 0 and to is capped at the line count, so an empty or inverted range gives 0.
// The sum is a long long because many lines can pass the int range.
long long CGridAxis::GetExtent(int from, int to) const {
    long long extent = 0;
    for (int i = std::max(from, 0); i < to && i < GetCount(); ++i)
        extent += m_Sizes[static_cast<std::size_t>(i)];
    return extent;
}

int CGridAxis::FirstScrolledAt(int scrollPos) const {
    int line = m_nFixed;
    for (long long x = 0; x < scrollPos && line < GetCount() - 1; ++line)
        x += m_Sizes[static_cast<std::size_t>(line)];
    return line;
}

long long CGridAxis::GetOffset(int line, int first, long long limit) const {
    const bool fixed = line < m_nFixed;
    if (!fixed && line < first)
        return -1;
    long long offset = fixed ? 0 : GetFixedExtent();
    for (int i = fixed ? 0 : first; i < line && i < GetCount(); ++i) {
        offset += m_Sizes[static_cast<std::size_t>(i)];
        if (offset >= limit)
            break;
    }
    return offset;
}

// A pos inside the fixed extent searches only the fixed lines, and any other pos searches from
// first. The first line whose end edge passes pos wins, so a pos on a boundary belongs to the next
// line, and a hidden line never matches.
int CGridAxis::LineAt(long long pos, int first, bool allowFixed) const {
    const long long fixedExtent = GetFixedExtent();
    if (pos < 0 || (!allowFixed && pos < fixedExtent))
        return -1;
    const bool inFixed = pos < fixedExtent;
    long long edge = inFixed ? 0 : fixedExtent;
    const int end = inFixed ? m_nFixed : GetCount();
    for (int i = inFixed ? 0 : first; i >= 0 && i < end; ++i) {
        edge += m_Sizes[static_cast<std::size_t>(i)];
        if (edge > pos)
            return i;
    }
    return -1;
}

// Passes clientExtent as the limit so that the walk stops once it leaves the client area.
bool CGridAxis::IsVisible(int line, int first, int clientExtent) const {
    if (line < 0 || line >= GetCount())
        return false;
    const long long offset = GetOffset(line, first, clientExtent);
    return offset >= 0 && offset < clientExtent;
}

// Walks the scrolled lines from first, starting at the fixed extent. It stops with cut set at the
// first line whose end reaches clientExtent. If the walk runs past the last line, line is pulled
// back to the last line.
CGridAxis::End CGridAxis::WalkToEnd(int first, int clientExtent) const {
    End end{first, GetFixedExtent(), false};
    for (; end.line < GetCount(); ++end.line) {
        end.edge += m_Sizes[static_cast<std::size_t>(end.line)];
        if (end.edge >= clientExtent) {
            end.cut = true;
            break;
        }
    }
    end.line = std::min(end.line, GetCount() - 1);
    return end;
}

int CGridAxis::LastVisible(int first, int clientExtent, int* end) const {
    const End e = WalkToEnd(first, clientExtent);
    if (end)
        *end = e.cut ? clientExtent : static_cast<int>(e.edge);
    return e.line;
}

int CGridAxis::LastUnobstructed(int first, int clientExtent) const {
    const End e = WalkToEnd(first, clientExtent);
    // An edge that lies exactly on clientExtent means the line fits whole. Example: client 100,
    // fixed extent 20, lines of 30 from first: edges are 50, 80 and 110, so the third line sticks
    // out and the second is answered.
    return e.line > 0 && e.edge > clientExtent ? e.line - 1 : e.line;
}

bool CGridAxis::GetSpan(int from, int to, int first, int clientExtent, long long* start,
                        long long* end) const {
    from = std::max(from, 0);
    to = std::min(to, GetCount() - 1);
    // Lines scrolled off before first drop out; the fixed and the scrolled lines that remain
    // lie next to each other.
    if (from >= m_nFixed && from < first)
        from = first;
    // A to among the scrolled-off lines falls back to the last fixed line. If from was moved to
    // first, from then passes to and no span is found.
    if (to >= m_nFixed && to < first)
        to = m_nFixed - 1;
    if (from > to)
        return false;
    const long long s = GetOffset(from, first, clientExtent);
    if (s < 0 || s >= clientExtent)
        return false;
    long long e = GetOffset(to, first, clientExtent);
    // When the start of to already lies at or past the client edge, its size is not added, and the
    // clamp below takes e to clientExtent.
    if (e < clientExtent)
        e += m_Sizes[static_cast<std::size_t>(to)];
    e = std::min<long long>(e, clientExtent);
    if (e <= s)
        return false;
    if (start)
        *start = s;
    if (end)
        *end = e;
    return true;
}

int CGridAxis::SkipHidden(int line, int step, int limit) const {
    // limit is checked before the ends of the axis, so it can be -1 or the count and act as a stop
    // on either side.
    while (line != limit && line >= 0 && line < GetCount() &&
           m_Sizes[static_cast<std::size_t>(line)] <= 0)
        line += step;
    return line;
}

int CGridAxis::CountShown(int from, int to) const {
    int shown = 0;
    // Lines of size 0 and below count as hidden.
    for (int i = std::max(from, 0); i < to && i < GetCount(); ++i)
        shown += m_Sizes[static_cast<std::size_t>(i)] > 0 ? 1 : 0;
    return shown;
}

} // namespace merlin
