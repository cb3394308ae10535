// The whole link against the radio simulator over a pseudo-terminal, at real time: the serial
// port, its watch thread, the exchange and the search, and two exchanges side by side. The
// radio's faults run on a simulated line and clock (RadioFaultsTest.cpp), so that no outcome
// here depends on how fast the machine is.

#include "RadioPlan.h"
#include "link/EventLoop.h"
#include "link/LinkExchange.h"
#include "link/LinkMessages.h"
#include "link/SerialLink.h"
#include "plan/FileCommands.h"
#include "tests/support/SimProcess.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLinkForm.h"

#include <array>
#include <atomic>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>

using namespace merlin;
using namespace merlin::test;
using namespace std::chrono_literals;

namespace {

std::string FileText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class RadioEndToEnd : public ::testing::Test {
protected:
    RadioEndToEnd() {
        setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
        setenv("MERLIN_SERIAL_PORTS", (dir / "radio").c_str(), 1);
        exchange = std::make_unique<CLinkExchange>(plan, form, loop, port, clock);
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
        CChannelPlan filePlan = RadioPlan();
        COptionPanel panel = COptionPanel::StartUp(filePlan);
        panel.Select(kPKeyOption, kPlanPKey);
        ASSERT_TRUE(SavePlanFile(dir / "radio.mrl", filePlan, panel).Ok());
    }
    void ExpectOnly(std::string_view text) {
        EXPECT_EQ(form.prompt.Texts(), std::vector<std::string>{std::string(text)});
    }

    TempDir dir;
    std::unique_ptr<SimProcess> sim;
    CEventLoop loop;
    CRealClock clock{loop};
    CSerialLink port;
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

TEST_F(RadioEndToEnd, SearchFindsTheRadioAtALaterPort) {
    StartSim({});
    setenv("MERLIN_SERIAL_PORTS",
           (dir / "ttyNone0" + ":" + dir / "ttyNone1" + ":" + dir / "radio").c_str(), 1);
    exchange->OnAutoSearch();
    ASSERT_TRUE(loop.RunUntil([&] { return !exchange->IsSearching(); }, 20s));
    ExpectOnly(LinkText::kSearchFound);
    EXPECT_EQ(exchange->ComPort(), 2);
    EXPECT_EQ(FileText(dir / "config/merlin/Merlin.CFG"), "2\n");
    EXPECT_EQ(form.portPane, "                   ComPort:3");
    EXPECT_TRUE(exchange->PortOpen()); // the port found stays open

    form.prompt.Clear();
    Read(); // on the port found
    ExpectOnly(LinkText::kUploadComplete);
}

// Each exchange has its own state, port, clock and event loop: two run side by side, each on a
// thread of its own, and neither waits for the other's pauses.
TEST_F(RadioEndToEnd, TwoExchangesDriveTwoSimulatorsAtOnce) {
    MakePlanFile();
    SimProcess first({"--link", dir / "radio1", "--pace", "--data", dir / "radio.mrl"});
    SimProcess second({"--link", dir / "radio2", "--pace", "--data", dir / "radio.mrl"});
    ASSERT_FALSE(first.Path().empty());
    ASSERT_FALSE(second.Path().empty());
    setenv("MERLIN_SERIAL_PORTS", (dir / "radio1" + ":" + dir / "radio2").c_str(), 1);

    struct Side {
        std::vector<std::string> texts;
        CMemoryTable table;
    };
    std::array<Side, 2> sides;
    std::atomic<int> started = 0;
    const auto run = [&](int index) {
        CEventLoop sideLoop;
        CRealClock sideClock(sideLoop);
        CSerialLink sidePort;
        CChannelPlan sidePlan;
        TestLinkForm sideForm(sidePlan);
        CLinkExchange side(sidePlan, sideForm, sideLoop, sidePort, sideClock);
        side.SetComPort(index);
        ++started;
        while (started < 2) // both begin together
            std::this_thread::yield();
        side.OnReadFromRadio();
        sideLoop.RunUntil([&] { return !side.TransferActive(); }, 30s);
        sides[static_cast<std::size_t>(index)] = {sideForm.prompt.Texts(), sideForm.table};
    };
    std::thread a(run, 0), b(run, 1);
    a.join();
    b.join();
    for (const Side& side : sides) {
        EXPECT_EQ(side.texts, std::vector<std::string>{std::string(LinkText::kUploadComplete)});
        ExpectPlanIn(side.table);
    }
}
