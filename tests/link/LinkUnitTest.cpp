// SPDX-License-Identifier: GPL-3.0-or-later
// The link's plain pieces: the receive queue, the check byte, port names, the configuration
// file's text.

#include "link/EndSignals.h"
#include "link/LinkExchange.h"
#include "link/PortConfig.h"
#include "link/RxQueue.h"
#include "link/SerialPorts.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TestLinkForm.h"

#include <csignal>
#include <gtest/gtest.h>
#include <stdlib.h>

using namespace merlin;

TEST(RxQueue, HoldsAtMostOneLessThanItsSize) {
    CRxQueue q;
    // kCapacity puts all succeed and Count then reads 8191, so kCapacity is the number of bytes
    // the queue holds; the next put is refused instead of overwriting.
    for (int i = 0; i < CRxQueue::kCapacity; ++i)
        ASSERT_TRUE(q.PutByte(static_cast<std::uint8_t>(i)));
    EXPECT_EQ(q.Count(), 8191);
    EXPECT_FALSE(q.PutByte(1));
    std::uint8_t b = 0;
    EXPECT_TRUE(q.GetByte(b));
    EXPECT_EQ(b, 0);
    // Taking one byte frees exactly one slot, so a put succeeds again.
    EXPECT_TRUE(q.PutByte(7)); // one slot again
}

TEST(RxQueue, EmptyQueueLeavesTheTargetUntouched) {
    CRxQueue q;
    std::uint8_t b = 0x5A;
    // On an empty queue GetByte returns false and leaves the caller's byte as it was (0x5A here).
    EXPECT_FALSE(q.GetByte(b));
    EXPECT_EQ(b, 0x5A);
}

TEST(RxQueue, CountStaysRightAcrossTheWrap) {
    CRxQueue q;
    std::uint8_t b;
    // 8000 paired puts and gets move both ends 8000 slots on, so the next 500 bytes run past the
    // 8191 mark and Count must still come out right across the wrap.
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

// The check byte is 0xFF minus the byte sum: 1+2+...+10 = 55 = 0x37, and 0xFF - 0x37 = 0xC8; ten
// zeros sum to 0, giving 0xFF.
TEST(CheckByte, IsTheComplementOfTheByteSum) {
    const std::uint8_t ones[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const std::uint8_t zeros[10] = {};
    EXPECT_EQ(CLinkExchange::CalcCheckByte(ones, 10), 0xC8);
    EXPECT_EQ(CLinkExchange::CalcCheckByte(zeros, 10), 0xFF);
}

TEST(PortDevicePath, MapsIndexesToTheUsualDevices) {
    test::ScopedEnv env;
    // With the variable unset, indexes 0-31 map to ttyUSB, 32-63 to ttyACM and 64-255 to ttyS0 to
    // ttyS191 (255 - 64 = 191); anything outside 0-255 has no path.
    env.Unset("MERLIN_SERIAL_PORTS");
    EXPECT_EQ(PortDevicePath(0), "/dev/ttyUSB0");
    EXPECT_EQ(PortDevicePath(31), "/dev/ttyUSB31");
    EXPECT_EQ(PortDevicePath(32), "/dev/ttyACM0");
    EXPECT_EQ(PortDevicePath(64), "/dev/ttyS0");
    EXPECT_EQ(PortDevicePath(255), "/dev/ttyS191");
    EXPECT_EQ(PortDevicePath(256), std::nullopt);
    EXPECT_EQ(PortDevicePath(-1), std::nullopt);
}

TEST(PortDevicePath, TheEnvironmentListComesFirst) {
    test::ScopedEnv env;
    // An empty entry between two colons keeps its index as an empty path, and past the list's end
    // there is no path at all, with no fallback to the usual devices.
    env.Set("MERLIN_SERIAL_PORTS", "/tmp/a::/tmp/c");
    EXPECT_EQ(PortDevicePath(0), "/tmp/a");
    EXPECT_EQ(PortDevicePath(1), "");
    EXPECT_EQ(PortDevicePath(2), "/tmp/c");
    EXPECT_EQ(PortDevicePath(3), std::nullopt);
}

TEST(PortConfig, TheFolderComesFromTheConfigHomeOrTheHome) {
    const struct {
        const char *xdg, *home;
        const char *path, *base; // base: the folder that must exist for the path to be made
    } cases[] = {
        {"/x/config", "/h", "/x/config", "/x"},
        {nullptr, "/h", "/h/.config", "/h"},
        {"relative", "/h/", "/h/.config", "/h"},
        {"/h/.config", "/h", "/h/.config", "/h"},
        {"/h/a/b/", "/h", "/h/a/b", "/h"},
        {"/hx/config", "/h", "/hx/config", "/hx"},
        // Nothing is made in the root folder.
        {nullptr, "/", "/.config", "/.config"},
        {"/config", "/h", "/config", "/config"},
        {nullptr, nullptr, "", ""},
    };
    // A relative config home is ignored in favour of home/.config, trailing slashes are dropped,
    // and base is the first folder below the root, so "/hx/config" gets "/hx" and not "/h".
    for (const auto& c : cases) {
        const ConfigHome home = FindConfigHome(c.xdg, c.home);
        EXPECT_EQ(home.path, c.path)
            << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "");
        EXPECT_EQ(home.base, c.base)
            << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "");
    }
}

TEST(PortConfig, ReadsTheLeadingNumberOnly) {
    // Leading whitespace, a plus sign and leading zeros are accepted, and "-0" reads as 0;
    // trailing text is ignored, but a gap after the sign or a leading NUL refuses the text.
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
    // Only 0-255 is accepted, and numbers far past any integer type are refused rather than
    // wrapped.
    EXPECT_EQ(ParsePortConfig("256"), std::nullopt);
    EXPECT_EQ(ParsePortConfig("-1"), std::nullopt);
    EXPECT_EQ(ParsePortConfig("99999999999"), std::nullopt);
    EXPECT_EQ(ParsePortConfig("99999999999999999999999999999"), std::nullopt);
    // A text of exactly kPortConfigMaxSize characters still parses; one character more refuses it.
    const std::string longest = "4" + std::string(kPortConfigMaxSize - 1, ' ');
    EXPECT_EQ(ParsePortConfig(longest), 4);
    EXPECT_EQ(ParsePortConfig(longest + " "), std::nullopt);
    // The text need not end with a NUL: nothing past its end is looked at.
    const char digits[] = {'1', '2', '3'};
    EXPECT_EQ(ParsePortConfig(std::string_view(digits, 2)), 12);
}

// The headless form takes the option controls as the window does: the first adjust value past
// its range is refused with the window's message. The plan keeps the value, which Save writes as
// it always has.
TEST(HeadlessForm, AdjustValueOutOfRangeIsRefusedWithTheWindowsMessage) {
    CPlanDocument plan;
    test::TestLinkForm form(plan);
    // Both 300 (limit 255) and 250 (limit 200) are out of range, yet TakeControls reports only the
    // first, 300.
    plan.MutableOptions().adjust = {10, 300, 250, 20};
    form.TakeControls();
    EXPECT_EQ(form.prompt.Texts(),
              std::vector<std::string>{"Please enter an integer between 0 and 255."});

    plan.SetAdjust(kAdjustWideBand, 255);
    form.TakeControls();
    EXPECT_EQ(form.prompt.Texts(),
              (std::vector<std::string>{"Please enter an integer between 0 and 255.",
                                        "Please enter an integer between 0 and 200."}));
    // With every value in range, no third message is added, and the plan keeps the values exactly
    // as set.
    plan.SetAdjust(kAdjustMaxPower, 200);
    form.TakeControls();
    EXPECT_EQ(form.prompt.Entries().size(), 2u);
    EXPECT_EQ(plan.Options().adjust, (std::array<unsigned, 4>{10, 255, 200, 20}));
}

// The handler only leaves the signal's number in the pipe; the handlers the process had come
// back when the object goes, and a signal the process ignores stays ignored.
TEST(EndSignals, HandOnTheSignalThroughThePipe) {
    // Passing a null new action only reads the current handler, leaving it unchanged.
    const auto handlerOf = [](int signo) {
        struct sigaction now {};
        sigaction(signo, nullptr, &now);
        return now.sa_handler;
    };
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction hupBefore {};
    // SIGHUP is ignored before CEndSignals is made so the test can check that it stays ignored.
    ASSERT_EQ(sigaction(SIGHUP, &ignore, &hupBefore), 0);
    const auto termBefore = handlerOf(SIGTERM);
    {
        CEndSignals signals;
        ASSERT_TRUE(signals.Ok());
        // Take returns 0 at once when no signal is pending, while Wait blocks until one arrives.
        EXPECT_EQ(signals.Take(), 0);
        for (const int signo : {SIGTERM, SIGINT}) {
            ASSERT_EQ(raise(signo), 0);
            EXPECT_EQ(signals.Wait(), signo);
        }
        // The ignored SIGHUP never reaches the pipe, so only SIGTERM is taken, then 0.
        ASSERT_EQ(raise(SIGHUP), 0); // ignored, as nohup asks
        ASSERT_EQ(raise(SIGTERM), 0);
        EXPECT_EQ(signals.Take(), SIGTERM);
        EXPECT_EQ(signals.Take(), 0);
        // Wake makes a Wait return 0 with no signal behind it.
        signals.Wake();
        EXPECT_EQ(signals.Wait(), 0);
    }
    EXPECT_EQ(handlerOf(SIGTERM), termBefore);
    EXPECT_EQ(handlerOf(SIGHUP), SIG_IGN);
    // The process's own SIGHUP handling is put back so later tests see it as before.
    sigaction(SIGHUP, &hupBefore, nullptr);
}
