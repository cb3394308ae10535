// SPDX-License-Identifier: GPL-3.0-or-later
// The link's threads: the event loop's hand-off and the serial watch thread over a real
// pseudo-terminal; the transfer watchdog and the search timer on a clock the test moves.

#include "ScriptedLinkFixture.h"
#include "link/EventLoop.h"
#include "link/LinkExchange.h"
#include "link/LinkMessages.h"
#include "link/SerialLink.h"
#include "tests/support/LinkExchangeAccess.h"
#include "tests/support/MemoryPortConfig.h"
#include "tests/support/PtyPair.h"
#include "tests/support/TempDir.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sys/ioctl.h>
#include <termios.h>

using namespace merlin;
using namespace merlin::test;
using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;

TEST(EventLoop, RunAndWaitRunsTheCallOnTheOwningThread) {
    CEventLoop loop;
    std::thread::id ranOn;
    bool result = false;
    std::thread sender(
        [&] { result = loop.RunAndWait([&] { ranOn = std::this_thread::get_id(); }, {}); });
    loop.RunUntil([&] { return ranOn != std::thread::id{}; }, 5s);
    sender.join();
    EXPECT_TRUE(result);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(EventLoop, ReceiverGoneRefusesWaitingAndLaterCalls) {
    CEventLoop loop;
    std::atomic<int> ran = 0;
    std::atomic<bool> first = true;
    std::thread sender([&] { first = loop.RunAndWait([&] { ++ran; }, {}); });
    std::this_thread::sleep_for(20ms);
    loop.Close();
    sender.join();
    std::thread late([&] { EXPECT_FALSE(loop.RunAndWait([&] { ++ran; }, {})); });
    late.join();
    loop.RunFor(20ms);
    EXPECT_FALSE(first);
    EXPECT_EQ(ran, 0);
}

TEST(EventLoop, CancelledWaitNeverRunsItsCall) {
    CEventLoop loop;
    std::stop_source stop;
    std::atomic<bool> ran = false;
    std::atomic<bool> result = true;
    std::thread sender([&] { result = loop.RunAndWait([&] { ran = true; }, stop.get_token()); });
    std::this_thread::sleep_for(20ms);
    stop.request_stop();
    sender.join();
    loop.RunFor(20ms);
    EXPECT_FALSE(result);
    EXPECT_FALSE(ran);
}

TEST(EventLoop, TimerTicksUntilKilled) {
    CEventLoop loop;
    int ticks = 0;
    loop.StartTimer(1, 5ms, [&](int id) {
        EXPECT_EQ(id, 1);
        if (++ticks == 3)
            loop.KillTimer(id);
    });
    EXPECT_TRUE(loop.RunUntil([&] { return ticks == 3; }, 5s));
    loop.RunFor(30ms);
    EXPECT_EQ(ticks, 3);
}

// The serial port over a pseudo-terminal.

namespace {
struct BurstLog {
    std::mutex mutex;
    std::vector<Bytes> bursts;
    std::size_t Size() {
        std::lock_guard lock(mutex);
        return bursts.size();
    }
};

CSerialLink::Receiver Collect(CSerialLink& link, BurstLog& log) {
    return [&link, &log](std::stop_token) {
        Bytes burst;
        std::uint8_t b;
        while (link.m_QueueRead.GetByte(b))
            burst.push_back(b);
        std::lock_guard lock(log.mutex);
        log.bursts.push_back(burst);
        return true;
    };
}

bool WaitFor(const std::function<bool()>& done) {
    for (int i = 0; i < 500 && !done(); ++i)
        std::this_thread::sleep_for(10ms);
    return done();
}
} // namespace

TEST(SerialLink, MissingDeviceFailsWithoutAThread) {
    TempDir dir;
    CSerialLink link;
    EXPECT_FALSE(link.Open(dir / "ttyNone", 9600));
    EXPECT_FALSE(link.IsOpen());
    EXPECT_EQ(link.LastError(), ENOENT);
    EXPECT_NE(link.LastErrorText().find(dir / "ttyNone"), std::string::npos);
}

TEST(SerialLink, SecondOpenerIsTurnedAwayAsBusy) {
    PtyPair pty;
    CSerialLink first, second;
    ASSERT_TRUE(first.Open(pty.Path(), 9600));
    EXPECT_FALSE(second.Open(pty.Path(), 9600));
    EXPECT_EQ(second.LastError(), EBUSY);
    first.Close();
    EXPECT_TRUE(second.Open(pty.Path(), 9600));
}

TEST(SerialLink, CloseLeavesTheTerminalOpenableByAnyUser) {
    // The exclusive mode is the terminal's, and the test's own descriptor of it keeps the
    // terminal alive across Close, as the simulator's does: read it there, not on the master.
    PtyPair pty;
    const auto exclusive = [&] {
        const int fd = open(pty.Path().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        int on = -1;
        if (fd >= 0) {
            ioctl(fd, TIOCGEXCL, &on);
            close(fd);
        }
        return on;
    };
    CSerialLink link;
    ASSERT_TRUE(link.Open(pty.Path(), 9600));
    if (geteuid() == 0) { // only root may open an exclusive terminal to look
        EXPECT_EQ(exclusive(), 1);
    }
    link.Close();
    EXPECT_EQ(exclusive(), 0);
}

// A terminal that another program (or a person at a console) uses after the link is back as it
// was: not raw at 9600, as the link leaves it while it has it.
TEST(SerialLink, CloseGivesTheTerminalItsOwnSettingsBack) {
    PtyPair pty;
    const int fd = open(pty.Path().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    termios cooked{};
    ASSERT_EQ(tcgetattr(fd, &cooked), 0);
    cooked.c_iflag |= ICRNL | IXON;
    cooked.c_oflag |= OPOST | ONLCR;
    cooked.c_lflag |= ICANON | ECHO | ISIG;
    cooked.c_cc[VMIN] = 1;
    cfsetispeed(&cooked, B38400);
    cfsetospeed(&cooked, B38400);
    ASSERT_EQ(tcsetattr(fd, TCSANOW, &cooked), 0);
    ASSERT_EQ(tcgetattr(fd, &cooked), 0);
    const auto same = [](const termios& a, const termios& b) {
        return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
               a.c_lflag == b.c_lflag && cfgetispeed(&a) == cfgetispeed(&b) &&
               cfgetospeed(&a) == cfgetospeed(&b) &&
               std::equal(std::begin(a.c_cc), std::end(a.c_cc), std::begin(b.c_cc));
    };

    CSerialLink link;
    for (int opening = 0; opening < 2; ++opening) {
        ASSERT_TRUE(link.Open(pty.Path(), 9600));
        termios now{};
        ASSERT_EQ(tcgetattr(fd, &now), 0);
        EXPECT_EQ(cfgetospeed(&now), B9600);
        EXPECT_EQ(now.c_lflag & ICANON, 0u);
        link.Close();
        ASSERT_EQ(tcgetattr(fd, &now), 0);
        EXPECT_TRUE(same(now, cooked)) << "opening " << opening;
    }
    close(fd);
}

TEST(SerialLink, EachBurstIsHandedOverOnce) {
    PtyPair pty;
    CSerialLink link;
    BurstLog log;
    link.SetReceiver(Collect(link, log));
    ASSERT_TRUE(link.Open(pty.Path(), 9600));
    const std::uint8_t out[2] = {0x32, 0x00};
    EXPECT_EQ(link.Write(out, 2), 2u);
    EXPECT_EQ(pty.Take(2), (Bytes{0x32, 0x00}));

    pty.Send({1, 2, 3, 0xFF});
    ASSERT_TRUE(WaitFor([&] { return log.Size() == 1; }));
    std::this_thread::sleep_for(60ms); // well past the 20 ms that end a burst
    pty.Send({4, 5});
    ASSERT_TRUE(WaitFor([&] { return log.Size() == 2; }));
    link.Close();
    EXPECT_EQ(log.bursts[0], (Bytes{1, 2, 3, 0xFF}));
    EXPECT_EQ(log.bursts[1], (Bytes{4, 5}));
}

TEST(SerialLink, CloseWhileWaitingHandsNothingOver) {
    PtyPair pty;
    CSerialLink link;
    BurstLog log;
    link.SetReceiver(Collect(link, log));
    ASSERT_TRUE(link.Open(pty.Path(), 9600));
    std::this_thread::sleep_for(20ms);
    link.Close();
    EXPECT_FALSE(link.IsOpen());
    EXPECT_EQ(log.Size(), 0u);
}

TEST(SerialLink, CloseDoesNotWaitForAUiThreadThatIsClosingIt) {
    // The UI thread closes the port while the watch thread waits to hand it a burst: the wait
    // must give way, or both threads wait for each other.
    PtyPair pty;
    CEventLoop loop;
    CSerialLink link;
    std::atomic<bool> handing = false, ran = false;
    link.SetReceiver([&](std::stop_token cancel) {
        handing = true;
        return loop.RunAndWait([&] { ran = true; }, cancel);
    });
    ASSERT_TRUE(link.Open(pty.Path(), 9600));
    pty.Send({0x7F});
    ASSERT_TRUE(WaitFor([&] { return handing.load(); }));
    link.Close();
    loop.RunFor(20ms);
    EXPECT_FALSE(ran);
    EXPECT_EQ(link.m_QueueRead.Count(), 1); // the burst stays queued
    ASSERT_TRUE(link.Open(pty.Path(), 9600));
    EXPECT_EQ(link.m_QueueRead.Count(), 0); // and is not taken for the next exchange's
    link.Close();
}

TEST(SerialLink, HangUpLeavesAPortThatStillCloses) {
    PtyPair pty;
    CSerialLink link;
    BurstLog log;
    link.SetReceiver(Collect(link, log));
    ASSERT_TRUE(link.Open(pty.Path(), 9600));
    pty.Send({0x7F});
    ASSERT_TRUE(WaitFor([&] { return log.Size() == 1; }));
    pty.CloseMaster();
    std::this_thread::sleep_for(50ms);
    link.Close();
    EXPECT_EQ(log.Size(), 1u);
    const std::uint8_t b = 0x32;
    EXPECT_EQ(link.Write(&b, 1), 0u);
}

// The transfer watchdog and the search timer.

namespace {
class LinkTimers : public ScriptedLinkTest {
protected:
    LinkTimers() : ScriptedLinkTest({100ms, 1ms}) {}
    bool RunToEnd() { return rig.RunTransfer(); }
};
} // namespace

TEST_F(LinkTimers, SilentRadioTimesOutAfterOnePeriod) {
    exchange.OnReadFromRadio();
    ASSERT_TRUE(form.locked);
    form.controlsEnabled = false;
    ASSERT_TRUE(RunToEnd());
    // 500 ms before the port opens, 100 before the watchdog starts, then one period.
    EXPECT_EQ(clock.Elapsed(), 700ms);
    EXPECT_EQ(form.prompt.Texts(), std::vector<std::string>{std::string(LinkText::kTimeout)});
    EXPECT_EQ(form.prompt.Entries()[0].icon, PromptIcon::Stop);
    EXPECT_FALSE(form.locked);
    EXPECT_TRUE(form.controlsEnabled);
    EXPECT_EQ(exchange.Snapshot().m_nLinkMode,
              CLinkExchange::kReading); // an expiry changes nothing else
}

TEST_F(LinkTimers, EachSilentPeriodSpendsOneRetry) {
    exchange.OnWriteToRadio();
    LinkExchangeAccess::SetRetry(exchange, 3);
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(clock.Elapsed(), 200ms + 100ms + 3 * 100ms);
    EXPECT_EQ(exchange.Snapshot().m_nRetry, 0);
    EXPECT_EQ(form.Count(LinkText::kTimeout), 1);
}

// Only a step of the exchange feeds the watchdog. After the handshake's last step, answers that
// lead nowhere and stray bytes keep coming, yet the end comes one period after that step.
TEST_F(LinkTimers, BurstsThatMoveNothingOnLeaveTheWatchdogToRunOut) {
    exchange.OnReadFromRadio();
    Deliver({0x32, 0x7F});
    Deliver({0x44, 0x7F});
    ASSERT_EQ(exchange.Snapshot().g_nHandshake, 2);
    const auto lastStep = clock.Now();
    for (const Bytes& burst : {Bytes{0x44, 0x7F}, Bytes{0x44, 0x7F}, Bytes{0x13}, {0x6F}}) {
        rig.RunFor(20ms);
        Deliver(burst);
    }
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(clock.Now() - lastStep, 100ms);
    EXPECT_EQ(form.prompt.Texts(), std::vector<std::string>{std::string(LinkText::kTimeout)});
}

TEST_F(LinkTimers, ExpiryAfterAWriteRefusalAddsNoMessageButUnlocksAgain) {
    exchange.OnWriteToRadio();
    Deliver({0x32, 0xFF});
    EXPECT_EQ(form.prompt.Texts(), std::vector<std::string>{std::string(LinkText::kPleaseAgain)});
    form.locked = true; // to see the expiry unlock once more
    form.controlsEnabled = false;
    ASSERT_TRUE(RunToEnd());
    EXPECT_FALSE(form.locked);
    EXPECT_TRUE(form.controlsEnabled);
    EXPECT_EQ(form.prompt.Entries().size(), 1u);
    ASSERT_EQ(form.outcomes.size(), 1u) << "the expiry reports no second end";
    EXPECT_EQ(form.outcomes[0].end, TransferEnd::Refused);
}

TEST_F(LinkTimers, ExpiryAfterAReadRefusalReportsTheTimeout) {
    exchange.OnReadFromRadio();
    LinkExchangeAccess::SetRetry(exchange, 0);
    Deliver({0x32, 0xFF});
    EXPECT_FALSE(form.locked);
    EXPECT_TRUE(form.prompt.Entries().empty());
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(form.prompt.Texts(), std::vector<std::string>{std::string(LinkText::kTimeout)});
}

TEST_F(LinkTimers, NewTransferStopsTheWaitingWatchdog) {
    exchange.OnWriteToRadio();
    Deliver({0x32, 0xFF}); // ended by a refusal; its watchdog waits on
    const auto first = exchange.Snapshot().watchdog;
    ASSERT_FALSE(first->Ended());
    exchange.OnReadFromRadio();
    EXPECT_TRUE(first->Stopped());
    EXPECT_NE(exchange.Snapshot().watchdog, first);
    ASSERT_TRUE(RunToEnd());
    rig.RunFor(250ms);
    EXPECT_EQ(form.Count(LinkText::kTimeout), 1);
    EXPECT_TRUE(first->Ended());
}

TEST_F(LinkTimers, EndedExchangeExpiresNever) {
    exchange.OnReadFromRadio();
    exchange.EndLinkExchange();
    rig.RunFor(300ms);
    EXPECT_TRUE(form.prompt.Entries().empty());
    ASSERT_EQ(form.outcomes.size(), 1u);
    EXPECT_EQ(form.outcomes[0].end, TransferEnd::Interrupted);
    EXPECT_TRUE(exchange.Snapshot().watchdog->Ended());
}

// What a signal ends the program with: a read or a search stops where it stands, lets the port
// go, and nothing it left behind speaks up afterwards.
TEST_F(LinkTimers, EndingForExitLeavesNothingRunning) {
    exchange.OnReadFromRadio();
    Deliver({0x32, 0x7F});
    ASSERT_TRUE(exchange.PortOpen());
    exchange.EndForExit();
    EXPECT_FALSE(exchange.PortOpen());
    EXPECT_FALSE(form.locked);
    EXPECT_FALSE(exchange.TransferActive());

    exchange.OnAutoSearch();
    ASSERT_TRUE(rig.RunUntil([&] { return exchange.Snapshot().m_nPortIndex == 1; }));
    exchange.EndForExit();
    EXPECT_FALSE(exchange.IsSearching());
    EXPECT_FALSE(exchange.PortOpen());
    rig.RunFor(1s);
    EXPECT_EQ(clock.NextEvent(), std::nullopt);
    EXPECT_FALSE(exchange.PortOpen());
    EXPECT_TRUE(form.prompt.Entries().empty());
}

TEST_F(LinkTimers, SearchWithNoRadioAnywhereFails) {
    env.Set("MERLIN_SERIAL_PORTS", "");
    exchange.OnAutoSearch();
    ASSERT_TRUE(rig.RunUntil([&] { return !exchange.IsSearching(); }));
    EXPECT_EQ(form.prompt.Texts(), std::vector<std::string>{std::string(LinkText::kSearchFailed)});
    EXPECT_EQ(exchange.Snapshot().m_nPortIndex, 256);
    EXPECT_EQ(exchange.ComPort(), 0);
    EXPECT_EQ(form.statusLine, "TOTAL FREQUENCY RANGE : 26.3000 MHz ~ 30.0000 MHz");
}

TEST_F(LinkTimers, SearchAfterAnEarlierCommandIsNotStoppedAtOnce) {
    exchange.RequestStop(); // left behind by a read, a write, New, Open or Save
    exchange.OnAutoSearch();
    EXPECT_EQ(form.statusLine, "CHECKING : COM1 , 'AUTO STOP' Please Any Key ");
    ASSERT_TRUE(rig.RunUntil([&] { return exchange.Snapshot().m_nPortIndex == 1; }));
    EXPECT_TRUE(exchange.IsSearching());
    EXPECT_EQ(Sent(), Bytes{0x32}); // the probe
    exchange.OnAutoStop();
    ASSERT_TRUE(rig.RunUntil([&] { return !exchange.Snapshot().g_bStopRequest; }));
    EXPECT_FALSE(exchange.IsSearching());
    EXPECT_EQ(form.prompt.Texts(), std::vector<std::string>{std::string(LinkText::kSearchStopped)});
    EXPECT_TRUE(exchange.PortOpen()); // the configured port, reopened
}

namespace {
// Ports as files in the test's folder: a path opens when its file is there, unless the test has
// it refused.
class CFolderPorts final : public CScriptedTransport {
public:
    bool Open(const std::string& path, unsigned baud) override {
        openError = access(path.c_str(), F_OK) != 0 ? ENOENT : refused.count(path) ? EBUSY : 0;
        return CScriptedTransport::Open(path, baud);
    }
    std::set<std::string> refused;
};

// The search at its own period of 200 ms, moved tick by tick.
class PortSearch : public ::testing::Test {
protected:
    PortSearch() {
        env.Set("XDG_CONFIG_HOME", dir / "config");
        // COM1, COM3 and COM5 are there, COM4 refuses; COM2 and everything past COM5 are not.
        for (const char* name : {"ttyA", "ttyC", "ttyD", "ttyE"})
            std::ofstream(dir / name).close();
        line.refused.insert(dir / "ttyD");
        const std::string ports = dir / "ttyA" + ":" + dir / "ttyB" + ":" + dir / "ttyC" + ":" +
                                  dir / "ttyD" + ":" + dir / "ttyE";
        env.Set("MERLIN_SERIAL_PORTS", ports);
    }

    // One tick of the search timer; what it wrote, and on which port.
    std::pair<std::string, Bytes> Tick() {
        const auto next = clock.NextEvent();
        if (!next)
            return {};
        clock.AdvanceTo(*next);
        loop.RunFor(0ms);
        ++ticks;
        return {line.IsOpen() ? line.m_strPortName : std::string(), line.TakeSent()};
    }

    ScopedEnv env;
    TempDir dir;
    CEventLoop loop;
    CManualClock clock;
    CFolderPorts line;
    CPlanDocument plan;
    TestLinkForm form{plan};
    CMemoryPortConfig config;
    CLinkExchange exchange{plan, form, loop, line, clock, {}, &config};
    int ticks = 0;
};
} // namespace

TEST_F(PortSearch, OnlyPortsThatOpenSpendATick) {
    exchange.OnAutoSearch();
    line.TakeSent();
    EXPECT_EQ(Tick(), std::make_pair(dir / "ttyA", Bytes{0x32}));
    EXPECT_EQ(form.statusLine, "CHECKING : COM1 , 'AUTO STOP' Please Any Key ");
    EXPECT_EQ(Tick(), std::make_pair(dir / "ttyC", Bytes{0x32})); // COM2 passed over
    EXPECT_EQ(form.statusLine, "CHECKING : COM3 , 'AUTO STOP' Please Any Key ");
    EXPECT_EQ(Tick(), std::make_pair(dir / "ttyE", Bytes{0x32})); // COM4 too, and told
    EXPECT_EQ(form.problems,
              std::vector<std::string>{"COM4: " + dir / "ttyD" + ": " + std::strerror(EBUSY)});
    EXPECT_TRUE(form.prompt.Entries().empty());
    Tick(); // nothing opens past COM5: the search ends here
    EXPECT_FALSE(exchange.IsSearching());
    EXPECT_EQ(form.prompt.Texts(), std::vector<std::string>{std::string(LinkText::kSearchFailed)});
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(clock.NextEvent(), std::nullopt);
    EXPECT_EQ(exchange.ComPort(), 0);
    EXPECT_EQ(exchange.LastSearchEnd(), SearchEnd::NotFound);
    EXPECT_EQ(config.index, std::nullopt);
}

// The search said "Successful connection!!" while the port it found was kept nowhere, and
// `merlin-cli search` exited 0.
TEST_F(PortSearch, ARadioFoundWhosePortCannotBeKeptSaysWhy) {
    // The configuration file itself, not the fixture's store in memory.
    CLinkExchange files{plan, form, loop, line, clock};
    std::ofstream(dir / "file").close();
    for (const bool folderMissing : {true, false}) {
        SCOPED_TRACE(folderMissing);
        form.problems.clear();
        std::string reason;
        if (folderMissing) {
            env.Set("XDG_CONFIG_HOME", dir / "file/config");
            reason = "the port could not be saved (" + dir / "file" + " is not a folder)";
        } else {
            env.Set("XDG_CONFIG_HOME", dir / "config");
            std::filesystem::create_directories(dir / "config/merlin/Merlin.CFG");
            reason = dir / "config/merlin/Merlin.CFG" + ": the port could not be saved (" +
                     std::strerror(EISDIR) + ")";
        }
        files.OnAutoSearch();
        ASSERT_EQ(Tick().first, dir / "ttyA");
        line.Deliver({0x32, 0x7F});
        Tick();
        EXPECT_FALSE(files.IsSearching());
        EXPECT_EQ(files.ComPort(), 0);
        EXPECT_EQ(form.problems, std::vector<std::string>{reason});
        EXPECT_FALSE(files.PortConfigProblem().empty());
    }
    env.Set("XDG_CONFIG_HOME", dir / "config2");
    files.OnAutoSearch();
    Tick();
    line.Deliver({0x32, 0x7F});
    Tick();
    EXPECT_EQ(files.PortConfigProblem(), "");
    EXPECT_TRUE(std::filesystem::exists(dir / "config2/merlin/Merlin.CFG"));
}

TEST_F(PortSearch, RadioBehindAMissingPortIsFoundAtTheNextTick) {
    exchange.OnAutoSearch();
    Tick();
    ASSERT_EQ(Tick().first, dir / "ttyC");
    line.Deliver({0x32, 0x7F});
    Tick();
    EXPECT_FALSE(exchange.IsSearching());
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(form.prompt.Texts(), std::vector<std::string>{std::string(LinkText::kSearchFound)});
    EXPECT_EQ(exchange.ComPort(), 2);
    EXPECT_EQ(form.portPane, "                   ComPort:3");
    EXPECT_EQ(exchange.LastSearchEnd(), SearchEnd::Found);
    EXPECT_EQ(config.index, 2);
}

// A port found that cannot be kept is still the port in use, and the user is told why it was
// not kept.
TEST_F(PortSearch, PortFoundThatCannotBeKeptIsUsedAndTold) {
    config.saveProblem = "Merlin.CFG: the port could not be saved (Read-only file system)";
    exchange.OnAutoSearch();
    Tick();
    line.Deliver({0x32, 0x7F});
    Tick();
    EXPECT_EQ(exchange.LastSearchEnd(), SearchEnd::Found);
    EXPECT_EQ(exchange.ComPort(), 0);
    EXPECT_EQ(form.problems, std::vector<std::string>{config.saveProblem});
}

TEST_F(PortSearch, AutoStopEndsTheSearchAsStopped) {
    exchange.OnAutoSearch();
    Tick();
    exchange.OnAutoStop();
    Tick();
    EXPECT_FALSE(exchange.IsSearching());
    EXPECT_EQ(exchange.LastSearchEnd(), SearchEnd::Stopped);
    EXPECT_EQ(config.index, std::nullopt);
}
