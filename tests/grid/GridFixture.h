// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A grid laid out like the channel table (11 x 6, one fixed row, two fixed columns) in a shown
// window, with the link window and the owner recording every notification.

#include "grid/GridCell.h"
#include "grid/GridCtrl.h"
#include "grid/GridNotify.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace merlin::test {

// QApplication keeps references to argc and argv for its whole lifetime, so both are static. The
// instance check lets every suite call this, and only the first call creates the application.
inline void EnsureApp() {
    static int argc = 1;
    static char name[] = "grid_tests";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance())
        new QApplication(argc, argv);
}

// One recorded notification: which listener got it, its code and its cell. The defaulted == and
// the stream operator let gtest compare vectors of notes and print any mismatch.
struct Note {
    std::string who;
    int code;
    int row;
    int col;
    friend bool operator==(const Note&, const Note&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Note& n) {
        return os << n.who << ":" << n.code << "(" << n.row << "," << n.col << ")";
    }
};

// Serves as both the owner and the link window. Both instances append to one shared log, so the
// log keeps the order in which the two windows were notified.
class Listener : public QWidget, public IGridNotifyReceiver {
public:
    Listener(std::string name, std::vector<Note>* log) : m_name(std::move(name)), m_log(log) {}

    // Logs first, then runs the optional hook, then returns the answer set for this code, or 0
    // when no answer is set.
    int OnGridNotify(const GRID_NOTIFY& nm) override {
        m_log->push_back({m_name, nm.hdr.code, nm.iRow, nm.iColumn});
        if (onNotify)
            onNotify(nm);
        const auto it = answers.find(nm.hdr.code);
        return it == answers.end() ? 0 : it->second;
    }

    // Lets a test choose what the grid gets back for a given notification code.
    std::map<int, int> answers;
    std::function<void(const GRID_NOTIFY&)> onNotify;

private:
    std::string m_name;
    std::vector<Note>* m_log;
};

// Applied to columns 0 to 5 in SetUp. Together they are 355 pixels wide, inside the 460-pixel
// grid.
inline constexpr int kWidths[6] = {25, 30, 90, 80, 80, 50};

class GridFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureApp(); }

    void SetUp() override {
        // Columns 2 to 5 of rows 1 to 10 get "r<row>c<col>", so row 3, column 4 reads "r3c4".
        // Column 1 gets "P0" to "P9", and row 0 and column 0 stay empty.
        owner = std::make_unique<Listener>("owner", &log);
        owner->resize(480, 400);
        link = std::make_unique<Listener>("link", &log);
        grid = new CGridCtrl;
        grid->SetLinkWindow(link.get());
        ASSERT_TRUE(grid->Create(QRect(0, 0, 460, 380), owner.get(), 1013));
        grid->SetRowCount(11);
        grid->SetColumnCount(6);
        grid->SetFixedRowCount(1);
        grid->SetFixedColumnCount(2);
        for (int col = 0; col < 6; ++col)
            grid->SetColumnWidth(col, kWidths[col]);
        for (int row = 1; row <= 10; ++row) {
            grid->SetItemText(row, 1, QStringLiteral("P%1").arg(row - 1));
            for (int col = 2; col < 6; ++col)
                grid->SetItemText(row, col, QStringLiteral("r%1c%2").arg(row).arg(col));
        }
        // SetItemText marks cells modified, so the setup text is cleared to unmodified before any
        // case runs.
        grid->SetModified(false);
        owner->show();
        owner->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(owner.get()));
        grid->setFocus();
        // Given the keyboard focus the grid takes a focus cell; the cases start without one.
        grid->ResetSelectedRange();
        // Drops the notifications raised by setup and focus, so each case sees only its own.
        log.clear();
    }

    // Resetting the owner destroys the grid, which holds a pointer to the link window, before the
    // fixture's members destroy the link window.
    void TearDown() override { owner.reset(); }

    // Uses EXPECT rather than ASSERT because the helper returns a value. On failure it returns the
    // centre of an empty rectangle.
    QPoint Center(int row, int col) const {
        QRect r;
        EXPECT_TRUE(grid->GetCellRect(row, col, &r)) << row << "," << col;
        return r.center();
    }
    // Mouse events go to the viewport, where the grid takes them; key events go to the grid
    // itself.
    void Click(int row, int col, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, mods, Center(row, col));
    }
    void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(grid, static_cast<Qt::Key>(key), mods);
    }
    // The owner's notifications, each of which must have reached the link window just before.
    std::vector<Note> OwnerNotes() const {
        std::vector<Note> notes;
        for (std::size_t i = 0; i < log.size(); ++i) {
            if (log[i].who != "owner")
                continue;
            // Only the code is compared with the preceding link entry, not the cell. An owner note
            // at index 0 always fails.
            EXPECT_TRUE(i > 0 && log[i - 1].who == "link" && log[i - 1].code == log[i].code)
                << "link window missed " << log[i];
            notes.push_back(log[i]);
        }
        return notes;
    }
    static Note N(int code, int row, int col) { return {"owner", code, row, col}; }
    // Sets the focus cell directly, then clears the log, so only what a following key raises is
    // counted.
    void Focus(int row, int col) {
        grid->SetFocusCell(row, col);
        log.clear();
    }

    std::vector<Note> log;
    std::unique_ptr<Listener> owner;
    std::unique_ptr<Listener> link;
    CGridCtrl* grid = nullptr; // owned by the owner window
};

inline CGridCellRange Range(int r0, int c0, int r1, int c1) {
    return {r0, c0, r1, c1};
}

} // namespace merlin::test

namespace merlin {
// Declared in namespace merlin so argument-dependent lookup finds it when gtest prints a failed
// comparison of ranges or positions.
inline std::ostream& operator<<(std::ostream& os, const CGridCellRange& r) {
    return os << "[" << r.minRow << "," << r.minCol << " - " << r.maxRow << "," << r.maxCol << "]";
}
inline std::ostream& operator<<(std::ostream& os, const CGridCellPos& p) {
    return os << "(" << p.row << "," << p.col << ")";
}
} // namespace merlin
