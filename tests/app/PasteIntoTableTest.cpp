// SPDX-License-Identifier: GPL-3.0-or-later
// A block pasted into the channel table, as copied from a spreadsheet.

#include "AppFixture.h"

#include "grid/GridCellCombo.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace merlin;
using merlin::test::AppFixture;

namespace {
void Paste(AppFixture& t, const char* text, int row) {
    QGuiApplication::clipboard()->setText(QString::fromLatin1(text));
    // A click on the focus cell (P0 FREQUENCY at start-up) would open its editor.
    if (t.Grid().GetFocusCell() != CGridCellPos(row, kColumnFrequency))
        t.Click(row, kColumnFrequency);
    QTest::keyClick(t.frame, Qt::Key_V, Qt::ControlModifier);
}
} // namespace

// The list cells are read-only at rest, so only FREQUENCY used to take a pasted block, and it
// took "31.5" and "abc" as they came; the tones and scan flags were dropped without a word.
TEST_F(AppFixture, APastedBlockSetsListCellsChecksFrequenciesAndNamesWhatItRefused) {
    Activate();
    view->Table().SetCellText(2, kColumnFrequency, "28.0000");
    view->Table().SetCellText(2, kColumnEncode, "[001]  67.0");
    Paste(*this,
          "27.185\t88.5 Hz\t[038] 250.3\tN\n"
          "31.5\tNone\tabc\tY\r\n"
          "abc,67,,n\n"
          "26.3,[008] 88.5",
          1);

    const std::vector<std::vector<std::string>> rows = {
        {"27.1850", "[008]  88.5", "[038] 250.3", "N"},
        {"28.0000", "None", "[001]  67.0", "Y"},
        {"", "[001]  67.0", "None", "N"},
        {"26.3000", "[008]  88.5", "None", "Y"},
    };
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(Cell(r + 1, kColumnFrequency + c), rows[r][c]) << r + 1 << "," << c + 2;
    EXPECT_EQ(prompt.Texts(),
              (std::vector<std::string>{
                  "Can't paste into P1 FREQUENCY, P1 ENCODE, P2 FREQUENCY, P2 ENCODE: not a list "
                  "entry, or frequency out of range or Not step 5.0Khz"}));
    EXPECT_EQ(prompt.Entries()[0].icon, PromptIcon::Stop);

    // The list cells are at rest again, and no edit is left pending.
    for (int row = 1; row <= 4; ++row)
        for (int col : {kColumnDecode, kColumnEncode, kColumnScan}) {
            EXPECT_EQ(dynamic_cast<CGridCellCombo*>(Grid().GetCell(row, col)), nullptr);
            EXPECT_TRUE(Grid().GetItemState(row, col) & CELL_READONLY) << row << "," << col;
        }
    EXPECT_FALSE(view->EditPending());

    prompt.Clear();
    Paste(*this, "29.995	203.5	none	y", 5);
    EXPECT_EQ(Cell(5, kColumnEncode), "None");
    EXPECT_TRUE(prompt.Texts().empty());
}

// A spreadsheet in a comma-decimal locale copies 27.22 as "27,22": the paste split it into
// FREQUENCY 27.0000 and a refused DECODE "22", and only DECODE was named.
TEST_F(AppFixture, ADecimalCommaFrequencyPastesAsOneValue) {
    Activate();
    view->Table().SetCellText(3, kColumnEncode, "[001]  67.0");
    Paste(*this, "27,22\r\n28,5\n27,22,None\n27,2201", 1);
    EXPECT_EQ(Cell(1, kColumnFrequency), "27.2200");
    EXPECT_EQ(Cell(1, kColumnDecode), "None");
    EXPECT_EQ(Cell(2, kColumnFrequency), "28.5000");
    // Any other line splits as before.
    EXPECT_EQ(Cell(3, kColumnFrequency), "27.0000");
    EXPECT_EQ(Cell(3, kColumnEncode), "None");
    EXPECT_EQ(Cell(4, kColumnFrequency), "");
    EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{
                                  "Can't paste into P2 DECODE, P3 FREQUENCY: not a list entry, or "
                                  "frequency out of range or Not step 5.0Khz"}));
}

// A block larger than the table lost its rows below P9 and its columns past SCAN silently.
TEST_F(AppFixture, WhatDidNotFitTheTableIsCountedInThePastesOneMessage) {
    Activate();
    std::string block;
    for (int n = 0; n < 7; ++n)
        block += "27." + std::to_string(100 + 5 * n) + "\tNone\tNone\tN\tx\ty\n";
    Paste(*this, block.c_str(), 5);
    for (int row = 5; row <= 10; ++row)
        EXPECT_EQ(Cell(row, kColumnScan), "N") << row;
    EXPECT_EQ(Cell(10, kColumnFrequency), "27.1250");
    EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{"1 row below P9 and 2 columns past SCAN "
                                                        "did not fit in the table and were not "
                                                        "pasted"}));
    EXPECT_EQ(prompt.Entries()[0].icon, PromptIcon::Stop);
}
