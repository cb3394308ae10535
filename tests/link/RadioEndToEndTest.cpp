// SPDX-License-Identifier: GPL-3.0-or-later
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
#include "tests/support/MemoryTable.h"
#include "tests/support/SimRig.h"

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

class RadioEndToEnd : public ::testing::Test, protected SimRig {
protected:
    void StartSim(std::vector<std::string> args) { ASSERT_TRUE(SimRig::StartSim(std::move(args))); }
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
        CPlanDocument filePlan = RadioPlan();
        ASSERT_TRUE(SavePlanFile(dir / "radio.mrl", filePlan).Ok());
    }
    void ExpectOnly(std::string_view text) {
        EXPECT_EQ(form.prompt.Texts(), std::vector<std::string>{std::string(text)});
    }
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
    EXPECT_EQ(plan.Options().model, 0);
    EXPECT_EQ(form.progress, 11);
    EXPECT_EQ(form.portPane, "                   ComPort:1");
    // A read leaves the adjust values as they were.
    EXPECT_EQ(plan.Options().adjust, (std::array<unsigned, 4>{82, 0, 140, 72}));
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
    env.Set("MERLIN_SERIAL_PORTS", dir / "ttyNone0" + ":" + dir / "ttyNone1" + ":" + dir / "radio");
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
    env.Set("MERLIN_SERIAL_PORTS", dir / "radio1" + ":" + dir / "radio2");

    struct Side {
        std::vector<std::string> texts;
        CMemoryTable table;
    };
    const auto texts = [](const CPlanDocument& doc) {
        CMemoryTable table;
        for (int row = kFirstChannelRow; row <= kChannelCount; ++row)
            for (int column = kColumnFrequency; column <= kColumnScan; ++column)
                table.SetCellText(row, column, CellTextOf(doc, row, column));
        return table;
    };
    std::array<Side, 2> sides;
    std::atomic<int> started = 0;
    const auto run = [&](int index) {
        CEventLoop sideLoop;
        CRealClock sideClock(sideLoop);
        CSerialLink sidePort;
        CPlanDocument sidePlan;
        TestLinkForm sideForm(sidePlan);
        CLinkExchange side(sidePlan, sideForm, sideLoop, sidePort, sideClock);
        side.SetComPort(index);
        ++started;
        while (started < 2) // both begin together
            std::this_thread::yield();
        side.OnReadFromRadio();
        sideLoop.RunUntil([&] { return !side.TransferActive(); }, 30s);
        sides[static_cast<std::size_t>(index)] = {sideForm.prompt.Texts(), texts(sidePlan)};
    };
    std::thread a(run, 0), b(run, 1);
    a.join();
    b.join();
    for (const Side& side : sides) {
        EXPECT_EQ(side.texts, std::vector<std::string>{std::string(LinkText::kUploadComplete)});
        ExpectPlanIn(side.table);
    }
}
