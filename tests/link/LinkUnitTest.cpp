// The link's plain pieces: the receive queue, the check byte, port names, the configuration
// file's text.

#include "link/EndSignals.h"
#include "link/LinkExchange.h"
#include "link/PortConfig.h"
#include "link/RxQueue.h"
#include "link/SerialPorts.h"
#include "tests/support/TestLinkForm.h"

#include <csignal>
#include <gtest/gtest.h>
#include <stdlib.h>

using namespace merlin;

TEST(RxQueue, HoldsAtMostOneLessThanItsSize) {
    CRxQueue q;
    for (int i = 0; i < CRxQueue::kCapacity; ++i)
        ASSERT_TRUE(q.PutByte(static_cast<std::uint8_t>(i)));
    EXPECT_EQ(q.Count(), 8191);
    EXPECT_FALSE(q.PutByte(1));
    std::uint8_t b = 0;
    EXPECT_TRUE(q.GetByte(b));
    EXPECT_EQ(b, 0);
    EXPECT_TRUE(q.PutByte(7)); // one slot again
}

TEST(RxQueue, EmptyQueueLeavesTheTargetUntouched) {
    CRxQueue q;
    std::uint8_t b = 0x5A;
    EXPECT_FALSE(q.GetByte(b));
    EXPECT_EQ(b, 0x5A);
}

TEST(RxQueue, CountStaysRightAcrossTheWrap) {
    CRxQueue q;
    std::uint8_t b;
    for (int i = 0; i < 8000; ++i) {
        q.PutByte(1);
        q.GetByte(b);
    }
    for (int i = 0; i < 500; ++i)
        ASSERT_TRUE(q.PutByte(static_cast<std::uint8_t>(i)));
    EXPECT_EQ(q.Count(), 500);
    for (int i = 0; i < 500; ++i) {
        ASSERT_TRUE(q.GetByte(b));
        ASSERT_EQ(b, static_cast<std::uint8_t>(i));
    }
    EXPECT_EQ(q.Count(), 0);
}

TEST(CheckByte, IsTheComplementOfTheByteSum) {
    const std::uint8_t ones[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const std::uint8_t zeros[10] = {};
    EXPECT_EQ(CLinkExchange::CalcCheckByte(ones, 10), 0xC8);
    EXPECT_EQ(CLinkExchange::CalcCheckByte(zeros, 10), 0xFF);
}

TEST(PortDevicePath, MapsIndexesToTheUsualDevices) {
    unsetenv("MERLIN_SERIAL_PORTS");
    EXPECT_EQ(PortDevicePath(0), "/dev/ttyUSB0");
    EXPECT_EQ(PortDevicePath(31), "/dev/ttyUSB31");
    EXPECT_EQ(PortDevicePath(32), "/dev/ttyACM0");
    EXPECT_EQ(PortDevicePath(64), "/dev/ttyS0");
    EXPECT_EQ(PortDevicePath(255), "/dev/ttyS191");
    EXPECT_EQ(PortDevicePath(256), std::nullopt);
    EXPECT_EQ(PortDevicePath(-1), std::nullopt);
}

TEST(PortDevicePath, TheEnvironmentListComesFirst) {
    setenv("MERLIN_SERIAL_PORTS", "/tmp/a::/tmp/c", 1);
    EXPECT_EQ(PortDevicePath(0), "/tmp/a");
    EXPECT_EQ(PortDevicePath(1), "");
    EXPECT_EQ(PortDevicePath(2), "/tmp/c");
    EXPECT_EQ(PortDevicePath(3), std::nullopt);
    unsetenv("MERLIN_SERIAL_PORTS");
}

TEST(PortConfig, ReadsTheLeadingNumberOnly) {
    EXPECT_EQ(ParsePortConfig("4\n"), 4);
    EXPECT_EQ(ParsePortConfig("  12 trailing"), 12);
    EXPECT_EQ(ParsePortConfig("\t\r\n+7"), 7);
    EXPECT_EQ(ParsePortConfig("007x"), 7);
    EXPECT_EQ(ParsePortConfig("-0"), 0);
    EXPECT_EQ(ParsePortConfig("255"), 255);
    EXPECT_EQ(ParsePortConfig("COM3"), std::nullopt);
    EXPECT_EQ(ParsePortConfig(""), std::nullopt);
    EXPECT_EQ(ParsePortConfig("- 3"), std::nullopt);
    EXPECT_EQ(ParsePortConfig(std::string_view("\0"
                                               "3",
                                               2)),
              std::nullopt);
}

TEST(PortConfig, AcceptsOnlyPortIndexesInAShortText) {
    EXPECT_EQ(ParsePortConfig("256"), std::nullopt);
    EXPECT_EQ(ParsePortConfig("-1"), std::nullopt);
    EXPECT_EQ(ParsePortConfig("99999999999"), std::nullopt);
    EXPECT_EQ(ParsePortConfig("99999999999999999999999999999"), std::nullopt);
    const std::string longest = "4" + std::string(kPortConfigMaxSize - 1, ' ');
    EXPECT_EQ(ParsePortConfig(longest), 4);
    EXPECT_EQ(ParsePortConfig(longest + " "), std::nullopt);
    // The text need not end with a NUL: nothing past its end is looked at.
    const char digits[] = {'1', '2', '3'};
    EXPECT_EQ(ParsePortConfig(std::string_view(digits, 2)), 12);
}

// The headless form takes the option controls as the window does: an adjust value past its
// range is refused with the window's message, and it and what follows keep their old values.
TEST(HeadlessForm, AdjustValueOutOfRangeIsRefusedWithTheWindowsMessage) {
    CChannelPlan plan;
    test::TestLinkForm form(plan);
    form.panel.adjust = {10, 300, 150, 20};
    form.panel.optionFlags[0] = !plan.m_OptionFlags[0];
    const auto before = plan;
    form.TakeControls();
    EXPECT_EQ(form.prompt.Texts(),
              std::vector<std::string>{"Please enter an integer between 0 and 255."});
    EXPECT_EQ(plan.m_freqencyAdjust, 10u);
    EXPECT_EQ(plan.m_wfreqencyAdjust, before.m_wfreqencyAdjust);
    EXPECT_EQ(plan.m_MaxPowerAdjust, before.m_MaxPowerAdjust);
    EXPECT_EQ(plan.m_OptionFlags, before.m_OptionFlags);

    form.panel.adjust[1] = 255;
    form.TakeControls();
    EXPECT_EQ(form.prompt.Entries().size(), 1u);
    EXPECT_EQ(plan.m_MaxPowerAdjust, 150u);
    EXPECT_EQ(plan.m_OptionFlags, form.panel.optionFlags);
}

// The handler only leaves the signal's number in the pipe; the handlers the process had come
// back when the object goes, and a signal the process ignores stays ignored.
TEST(EndSignals, HandOnTheSignalThroughThePipe) {
    const auto handlerOf = [](int signo) {
        struct sigaction now {};
        sigaction(signo, nullptr, &now);
        return now.sa_handler;
    };
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction hupBefore {};
    ASSERT_EQ(sigaction(SIGHUP, &ignore, &hupBefore), 0);
    const auto termBefore = handlerOf(SIGTERM);
    {
        CEndSignals signals;
        ASSERT_TRUE(signals.Ok());
        EXPECT_EQ(signals.Take(), 0);
        for (const int signo : {SIGTERM, SIGINT}) {
            ASSERT_EQ(raise(signo), 0);
            EXPECT_EQ(signals.Wait(), signo);
        }
        ASSERT_EQ(raise(SIGHUP), 0); // ignored, as nohup asks
        ASSERT_EQ(raise(SIGTERM), 0);
        EXPECT_EQ(signals.Take(), SIGTERM);
        EXPECT_EQ(signals.Take(), 0);
        signals.Wake();
        EXPECT_EQ(signals.Wait(), 0);
    }
    EXPECT_EQ(handlerOf(SIGTERM), termBefore);
    EXPECT_EQ(handlerOf(SIGHUP), SIG_IGN);
    sigaction(SIGHUP, &hupBefore, nullptr);
}
