#include "AppFixture.h"

#include "app/KSDoc.h"
#include "plan/ValueTables.h"

#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>

#include <fstream>
#include <sys/stat.h>

using namespace merlin;
using merlin::test::AppFixture;

TEST_F(AppFixture, StartsWithANewPlanInAFixedSizeWindow) {
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Merlin Zidivazeve Ver 1.0.1"));
    EXPECT_EQ(frame->minimumSize(), frame->maximumSize()) << "the window cannot be resized";
    EXPECT_FALSE(frame->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_LT(frame->width(), frame->screen()->availableGeometry().width())
        << "the window shrinks to the form instead of keeping the screen's size";
    EXPECT_TRUE(prompt.Texts().empty());
    EXPECT_EQ(frame->PortPaneText(), QStringLiteral("                   ComPort:1"));

    EXPECT_EQ(view->StatusText(), QStringLiteral("FREQUENCY RANGE : 26.3000 MHz ~ 30.0000 MHz"));
    for (int row = 1; row <= 10; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(Cell(row, kColumnCh), "P" + std::to_string(row - 1));
        EXPECT_EQ(Cell(row, kColumnFrequency), "");
        EXPECT_EQ(Cell(row, kColumnDecode), "None");
        EXPECT_EQ(Cell(row, kColumnEncode), "None");
        EXPECT_EQ(Cell(row, kColumnScan), "Y");
    }
    EXPECT_EQ(view->Progress().minimum(), 0);
    EXPECT_EQ(view->Progress().maximum(), 10);
}

TEST_F(AppFixture, OptionControlsHoldTheirStartUpValues) {
    CReadOnlyComboBox& pkey = view->PKeyList();
    ASSERT_EQ(pkey.count(), 19);
    EXPECT_EQ(pkey.itemText(0), QStringLiteral("OFF"));
    EXPECT_EQ(pkey.itemText(18), QStringLiteral("CALL"));
    EXPECT_EQ(pkey.currentText(), QStringLiteral("SCRAMBLE"));
    EXPECT_TRUE(pkey.IsReadOnly());

    const COptionPanel& panel = view->Panel();
    EXPECT_EQ(panel.adjust, (std::array<unsigned, 4>{82, 0, 140, 72}));
    EXPECT_EQ(panel.optionFlags, (std::array<bool, 6>{false, true, true, false, false, false}));
    EXPECT_EQ(panel.formChecks, (std::array<bool, 4>{true, true, true, true}));
    EXPECT_EQ(panel.serial, "");
    EXPECT_EQ(panel.model, 0);
    for (int list = 0; list < kOptionListCount; ++list) {
        const int expected = list == 0 ? 1 : list == 8 ? 4 : list == 14 ? 2 : list == 15 ? 5 : -1;
        EXPECT_EQ(panel.selection[static_cast<std::size_t>(list)], expected) << "list " << list;
    }
    const CChannelPlan& plan = view->Plan();
    EXPECT_EQ(plan.m_freqencyAdjust, 82u);
    EXPECT_EQ(plan.m_MinPowerAdjust, 72u);
    EXPECT_EQ(plan.OptionFlagByte(), 0x06);
}

TEST_F(AppFixture, EnterAndEscapeNeitherCloseNorTriggerAnything) {
    Activate();
    for (QWidget* target :
         {static_cast<QWidget*>(view), static_cast<QWidget*>(&view->PKeyList())}) {
        target->setFocus();
        for (auto key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
            QTest::keyClick(target, key);
    }
    QTest::qWait(20);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(prompt.Texts().empty());
    EXPECT_TRUE(dialogs.Asked().empty());
    EXPECT_EQ(view->PKeyList().currentText(), QStringLiteral("SCRAMBLE"));
}

namespace {
struct NoRadioPort : AppFixture {
    NoRadioPort() : AppFixture("/nonexistent/ttyS0") {}
};
} // namespace

TEST_F(NoRadioPort, StartsUsableWhenTheConfiguredPortCannotBeOpened) {
    EXPECT_TRUE(frame->isVisible());
    ASSERT_EQ(prompt.Texts(), (std::vector<std::string>{"Can't Open COM Port!"}));
    EXPECT_EQ(prompt.Entries()[0].icon, PromptIcon::Stop);
    EXPECT_EQ(frame->PortPaneText(), QString());
    EXPECT_EQ(Cell(1, kColumnCh), "P0");
    // Why, in the status bar.
    EXPECT_EQ(frame->statusBar()->currentMessage(),
              QStringLiteral("COM1: /nonexistent/ttyS0: No such file or directory"));
}

TEST(Document, KeepsTheFirstBytesOfARegularFileAndRefusesAnythingElse) {
    QTemporaryDir dir;
    const auto path = [&](const char* name) {
        return QFile::encodeName(dir.filePath(QString::fromLatin1(name))).toStdString();
    };
    std::ofstream(path("five.dat"), std::ios::binary) << "\x01\x02\x03\x04\x05";
    std::ofstream(path("one.dat"), std::ios::binary) << "\x07";
    ASSERT_EQ(mkfifo(path("fifo.dat").c_str(), 0600), 0);
    struct Case {
        std::string path;
        bool opened;
        std::int32_t value;
    };
    const Case cases[] = {
        {path("five.dat"), true, 0x04030201},
        {path("one.dat"), true, 7},
        {path("missing.dat"), false, 0},
        {path("fifo.dat"), false, 0}, // would wait for a writer
        {"/dev/zero", false, 0},
        {dir.path().toStdString(), false, 0},
    };
    for (const auto& c : cases) {
        CKSDoc doc;
        EXPECT_EQ(doc.OnOpenDocument(c.path), c.opened) << c.path;
        EXPECT_EQ(doc.Value(), c.value) << c.path;
    }
}

TEST(StartUp, AFifoOnTheCommandLineEndsStartUpWithItsMessage) {
    test::EnsureApp();
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("plan.mrl"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    PromptRecorder prompt;
    FileDialogRecorder dialogs;
    CKSApp app{&prompt, &dialogs};
    EXPECT_FALSE(app.InitInstance({fifo}));
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"Failed to open document."});
    EXPECT_EQ(app.MainFrame(), nullptr);
}
