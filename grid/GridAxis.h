// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One axis of the grid, its rows or its columns: the size of each line (0 hides it) and the
// number of leading fixed lines. The fixed lines always show at the start of the client area; the
// scrolled lines follow them from the first scrolled line on. Positions are client pixels along
// the axis.

#include <climits>
#include <vector>

namespace merlin {

class CGridAxis {
public:
    int GetCount() const { return static_cast<int>(m_Sizes.size()); }
    int GetFixedCount() const { return m_nFixed; }
    void SetFixedCount(int fixed) { m_nFixed = fixed; }
    // Drops the lines from count on, or appends lines of the given size up to count.
    void Resize(int count, int size = 0);
    void Reserve(int count);
    // Gives every line the same size.
    void Fill(int size);

    // -1 outside the axis.
    int GetSize(int line) const;
    bool SetSize(int line, int size);

    int GetFixedExtent() const;
    long long GetTotalExtent() const;
    // The sum of the sizes of lines [from, to).
    long long GetExtent(int from, int to) const;

    // The first scrolled line when the scrolled lines are moved back by scrollPos pixels: the line
    // at which their sizes reach scrollPos, the last line at most.
    int FirstScrolledAt(int scrollPos) const;
    // Where a line starts, -1 for a scrolled line before first. The walk stops at limit: a line
    // at or past it answers some offset not below limit.
    long long GetOffset(int line, int first, long long limit = LLONG_MAX) const;
    // The line under pos, -1 past the last line, before 0, or on a fixed line when those are not
    // allowed.
    int LineAt(long long pos, int first, bool allowFixed = true) const;
    // The line starts before the end of the client area and is not scrolled off.
    bool IsVisible(int line, int first, int clientExtent) const;

    // The last line that starts within the client area (which is cut off or not), and where the
    // shown lines end, clientExtent at most.
    int LastVisible(int first, int clientExtent, int* end = nullptr) const;
    // The last line shown whole (the first scrolled line at least).
    int LastUnobstructed(int first, int clientExtent) const;
    // The pixels [start, end) that lines from..to take in the client area; false when none of
    // them shows.
    bool GetSpan(int from, int to, int first, int clientExtent, long long* start,
                 long long* end) const;

    // From line on in steps of step (+1 or -1), the first line that is not hidden; stops at limit
    // and at the ends of the axis, answering the line it stopped on.
    int SkipHidden(int line, int step, int limit) const;
    // The lines of [from, to) that are not hidden.
    int CountShown(int from, int to) const;

private:
    struct End {
        int line;
        long long edge;
        bool cut; // the walk stopped at the end of the client area
    };
    End WalkToEnd(int first, int clientExtent) const;

    std::vector<int> m_Sizes;
    int m_nFixed = 0;
};

} // namespace merlin
