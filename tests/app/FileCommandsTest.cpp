#include "AppFixture.h"

#include "app/Commands.h"
#include "plan/KSDataMng.h"

#include <QFile>

#include <fstream>
#include <iterator>
#include <sys/stat.h>

using namespace merlin;
using merlin::test::AppFixture;

namespace {
std::vector<std::uint8_t> Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}
} // namespace

TEST_F(AppFixture, SaveThenOpenRestoresTheTableTheListsAndTheTitle) {
    const std::string path = Path("shop plan.mrl");
    view->Table().SetCellText(3, kColumnFrequency, "27.1850");
    view->Table().SetCellText(3, kColumnDecode, "[012] 100.0");
    view->Table().SetCellText(3, kColumnScan, "N");
    view->PKeyList().setCurrentIndex(0);
    emit view->PKeyList().activated(0); // the user picks "OFF"

    dialogs.QueueAnswer(path);
    frame->OnCommand(ID_FILE_SAVE);
    ASSERT_EQ(Bytes(path).size(), 2048u);
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Merlin Zidivazeve Ver 1.0.1"));

    frame->OnCommand(ID_FILE_NEW);
    EXPECT_EQ(Cell(3, kColumnFrequency), "");
    EXPECT_EQ(view->PKeyList().currentText(), QStringLiteral("SCRAMBLE"));

    dialogs.QueueAnswer(path);
    frame->OnCommand(ID_FILE_OPEN);
    EXPECT_TRUE(prompt.Texts().empty());
    EXPECT_EQ(Cell(3, kColumnFrequency), "27.1850");
    EXPECT_EQ(Cell(3, kColumnDecode), "[012] 100.0");
    EXPECT_EQ(Cell(3, kColumnScan), "N");
    EXPECT_EQ(view->PKeyList().currentText(), QStringLiteral("OFF"));
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Merlin Zidivazeve Ver 1.0.1 - shop plan"));
}

TEST_F(AppFixture, OpenRefusesWhatIsNotADataFileAndCancelChangesNothing) {
    const std::string bad = Path("plan.mrl");
    std::vector<std::uint8_t> bytes(2048, 0);
    WriteBytes(bad, bytes);
    view->Table().SetCellText(1, kColumnFrequency, "26.5000");

    frame->OnCommand(ID_FILE_OPEN); // cancelled
    dialogs.QueueAnswer(bad);
    frame->OnCommand(ID_FILE_OPEN);
    dialogs.QueueAnswer(Path("missing.mrl"));
    frame->OnCommand(ID_FILE_OPEN);

    EXPECT_EQ(prompt.Texts(),
              (std::vector<std::string>{"\"plan.mrl\" bad file!.", "Can't read file."}));
    EXPECT_EQ(prompt.Entries()[0].icon, PromptIcon::Stop);
    EXPECT_EQ(Cell(1, kColumnFrequency), "26.5000");
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Merlin Zidivazeve Ver 1.0.1"));
}

TEST_F(AppFixture, SaveAndOpenRefuseAFifoWithTheirMessagesInsteadOfWaiting) {
    const std::string fifo = Path("fifo.mrl");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    dialogs.QueueAnswer(fifo);
    frame->OnCommand(ID_FILE_SAVE);
    dialogs.QueueAnswer(fifo);
    frame->OnCommand(ID_FILE_OPEN);
    EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{"Can't make file.", "Can't read file."}));
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Merlin Zidivazeve Ver 1.0.1"));
}

TEST_F(AppFixture, AnAdjustValueOutOfRangeIsReportedAndStillKept) {
    const std::string path = Path("aligned.mrl");
    dialogs.QueueAnswer(path);
    frame->OnCommand(ID_FILE_SAVE);
    auto bytes = Bytes(path);
    bytes[DataFileLayout::kAdjust + 2] = 250; // high power adjust, valid 0..200
    WriteBytes(path, bytes);

    dialogs.QueueAnswer(path);
    frame->OnCommand(ID_FILE_OPEN);
    dialogs.QueueAnswer(path);
    frame->OnCommand(ID_FILE_SAVE);
    EXPECT_EQ(prompt.Texts(),
              (std::vector<std::string>{"Please enter an integer between 0 and 200."}));
    EXPECT_EQ(Bytes(path)[DataFileLayout::kAdjust + 2], 250);
}

TEST(FileDialogFilters, PairsOfDescriptionAndPatternBecomeQtFilters) {
    EXPECT_EQ(NameFiltersOf(kOpenPlanDialog.filter),
              (std::vector<std::string>{"Merlin Files (*.mrl)", "All Files (*.*)"}));
    EXPECT_EQ(NameFiltersOf(kSavePlanDialog.filter),
              (std::vector<std::string>{"Merlin Files (*.mrl)"}));
    EXPECT_EQ(NameFiltersOf("Plans|*.mrl;*.bak||"),
              (std::vector<std::string>{"Plans (*.mrl *.bak)"}));
    EXPECT_TRUE(NameFiltersOf("").empty());
}
