// SPDX-License-Identifier: GPL-3.0-or-later
// The geometry of one axis: offsets, the line under a point, the visible range, hidden lines.

#include "grid/GridAxis.h"

#include <gtest/gtest.h>

namespace merlin::test {
namespace {

// Two fixed lines (0..30), then lines 2 and 5 hidden:
//   line   0   1   2   3   4    5    6
//   size  10  20   0  30  40    0   50
//   start  0  10  30  30  60  100  100   (nothing scrolled)
CGridAxis MakeAxis() {
    CGridAxis axis;
    axis.Resize(7, 10);
    const int sizes[7] = {10, 20, 0, 30, 40, 0, 50};
    for (int line = 0; line < 7; ++line)
        EXPECT_TRUE(axis.SetSize(line, sizes[line]));
    axis.SetFixedCount(2);
    return axis;
}

TEST(GridAxis, SizesAndExtents) {
    CGridAxis axis = MakeAxis();
    EXPECT_EQ(axis.GetFixedExtent(), 30);
    EXPECT_EQ(axis.GetTotalExtent(), 150);
    EXPECT_EQ(axis.GetExtent(3, 5), 70);
    EXPECT_EQ(axis.GetSize(7), -1);
    EXPECT_EQ(axis.GetSize(-1), -1);
    EXPECT_FALSE(axis.SetSize(7, 5));
    EXPECT_FALSE(axis.SetSize(3, -1));
    axis.Resize(9, 15);
    EXPECT_EQ(axis.GetSize(8), 15);
    EXPECT_EQ(axis.CountShown(0, 9), 7);
}

TEST(GridAxis, OffsetsFollowTheFirstScrolledLine) {
    const CGridAxis axis = MakeAxis();
    struct Case {
        int line;
        int first;
        long long offset;
    };
    const Case cases[] = {
        {0, 2, 0},  {1, 2, 10}, {2, 2, 30}, {3, 2, 30}, {4, 2, 60}, {6, 2, 100}, {1, 4, 10},
        {2, 4, -1}, {3, 4, -1}, {4, 4, 30}, {5, 4, 70}, {6, 4, 70}, {6, 6, 30},  {0, 6, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(axis.GetOffset(c.line, c.first), c.offset) << c.line << " from " << c.first;
}

TEST(GridAxis, LineAtAPoint) {
    const CGridAxis axis = MakeAxis();
    struct Case {
        long long pos;
        int first;
        bool allowFixed;
        int line;
    };
    const Case cases[] = {
        {-1, 2, true, -1}, {0, 2, true, 0},    {9, 2, true, 0},   {10, 2, true, 1},
        {29, 2, true, 1},  {30, 2, true, 3},   {59, 2, true, 3},  {60, 2, true, 4},
        {99, 2, true, 4},  {100, 2, true, 6},  {149, 2, true, 6}, {150, 2, true, -1},
        {5, 2, false, -1}, {30, 2, false, 3},  {30, 4, true, 4},  {70, 4, true, 6},
        {119, 4, true, 6}, {120, 4, true, -1}, {29, 6, true, 1},  {30, 7, true, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(axis.LineAt(c.pos, c.first, c.allowFixed), c.line)
            << "at " << c.pos << " from " << c.first << (c.allowFixed ? "" : " no fixed");
}

TEST(GridAxis, VisibleRangeWhileScrolling) {
    const CGridAxis axis = MakeAxis();
    struct Case {
        int scrollPos;
        int client;
        int first;
        int lastVisible;
        int end;
        int lastWhole;
    };
    const Case cases[] = {
        {0, 100, 2, 4, 100, 4},   // line 4 ends exactly at the edge
        {0, 99, 2, 4, 99, 3},     // ... and one pixel less cuts it off
        {0, 1000, 2, 6, 150, 6},  // everything fits
        {1, 100, 4, 6, 100, 5},   // a scrolled line counts from the next line on
        {30, 100, 4, 6, 100, 5},  // scrolled by exactly lines 2 and 3
        {31, 200, 5, 6, 80, 6},   // a hidden first line
        {1000, 100, 6, 6, 80, 6}, // the scroll stops at the last line
        {0, 20, 2, 2, 20, 1},     // the fixed lines fill the client area and more
    };
    for (const Case& c : cases) {
        const int first = axis.FirstScrolledAt(c.scrollPos);
        EXPECT_EQ(first, c.first) << "scrolled " << c.scrollPos;
        int end = -1;
        EXPECT_EQ(axis.LastVisible(first, c.client, &end), c.lastVisible)
            << "scrolled " << c.scrollPos << " in " << c.client;
        EXPECT_EQ(end, c.end) << "scrolled " << c.scrollPos << " in " << c.client;
        EXPECT_EQ(axis.LastUnobstructed(first, c.client), c.lastWhole)
            << "scrolled " << c.scrollPos << " in " << c.client;
    }
}

TEST(GridAxis, VisibilityAndSpans) {
    const CGridAxis axis = MakeAxis();
    EXPECT_TRUE(axis.IsVisible(6, 2, 101));
    EXPECT_FALSE(axis.IsVisible(6, 2, 100));
    EXPECT_FALSE(axis.IsVisible(3, 4, 1000)); // scrolled off
    EXPECT_TRUE(axis.IsVisible(0, 4, 1));
    EXPECT_FALSE(axis.IsVisible(7, 2, 1000));

    struct Case {
        int from;
        int to;
        int first;
        int client;
        long long start; // -1: nothing shows
        long long end;
    };
    const Case cases[] = {
        {0, 6, 4, 100, 0, 100},   // cut at the client's end
        {1, 3, 4, 100, 10, 30},   // only the fixed part shows
        {2, 3, 4, 100, -1, -1},   // wholly scrolled off
        {3, 4, 4, 100, 30, 70},   // starts with a scrolled-off line
        {5, 5, 2, 200, -1, -1},   // hidden
        {4, 4, 2, 60, -1, -1},    // starts at the client's end
        {-3, 20, 2, 1000, 0, 150} // clamped to the axis
    };
    for (const Case& c : cases) {
        long long start = -1;
        long long end = -1;
        const bool shows = axis.GetSpan(c.from, c.to, c.first, c.client, &start, &end);
        EXPECT_EQ(shows, c.start >= 0) << c.from << ".." << c.to << " from " << c.first;
        if (shows && c.start >= 0) {
            EXPECT_EQ(start, c.start) << c.from << ".." << c.to << " from " << c.first;
            EXPECT_EQ(end, c.end) << c.from << ".." << c.to << " from " << c.first;
        }
    }
}

TEST(GridAxis, SkippingHiddenLines) {
    const CGridAxis axis = MakeAxis();
    EXPECT_EQ(axis.SkipHidden(2, 1, 7), 3);
    EXPECT_EQ(axis.SkipHidden(5, -1, 1), 4);
    EXPECT_EQ(axis.SkipHidden(5, 1, 5), 5); // the limit stops it
    EXPECT_EQ(axis.SkipHidden(3, 1, 7), 3);
    EXPECT_EQ(axis.CountShown(2, 6), 2);
}

TEST(GridAxis, AnEmptyAxisHasNoLines) {
    const CGridAxis axis;
    EXPECT_EQ(axis.FirstScrolledAt(0), 0);
    EXPECT_EQ(axis.LastVisible(0, 100), -1);
    EXPECT_EQ(axis.LineAt(0, 0), -1);
    EXPECT_FALSE(axis.IsVisible(0, 0, 100));
    EXPECT_FALSE(axis.GetSpan(0, 0, 0, 100, nullptr, nullptr));
    EXPECT_EQ(axis.GetTotalExtent(), 0);
}

} // namespace
} // namespace merlin::test
