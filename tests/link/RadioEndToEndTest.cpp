// The whole link against the radio simulator over a pseudo-terminal, at real time: the serial
// port, its watch thread, the exchange, the watchdog and the search, each fault of the radio
// ending with its message once, and the program usable afterwards.

#include "SimProcess.h"
#include "TestLinkForm.h"
#include "TestSupport.h"
#include "link/EventLoop.h"
#include "link/LinkExchange.h"
#include "link/LinkGlobals.h"
#include "link/LinkMessages.h"
#include "plan/FileCommands.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using namespace merlin;
using namespace merlin::test;
using namespace std::chrono_literals;

namespace {

struct Row {
    std::string frequency, decode, encode, scan;
};

// A plan worth checking: every kind of cell, and an unusual P-key function.
const std::vector<Row> kPlan = {
    {"26.3000", "None", "[001]  67.0", "Y"},
    {"27.0000", "[038] 250.3", "None", "N"},
    {"", "None", "None", "Y"},
    {"29.9950", "[012] 100.0", "[012] 100.0", "N"},
    {"27.1850", "[020] 131.8", "[003]  74.4", "Y"},
    {"30.0000", "None", "[037] 241.8", "Y"},
    {"", "[005]  79.7", "None", "N"},
    {"28.5000", "None", "None", "Y"},
    {"26.9650", "[030] 186.2", "[031] 192.8", "N"},
    {"27.5550", "[009]  91.5", "None", "Y"},
};
constexpr int kPlanPKey = 13; // "CH QUICK"

void FillTable(IChannelTable& table) {
    for (int r = 0; r < kChannelCount; ++r) {
        const Row& row = kPlan[static_cast<std::size_t>(r)];
        table.SetCellText(r + 1, kColumnFrequency, row.frequency);
        table.SetCellText(r + 1, kColumnDecode, row.decode);
        table.SetCellText(r + 1, kColumnEncode, row.encode);
        table.SetCellText(r + 1, kColumnScan, row.scan);
    }
}

void ExpectPlanIn(const IChannelTable& table) {
    for (int r = 0; r < kChannelCount; ++r) {
        const Row& row = kPlan[static_cast<std::size_t>(r)];
        EXPECT_EQ(table.CellText(r + 1, kColumnFrequency), row.frequency) << "row " << r + 1;
        EXPECT_EQ(table.CellText(r + 1, kColumnDecode), row.decode) << "row " << r + 1;
        EXPECT_EQ(table.CellText(r + 1, kColumnEncode), row.encode) << "row " << r + 1;
        EXPECT_EQ(table.CellText(r + 1, kColumnScan), row.scan) << "row " << r + 1;
    }
}

std::string FileText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class RadioEndToEnd : public ::testing::Test {
protected:
    RadioEndToEnd() {
        ResetLinkGlobals();
        setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
        setenv("MERLIN_SERIAL_PORTS", (dir / "radio").c_str(), 1);
        exchange = std::make_unique<CLinkExchange>(plan, form, loop, clock);
    }
    ~RadioEndToEnd() override { exchange.reset(); }

    void StartSim(std::vector<std::string> args) {
        args.insert(args.end(), {"--link", dir / "radio", "--dump", dir / "dump.txt"});
        sim = std::make_unique<SimProcess>(args);
        ASSERT_FALSE(sim->Path().empty());
    }
    // Runs the started transfer until it is over, watchdog included.
    void RunTransfer() {
        ASSERT_TRUE(form.locked) << "the transfer did not start";
        ASSERT_TRUE(loop.RunUntil([&] { return !exchange->TransferActive(); }, 30s));
    }
    void Read() {
        exchange->OnReadFromRadio();
        RunTransfer();
    }
    void Write() {
        exchange->OnWriteToRadio();
        RunTransfer();
    }
    // A data file holding kPlan, for the simulator to start from.
    void MakePlanFile() {
        CChannelPlan filePlan;
        CMemoryTable table;
        CPanelForm panelForm;
        panelForm.panel = COptionPanel::StartUp(filePlan);
        FillTable(table);
        panelForm.panel.Select(kPKeyOption, kPlanPKey);
        ASSERT_TRUE(filePlan.StoreTable(table, panelForm));
        ASSERT_TRUE(SavePlanFile(dir / "radio.mrl", filePlan, panelForm.panel).Ok());
    }
    void ExpectOnly(std::string_view text) {
        EXPECT_EQ(form.prompt.Texts(), std::vector<std::string>{std::string(text)});
    }

    TempDir dir;
    std::unique_ptr<SimProcess> sim;
    CEventLoop loop;
    CRealClock clock;
    CChannelPlan plan;
    TestLinkForm form{plan};
    std::unique_ptr<CLinkExchange> exchange;
};

} // namespace

TEST_F(RadioEndToEnd, ReadBringsTheRadiosPlanIntoTheTable) {
    MakePlanFile();
    StartSim({"--data", dir / "radio.mrl"});
    Read();
    ExpectOnly(LinkText::kUploadComplete);
    ExpectPlanIn(form.table);
    EXPECT_EQ(form.PKeySelection(), kPlanPKey);
    EXPECT_EQ(form.ModelSelection(), 0);
    EXPECT_EQ(plan.m_ModelIndex, 0);
    EXPECT_EQ(form.progress, 11);
    EXPECT_EQ(form.portPane, "                   ComPort:1");
    // The adjust values stay what the edits show.
    EXPECT_EQ(plan.m_freqencyAdjust, 82u);
    EXPECT_EQ(plan.m_wfreqencyAdjust, 0u);
    EXPECT_EQ(plan.m_MaxPowerAdjust, 140u);
    EXPECT_EQ(plan.m_MinPowerAdjust, 72u);
}

TEST_F(RadioEndToEnd, WriteLeavesTheTableInTheRadio) {
    StartSim({});
    FillTable(form.table);
    form.SelectPKey(kPlanPKey);
    Write();
    ExpectOnly(LinkText::kDownloadComplete);
    std::string expected;
    for (int r = 0; r < kChannelCount; ++r) {
        const Row& row = kPlan[static_cast<std::size_t>(r)];
        expected += "P" + std::to_string(r) + "\t" + row.frequency + "\t" + row.decode + "\t" +
                    row.encode + "\t" + row.scan + "\n";
    }
    expected += "PKEY\tCH QUICK\nMODEL\tZEN446PMR\n";
    EXPECT_EQ(FileText(dir / "dump.txt"), expected);
    EXPECT_FALSE(form.locked);
    EXPECT_TRUE(form.controlsEnabled);
}

TEST_F(RadioEndToEnd, WhatIsWrittenReadsBackTheSame) {
    StartSim({});
    FillTable(form.table);
    form.SelectPKey(kPlanPKey);
    Write();
    form.table = CMemoryTable();
    form.SelectPKey(0);
    form.prompt.Clear();
    Read();
    ExpectOnly(LinkText::kUploadComplete);
    ExpectPlanIn(form.table);
    EXPECT_EQ(form.PKeySelection(), kPlanPKey);
}

TEST_F(RadioEndToEnd, SearchFindsTheRadioAtALaterPort) {
    StartSim({});
    setenv("MERLIN_SERIAL_PORTS",
           (dir / "ttyNone0" + ":" + dir / "ttyNone1" + ":" + dir / "radio").c_str(), 1);
    exchange->OnAutoSearch();
    ASSERT_TRUE(loop.RunUntil([] { return !g_bSearching; }, 20s));
    ExpectOnly(LinkText::kSearchFound);
    EXPECT_EQ(g_nComPort, 2);
    EXPECT_EQ(FileText(dir / "config/merlin/Merlin.CFG"), "2\n");
    EXPECT_EQ(form.portPane, "                   ComPort:3");
    EXPECT_TRUE(exchange->m_pComm->IsOpen()); // the port found stays open

    form.prompt.Clear();
    Read(); // on the port found
    ExpectOnly(LinkText::kUploadComplete);
}

namespace {
struct FaultCase {
    const char* name;
    std::vector<std::string> simArgs;
    bool write;
    std::string_view message;
    std::chrono::milliseconds settle; // for answers still on their way after the end
};

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

class RadioFaults : public RadioEndToEnd, public ::testing::WithParamInterface<FaultCase> {};
} // namespace

TEST_P(RadioFaults, EndWithTheirMessageOnceAndLeaveTheProgramUsable) {
    const FaultCase& c = GetParam();
    MakePlanFile();
    std::vector<std::string> args = c.simArgs;
    args.insert(args.end(), {"--data", dir / "radio.mrl"});
    StartSim(args);
    FillTable(form.table); // a write that stops part way leaves the radio's plan as it was
    form.SelectPKey(kPlanPKey);
    if (c.write)
        Write();
    else
        Read();
    loop.RunFor(c.settle);
    ExpectOnly(c.message);
    EXPECT_FALSE(form.locked);
    EXPECT_TRUE(form.controlsEnabled);

    // The fault acted on one exchange only: the next read goes through.
    form.prompt.Clear();
    form.table = CMemoryTable();
    Read();
    ExpectOnly(LinkText::kUploadComplete);
    ExpectPlanIn(form.table);
}

// Steps count the radio's answers (see merlin-radiosim --help): read 1 = 0x7F, 4 = record 1,
// 5 = its acknowledgement, 6 = record 2; write 4 = the answer to frame 1.
INSTANTIATE_TEST_SUITE_P(
    Link, RadioFaults,
    ::testing::Values(
        FaultCase{"SilentRead", {"--silent"}, false, LinkText::kTimeout, 0ms},
        FaultCase{"SilentWrite", {"--silent"}, true, LinkText::kTimeout, 0ms},
        FaultCase{"EchoOnlyRead", {"--echo-only"}, false, LinkText::kTimeout, 0ms},
        FaultCase{"RefusedWriteStart", {"--refuse", "1"}, true, LinkText::kPleaseAgain, 0ms},
        FaultCase{"RefusedReadStart", {"--refuse", "1"}, false, LinkText::kTimeout, 0ms},
        FaultCase{
            "RefusedModelStepRetries", {"--refuse", "3"}, false, LinkText::kUploadComplete, 0ms},
        FaultCase{"RefusedRecordCheck", {"--refuse", "5"}, false, LinkText::kTimeout, 0ms},
        FaultCase{"WrongCheckAnswer", {"--wrong-check", "4"}, true, LinkText::kTimeout, 0ms},
        FaultCase{"AnswerApartFromItsEcho", {"--split", "1"}, false, LinkText::kTimeout, 0ms},
        FaultCase{"RecordInTwoBursts", {"--split", "4"}, false, LinkText::kTimeout, 0ms},
        FaultCase{"LateAnswer", {"--late", "1"}, false, LinkText::kTimeout, 1500ms},
        FaultCase{"HangUpInRead", {"--hangup", "6"}, false, LinkText::kTimeout, 0ms},
        FaultCase{"HangUpInWrite", {"--hangup", "5"}, true, LinkText::kTimeout, 0ms},
        FaultCase{"PacedRead", {"--pace"}, false, LinkText::kUploadComplete, 0ms}),
    [](const auto& fault) { return fault.param.name; });
