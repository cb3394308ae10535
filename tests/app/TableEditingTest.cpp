// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppFixture.h"

#include "app/Commands.h"
#include "grid/GridCell.h"
#include "grid/GridCellCombo.h"

using namespace merlin;
using merlin::test::AppFixture;

namespace {
constexpr const char* kRangeError = "Frequency is out of range or Not step 5.0Khz";

bool IsListCell(CGridCtrl& grid, int row, int col) {
    return dynamic_cast<CGridCellCombo*>(grid.GetCell(row, col)) != nullptr &&
           !(grid.GetItemState(row, col) & CELL_READONLY);
}
bool IsRestingCell(CGridCtrl& grid, int row, int col) {
    return dynamic_cast<CGridCellCombo*>(grid.GetCell(row, col)) == nullptr &&
           (grid.GetItemState(row, col) & CELL_READONLY);
}
} // namespace

TEST_F(AppFixture, TypedFrequenciesAreCheckedWhenTheirEditEnds) {
    struct Case {
        const char* before;
        const char* typed; // empty: the text is cleared
        const char* after;
        bool message;
    };
    const Case cases[] = {
        {"", "27.185", "27.1850", false},
        {"", "30.0001", "", true},
        {"", "26.2", "", true},
        {"", "27.183", "", true},
        {"27.1850", "29.9912", "27.1850", true},
        {"27.1850", "0", "", false},
        {"27.1850", "", "", false},
        {"", "26.3", "26.3000", false},
    };
    Activate();
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " -> " + c.typed);
        prompt.Clear();
        ++row; // a cell of its own: a click on the focus cell would start an edit by itself
        view->Table().SetCellText(row, kColumnFrequency, c.before);
        Click(row, kColumnFrequency);
        if (*c.typed) {
            Type(QString::fromLatin1(c.typed));
        } else {
            QTest::keyClick(&Grid(), Qt::Key_F2);
            ASSERT_NE(Editor(), nullptr);
            Editor()->selectAll();
            QTest::keyClick(Editor(), Qt::Key_Backspace);
        }
        QTest::keyClick(Editor(), Qt::Key_Return);
        EXPECT_EQ(Editor(), nullptr);
        EXPECT_EQ(Cell(row, kColumnFrequency), c.after);
        EXPECT_EQ(prompt.Texts(),
                  c.message ? std::vector<std::string>{kRangeError} : std::vector<std::string>{});
        if (c.message) {
            EXPECT_EQ(prompt.Entries()[0].icon, PromptIcon::Stop);
        }
        // Only a changed text ends the pending edit.
        EXPECT_EQ(view->EditPending(), std::string(c.before) == c.after);
    }
}

TEST_F(AppFixture, OnlyTheSelectedListCellOpensItsList) {
    Activate();
    Click(3, kColumnDecode);
    EXPECT_TRUE(IsListCell(Grid(), 3, kColumnDecode));
    EXPECT_EQ(view->StatusText(), QStringLiteral("DECODE RANGE : 38 CTCSS"));

    Click(5, kColumnEncode);
    EXPECT_TRUE(IsRestingCell(Grid(), 3, kColumnDecode));
    EXPECT_EQ(Cell(3, kColumnDecode), "None");
    EXPECT_TRUE(IsListCell(Grid(), 5, kColumnEncode));
    EXPECT_EQ(view->StatusText(), QStringLiteral("ENCODE RANGE : 38 CTCSS"));
    for (int row = 1; row <= 10; ++row)
        for (int col : {kColumnDecode, kColumnEncode, kColumnScan})
            if (row != 5 || col != kColumnEncode) {
                EXPECT_TRUE(IsRestingCell(Grid(), row, col)) << row << "," << col;
            }

    // A second click on the open cell opens its list; a choice ends the edit with it.
    Click(5, kColumnEncode);
    ASSERT_NE(ListEditor(), nullptr);
    EXPECT_EQ(ListEditor()->count(), 39);
    ListEditor()->hidePopup();
    ListEditor()->setCurrentIndex(2);
    QTest::keyClick(ListEditor(), Qt::Key_Return);
    EXPECT_EQ(Cell(5, kColumnEncode), "[002]  71.9");
    EXPECT_FALSE(view->EditPending());

    Click(7, kColumnScan);
    EXPECT_EQ(view->StatusText(), QStringLiteral("SCAN MEMORY ON/OFF SELECT"));
    Click(7, kColumnScan);
    ASSERT_NE(ListEditor(), nullptr);
    EXPECT_EQ(ListEditor()->count(), 2);
    ListEditor()->hidePopup();
    ListEditor()->setCurrentIndex(1);
    QTest::keyClick(ListEditor(), Qt::Key_Return);
    EXPECT_EQ(Cell(7, kColumnScan), "N");

    // The header row never opens a list, and a click there leaves no cell tracked.
    Click(0, kColumnDecode);
    EXPECT_TRUE(IsRestingCell(Grid(), 7, kColumnScan));
    EXPECT_EQ(view->TrackedRow(), -1);
    EXPECT_EQ(view->TrackedColumn(), -1);
    EXPECT_EQ(view->StatusText(),
              QStringLiteral("TOTAL FREQUENCY RANGE : 26.3000 MHz ~ 30.0000 MHz"));
    EXPECT_TRUE(prompt.Texts().empty());
}

TEST_F(AppFixture, AnEditLeftWithoutAChangeIsAskedAboutBeforeATransfer) {
    Activate();
    Click(2, kColumnFrequency);
    QTest::keyClick(&Grid(), Qt::Key_F2);
    ASSERT_NE(Editor(), nullptr);
    QTest::keyClick(Editor(), Qt::Key_Escape);
    EXPECT_TRUE(view->EditPending());

    prompt.QueueAnswer(PromptAnswer::No);
    QTest::keyClick(frame, Qt::Key_R, Qt::ControlModifier);
    ASSERT_EQ(prompt.Texts(),
              (std::vector<std::string>{"Set did not end. Do you progress continuation?"}));
    EXPECT_EQ(prompt.Entries()[0].buttons, PromptButtons::YesNo);
    EXPECT_FALSE(view->TransferLocked()) << "No cancels the read";
    EXPECT_FALSE(view->EditPending());
}

// Ctrl+W or Ctrl+R over an edit holding a refused frequency stacked the frequency message on
// "Set did not end...", and Yes sent the emptied channel. The edit's message comes alone, the cell
// keeps its text, and nothing starts; New and Open wait the same way.
TEST_F(AppFixture, ACommandOverARefusedEditShowsItsMessageAloneAndDoesNotStart) {
    struct Case {
        const char* name;
        Qt::Key key;
    };
    const Case cases[] = {
        {"Ctrl+W", Qt::Key_W}, {"Ctrl+R", Qt::Key_R}, {"Ctrl+N", Qt::Key_N}, {"Ctrl+O", Qt::Key_O}};
    Activate();
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++row;
        view->Table().SetCellText(row, kColumnFrequency, "27.1850");
        Click(row, kColumnFrequency);
        Type(QStringLiteral("31.5"));
        prompt.Clear();
        QTest::keyClick(Editor(), c.key, Qt::ControlModifier);
        EXPECT_EQ(prompt.Texts(), std::vector<std::string>{kRangeError});
        EXPECT_EQ(Editor(), nullptr);
        EXPECT_EQ(Cell(row, kColumnFrequency), "27.1850");
        EXPECT_FALSE(view->TransferLocked());
        EXPECT_TRUE(dialogs.Asked().empty());
    }
}

// A frequency the radio cannot take (pasted, read from a file or a radio) was found only when its
// frame was due, after the earlier channels had gone out.
TEST_F(AppFixture, AWriteWithAChannelTheRadioCannotTakeSelectsItAndSendsNothing) {
    Activate();
    view->Table().SetCellText(2, kColumnFrequency, "27.1850");
    view->Table().SetCellText(6, kColumnFrequency, "31.5000");
    Click(1, kColumnScan);
    QTest::keyClick(frame, Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(prompt.Texts(),
              std::vector<std::string>{"Frequency is out of range or Not setp 5.0Khz"});
    EXPECT_FALSE(view->TransferLocked());
    EXPECT_EQ(Grid().GetFocusCell(), CGridCellPos(6, kColumnFrequency));
    EXPECT_TRUE(Grid().IsCellSelected(6, kColumnFrequency));
    EXPECT_EQ(Grid().GetSelectedCount(), 1);
    EXPECT_EQ(view->TrackedRow(), 6);
    EXPECT_EQ(view->TrackedColumn(), kColumnFrequency);
    EXPECT_TRUE(IsRestingCell(Grid(), 1, kColumnScan)) << "the list cell left closes";
    EXPECT_EQ(Cell(6, kColumnFrequency), "31.5000");
}

// A text that no edit check passed (a pasted one could, before pastes were checked). Saving an
// off-raster one would have stopped the channel block halfway and written the later channels'
// stale records. A channel cannot hold it now: it is refused where it enters, and Save writes
// the table as it shows.
TEST_F(AppFixture, AnOffRasterFrequencyNeverReachesTheTableOrTheFile) {
    const std::string path = Path("kept.mrl");
    dialogs.QueueAnswer(path);
    frame->OnCommand(ID_FILE_SAVE);
    const auto before = [&] {
        QFile f(QString::fromStdString(path));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray saved = before();
    ASSERT_EQ(saved.size(), 2048);

    Activate();
    view->Table().SetCellText(7, kColumnFrequency, "28.0000");
    view->Table().SetCellText(4, kColumnFrequency, "27.1873");
    EXPECT_EQ(Cell(4, kColumnFrequency), "");
    EXPECT_EQ(Grid().GetItemText(4, kColumnFrequency), QString());
    EXPECT_EQ(Grid().GetItemText(7, kColumnFrequency), QStringLiteral("28.0000"));

    // Save ends the edit still open, which checks and keeps its text.
    Click(4, kColumnFrequency);
    Type(QStringLiteral("27.185"));
    dialogs.QueueAnswer(path);
    frame->OnCommand(ID_FILE_SAVE);
    EXPECT_TRUE(prompt.Texts().empty());
    EXPECT_EQ(Cell(4, kColumnFrequency), "27.1850");
    ASSERT_EQ(dialogs.Asked().size(), 2u);
    EXPECT_NE(before(), saved);
    const QByteArray after = before();
    EXPECT_EQ(static_cast<unsigned char>(after[256 + 11 * 3 + 2]), 0x3D); // 27.1850: 0x153D
    EXPECT_EQ(static_cast<unsigned char>(after[256 + 11 * 6 + 1]), 0x15); // 28.0000: 0x15E0
    EXPECT_EQ(static_cast<unsigned char>(after[256 + 11 * 6 + 2]), 0xE0);
}
