// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppFixture.h"

#include "app/Commands.h"
#include "plan/KSDataMng.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>

#include <fstream>
#include <functional>
#include <iterator>
#include <sys/stat.h>

using namespace merlin;
using merlin::test::AppFixture;

namespace {
// Reads the whole file as raw bytes; a missing or unreadable file gives an empty vector, so the
// size checks that follow fail instead of reading garbage.
std::vector<std::uint8_t> Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
// Replaces the file at path with exactly these bytes, creating it if needed; the temporary stream
// is flushed and closed at the end of the statement.
void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}
} // namespace

TEST_F(AppFixture, SaveThenOpenRestoresTheTableTheListsAndTheTitle) {
    // The space is kept in the name, and the title checked below shows the name without its .mrl
    // extension.
    const std::string path = Path("shop plan.mrl");
    view->Table().SetCellText(3, kColumnFrequency, "27.1850");
    view->Table().SetCellText(3, kColumnDecode, "[012] 100.0");
    view->Table().SetCellText(3, kColumnScan, "N");
    // The list is moved and then activated, as a user's pick does both, so the plan takes "OFF".
    view->PKeyList().setCurrentIndex(0);
    emit view->PKeyList().activated(0); // the user picks "OFF"

    // The recorder answers the next file dialog with this path; a dialog with no queued answer
    // counts as cancelled.
    dialogs.QueueAnswer(path);
    frame->OnCommand(ID_FILE_SAVE);
    // A saved plan is always 2048 bytes; ASSERT stops here because everything after reads this
    // file back.
    ASSERT_EQ(Bytes(path).size(), 2048u);
    EXPECT_EQ(frame->ShownTitle(), QStringLiteral("Merlin Zidivazeve Ver 1.0.1 - shop plan"));

    // New puts the table and the P Key List back to their start-up values: an empty frequency and
    // SCRAMBLE.
    frame->OnCommand(ID_FILE_NEW);
    EXPECT_EQ(Cell(3, kColumnFrequency), "");
    EXPECT_EQ(view->PKeyList().currentText(), QStringLiteral("SCRAMBLE"));

    dialogs.QueueAnswer(path);
    frame->OnCommand(ID_FILE_OPEN);
    // No box at all: the plan had just been saved, so neither New nor Open asked about unsaved
    // work.
    EXPECT_TRUE(prompt.Texts().empty());
    EXPECT_EQ(Cell(3, kColumnFrequency), "27.1850");
    EXPECT_EQ(Cell(3, kColumnDecode), "[012] 100.0");
    EXPECT_EQ(Cell(3, kColumnScan), "N");
    EXPECT_EQ(view->PKeyList().currentText(), QStringLiteral("OFF"));
    EXPECT_EQ(frame->ShownTitle(), QStringLiteral("Merlin Zidivazeve Ver 1.0.1 - shop plan"));
}

TEST_F(AppFixture, OpenRefusesWhatIsNotADataFileAndCancelChangesNothing) {
    const std::string bad = Path("plan.mrl");
    // The right size for a plan file but all zeros, so Open must refuse it rather than load it.
    std::vector<std::uint8_t> bytes(2048, 0);
    WriteBytes(bad, bytes);
    view->Table().SetCellText(1, kColumnFrequency, "26.5000");

    // Nothing is queued, so this dialog is cancelled and must produce no box.
    frame->OnCommand(ID_FILE_OPEN); // cancelled
    dialogs.QueueAnswer(bad);
    frame->OnCommand(ID_FILE_OPEN);
    dialogs.QueueAnswer(Path("missing.mrl"));
    frame->OnCommand(ID_FILE_OPEN);

    // Exactly two boxes: the cancelled dialog shows none, the zero file gives the bad-file message
    // with its bare file name, and the missing file gives the read error.
    EXPECT_EQ(prompt.Texts(),
              (std::vector<std::string>{"\"plan.mrl\" bad file!.", "Can't read file."}));
    EXPECT_EQ(prompt.Entries()[0].icon, PromptIcon::Stop);
    // None of the three failed opens touches the table or names the window after a file.
    EXPECT_EQ(Cell(1, kColumnFrequency), "26.5000");
    EXPECT_EQ(frame->ShownTitle(), QStringLiteral("Merlin Zidivazeve Ver 1.0.1"));
}

TEST_F(AppFixture, SaveAndOpenRefuseAFifoWithTheirMessagesInsteadOfWaiting) {
    const std::string fifo = Path("fifo.mrl");
    // Opening a FIFO blocks until its other end is opened, so a command that simply opened it
    // would hang the test; both must fail at once with their own messages.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    dialogs.QueueAnswer(fifo);
    frame->OnCommand(ID_FILE_SAVE);
    dialogs.QueueAnswer(fifo);
    frame->OnCommand(ID_FILE_OPEN);
    EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{"Can't make file.", "Can't read file."}));
    EXPECT_EQ(frame->ShownTitle(), QStringLiteral("Merlin Zidivazeve Ver 1.0.1"));
}

TEST_F(AppFixture, AnAdjustValueOutOfRangeIsReportedAndStillKept) {
    // The untouched start-up plan is saved first, so there is a valid file in which to alter one
    // byte.
    const std::string path = Path("aligned.mrl");
    dialogs.QueueAnswer(path);
    frame->OnCommand(ID_FILE_SAVE);
    auto bytes = Bytes(path);
    bytes[DataFileLayout::kAdjust + 2] = 250; // high power adjust, valid 0..200
    WriteBytes(path, bytes);

    dialogs.QueueAnswer(path);
    // Across this open and the save that follows, the range message is shown exactly once, and the
    // save writes 250 back unchanged.
    frame->OnCommand(ID_FILE_OPEN);
    dialogs.QueueAnswer(path);
    frame->OnCommand(ID_FILE_SAVE);
    EXPECT_EQ(prompt.Texts(),
              (std::vector<std::string>{"Please enter an integer between 0 and 200."}));
    EXPECT_EQ(Bytes(path)[DataFileLayout::kAdjust + 2], 250);
}

namespace {
// The unsaved-work question; prompt texts are compared with it exactly, newline included.
constexpr const char* kSaveChanges =
    "The channel plan has been changed.\nDo you want to save the changes?";

struct UnsavedWork : AppFixture {
    // What the user types into a FREQUENCY cell, ended with Enter.
    void TypeFrequency(int row, const char* text) {
        // Click focuses the cell, typing opens its editor, and Return ends the edit so the value
        // is committed and formatted, e.g. "27.185" becomes "27.1850".
        Click(row, kColumnFrequency);
        Type(QString::fromLatin1(text));
        QTest::keyClick(Editor(), Qt::Key_Return);
    }
    // The commands that replace the plan or close the window, each as the user gives it.
    struct Command {
        const char* name;
        std::function<void()> run;
    };
    // Menu and toolbar ids go through OnCommand, Ctrl+R is a key press on the frame, and closing
    // uses close(), so each path the user can take is covered.
    std::vector<Command> Commands() {
        // The id is captured by value, so each returned runner keeps its own command.
        const auto command = [this](int id) { return [this, id] { frame->OnCommand(id); }; };
        return {{"New", command(ID_FILE_NEW)},
                {"Open", command(ID_FILE_OPEN)},
                {"Open Backup", command(ID_FILE_OPEN_BACKUP)},
                {"Import CSV", command(ID_FILE_IMPORT_CSV)},
                {"Ctrl+R", [this] { QTest::keyClick(frame, Qt::Key_R, Qt::ControlModifier); }},
                {"Uplaod", command(ID_TOOLBAR_READ)},
                {"File > Exit", command(ID_APP_EXIT)},
                {"toolbar Exit", command(ID_TOOLBAR_EXIT)},
                {"closing the window", [this] { frame->close(); }}};
    }
    // True only when the command shows exactly the unsaved-work question; the queued Cancel stops
    // the command there, and DropAnswers discards it when no question came, so it cannot answer a
    // later box.
    bool Asks(const std::function<void()>& run) {
        prompt.Clear();
        prompt.QueueAnswer(PromptAnswer::Cancel);
        run();
        prompt.DropAnswers();
        return prompt.Texts() == std::vector<std::string>{kSaveChanges};
    }
};
} // namespace

// New, Open, Read from Radio and closing dropped the user's work without a word.
TEST_F(UnsavedWork, IsAskedAboutFirstAndCancelLeavesEverythingAsItWas) {
    Activate();
    TypeFrequency(3, "27.185");
    // An edit left without a change: a read would also ask whether to go on with it.
    Click(5, kColumnFrequency);
    // F2 opens the cell's editor and Escape leaves it unchanged, yet the view still reports an
    // edit pending, which every command below must keep.
    QTest::keyClick(&Grid(), Qt::Key_F2);
    QTest::keyClick(Editor(), Qt::Key_Escape);
    ASSERT_TRUE(view->EditPending());

    // The question must come before any file dialog, transfer or close, so a Cancel leaves the
    // typed value, the shown window, the unlocked table and the pending edit as they were.
    for (const Command& c : Commands()) {
        SCOPED_TRACE(c.name);
        prompt.Clear();
        prompt.QueueAnswer(PromptAnswer::Cancel);
        c.run();
        ASSERT_EQ(prompt.Texts(), std::vector<std::string>{kSaveChanges}) << "one question, first";
        EXPECT_EQ(prompt.Entries()[0].buttons, PromptButtons::SaveDiscardCancel);
        EXPECT_EQ(Cell(3, kColumnFrequency), "27.1850");
        EXPECT_TRUE(frame->isVisible());
        EXPECT_FALSE(view->TransferLocked());
        EXPECT_TRUE(view->EditPending());
        EXPECT_TRUE(dialogs.Asked().empty());
    }
}

TEST_F(UnsavedWork, DiscardGoesOnAndSaveSavesBeforeTheCommandGoesOn) {
    Activate();
    const std::string path = Path("kept.mrl");
    TypeFrequency(3, "27.185");
    // Discard lets New go on without saving, so the typed value is gone.
    prompt.QueueAnswer(PromptAnswer::Discard);
    frame->OnCommand(ID_FILE_NEW);
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{kSaveChanges});
    EXPECT_EQ(Cell(3, kColumnFrequency), "");

    TypeFrequency(6, "27.185");
    prompt.Clear();
    prompt.QueueAnswer(PromptAnswer::Save);
    dialogs.QueueAnswer(path); // Save's file
    dialogs.QueueAnswer(path); // Open's
    frame->OnCommand(ID_FILE_OPEN);
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{kSaveChanges});
    // Save's dialog is recorded before Open's, which proves the plan is saved before Open replaces
    // it.
    ASSERT_EQ(dialogs.Asked().size(), 2u);
    EXPECT_EQ(dialogs.Asked()[0].mode, FileDialogSpec::Mode::Save);
    EXPECT_EQ(dialogs.Asked()[1].mode, FileDialogSpec::Mode::Open);
    EXPECT_EQ(Cell(6, kColumnFrequency), "27.1850") << "saved, then opened";

    // A Save the user cancels keeps the work and stops the command.
    TypeFrequency(4, "28.0");
    prompt.Clear();
    prompt.QueueAnswer(PromptAnswer::Save);
    // No file is queued, so Save's dialog is cancelled; that is the third dialog recorded, and New
    // stops with row 4 kept.
    frame->OnCommand(ID_FILE_NEW);
    EXPECT_EQ(dialogs.Asked().size(), 3u);
    EXPECT_EQ(Cell(4, kColumnFrequency), "28.0000");

    // Closing: saved, then closed.
    const std::string last = Path("last.mrl");
    // The QPointer turns null once the frame is deleted, which shows the close went on after the
    // save.
    QPointer<CMainFrame> watched = frame;
    prompt.QueueAnswer(PromptAnswer::Save);
    dialogs.QueueAnswer(last);
    frame->close();
    // Delivers pending deferred deletions, so a frame deleted with deleteLater is gone before the
    // check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull());
    // One byte of the file written during close confirms the save held row 4's value.
    EXPECT_EQ(Bytes(last)[256 + 11 * 3 + 2], 0xE0); // row 4's 28.0000: 0x15E0
}

TEST_F(UnsavedWork, CountsWhatTheUserChangedSinceNewOpenOrSave) {
    Activate();
    const std::string path = Path("plan.mrl");
    // Open, its file dialog cancelled: nothing changes whether it asks or not.
    const auto open = [&] { frame->OnCommand(ID_FILE_OPEN); };
    EXPECT_FALSE(Asks(open)) << "nothing changed since start-up";

    emit view->PKeyList().activated(4); // the entry already shown
    EXPECT_FALSE(Asks(open));
    // A different entry, shown and then picked, counts as a change where the entry already shown
    // did not.
    view->PKeyList().setCurrentIndex(9);
    emit view->PKeyList().activated(9);
    EXPECT_TRUE(Asks(open)) << "a P Key List choice";

    // Discard answers New's question; after New the plan counts as unchanged.
    prompt.QueueAnswer(PromptAnswer::Discard);
    frame->OnCommand(ID_FILE_NEW);
    EXPECT_FALSE(Asks(open)) << "New";

    // The paste goes through Ctrl+V on the window into the cell focused by the click.
    QGuiApplication::clipboard()->setText(QStringLiteral("27.1850"));
    Click(2, kColumnFrequency);
    QTest::keyClick(frame, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(Cell(2, kColumnFrequency), "27.1850");
    EXPECT_TRUE(Asks(open)) << "a paste";

    dialogs.QueueAnswer(path);
    frame->OnCommand(ID_FILE_SAVE);
    EXPECT_FALSE(Asks(open)) << "Save";

    // Delete acts on the focused cell, still row 2 from the paste.
    QTest::keyClick(&Grid(), Qt::Key_Delete);
    ASSERT_EQ(Cell(2, kColumnFrequency), "");
    EXPECT_TRUE(Asks(open)) << "Delete";

    // Discard answers Open's question about the Delete; the queued path then reopens the saved
    // file, bringing the pasted value back.
    prompt.QueueAnswer(PromptAnswer::Discard);
    dialogs.QueueAnswer(path);
    open();
    ASSERT_EQ(Cell(2, kColumnFrequency), "27.1850");
    EXPECT_FALSE(Asks(open)) << "Open";

    // Typing counts before the edit has ended.
    Click(6, kColumnFrequency);
    Type(QStringLiteral("26.5"));
    EXPECT_TRUE(Asks(open)) << "an open edit";
}

// Filters are "description|pattern" pairs; semicolons between patterns become spaces, a trailing
// "||" ends the list, and an empty string gives no filters.
TEST(FileDialogFilters, PairsOfDescriptionAndPatternBecomeQtFilters) {
    EXPECT_EQ(NameFiltersOf(kOpenPlanDialog.filter),
              (std::vector<std::string>{"Merlin Files (*.mrl)", "All Files (*.*)"}));
    EXPECT_EQ(NameFiltersOf(kSavePlanDialog.filter),
              (std::vector<std::string>{"Merlin Files (*.mrl)"}));
    EXPECT_EQ(NameFiltersOf("Plans|*.mrl;*.bak||"),
              (std::vector<std::string>{"Plans (*.mrl *.bak)"}));
    EXPECT_TRUE(NameFiltersOf("").empty());
}
