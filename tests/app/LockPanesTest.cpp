// SPDX-License-Identifier: GPL-3.0-or-later
// The Caps, Num and Scroll panes and where they read the locks.

#include "AppFixture.h"

#include "app/LockIndicators.h"
#include "tests/support/TempDir.h"

#include <filesystem>
#include <fstream>

#if defined(MERLIN_HAVE_XKB)
#include <xcb/xcb.h>
#define explicit explicit_field // a field of the extension's header
#include <xcb/xkb.h>
#undef explicit
#endif

using namespace merlin;
using merlin::test::AppFixture;

namespace {

using Panes = std::array<QString, 3>;

TEST(LedLockState, ReadsTheKeyboardLedsThatExist) {
    merlin::test::TempDir leds;
    const auto led = [&](const std::string& name, const char* brightness) {
        std::filesystem::create_directory(leds / name);
        std::ofstream(leds / name + "/brightness") << brightness;
    };
    led("input3::capslock", "1\n");
    led("input3::numlock", "0\n");
    led("input7::scrolllock", "2\n");
    led("phy0-led", "1\n");
    EXPECT_EQ(CLedLockState(leds.Path()).Read(), (LockStates{true, false, true}));

    std::filesystem::remove_all(leds / "input7::scrolllock");
    led("input7::scrolllock", "");
    EXPECT_EQ(CLedLockState(leds.Path()).Read(), (LockStates{true, false, false}))
        << "an unreadable brightness counts as off";
    EXPECT_EQ(CLedLockState(leds / "missing").Read(), (LockStates{false, false, false}));
}

// A lock state source the test sets, and that reports its changes as a display's would.
struct ScriptedLocks : ILockKeyState {
    LockStates* state;
    std::function<void()>* changed;
    ScriptedLocks(LockStates* s, std::function<void()>* c) : state(s), changed(c) {}
    LockStates Read() const override { return *state; }
    void Watch(std::function<void()> f) override { *changed = std::move(f); }
};

TEST_F(AppFixture, LockPanesShowTheStateTheirSourceReports) {
    LockStates state{true, false, false};
    std::function<void()> changed;
    frame->UseLockKeyState(std::make_unique<ScriptedLocks>(&state, &changed));
    EXPECT_EQ(frame->LockPaneTexts(), (Panes{"CAP", "", ""}));
    ASSERT_TRUE(changed) << "the panes listen to the source";

    state = {false, true, true};
    changed();
    EXPECT_EQ(frame->LockPaneTexts(), (Panes{"", "NUM", "SCRL"}));

    // A source that cannot tell is read again when a lock key is released in the window.
    state = {true, true, false};
    EXPECT_EQ(frame->LockPaneTexts(), (Panes{"", "NUM", "SCRL"}));
    QTest::keyRelease(&view->PKeyList(), Qt::Key_CapsLock);
    EXPECT_EQ(frame->LockPaneTexts(), (Panes{"CAP", "NUM", ""}));
}

#if defined(MERLIN_HAVE_XKB)
// Run by ctest under xvfb-run (app_lock_panes_on_x); skipped on the offscreen platform.
TEST_F(AppFixture, LockPanesOnXFollowTheServersCapsLock) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display";
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    ASSERT_NE(x11, nullptr);
    xcb_connection_t* c = x11->connection();
    // Locked as another program would lock it: no key reaches the window.
    const auto lockCaps = [c](bool on) {
        xcb_xkb_latch_lock_state(c, XCB_XKB_ID_USE_CORE_KBD, XCB_MOD_MASK_LOCK,
                                 on ? XCB_MOD_MASK_LOCK : 0, 0, 0, 0, 0, 0);
        xcb_flush(c);
    };
    ASSERT_EQ(frame->LockPaneTexts()[kCapsLock], QString()) << "a new server starts unlocked";
    lockCaps(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return frame->LockPaneTexts()[kCapsLock] == "CAP"; }, 30000));
    lockCaps(false);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return frame->LockPaneTexts()[kCapsLock].isEmpty(); }, 30000));
}
#endif

} // namespace
