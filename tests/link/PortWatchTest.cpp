// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/PortWatch.h"
#include "tests/support/PtyPair.h"

#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

using namespace merlin;
using merlin::test::PtyPair;

namespace {
using State = CPortWatch::State;
constexpr PortPresence kAbsent{};
constexpr PortPresence kFirst{true, 11};
constexpr PortPresence kSecond{true, 22};
constexpr auto kAnswers = ProbeAnswer::Answered;
constexpr auto kSilent = ProbeAnswer::Silent;
constexpr auto kNoOpen = ProbeAnswer::CannotOpen;

struct Look {
    PortPresence presence;
    ProbeAnswer answer;
    bool programs; // this look starts a radio
    State after;   // the state once the look (and a program it started) is done
};

// Feeds the looks in order; a look that starts a radio is finished at once.
void Play(const char* name, const std::vector<Look>& looks) {
    CPortWatch watch;
    for (std::size_t i = 0; i < looks.size(); ++i) {
        const Look& l = looks[i];
        const bool programs = watch.Look(l.presence, l.answer);
        EXPECT_EQ(programs, l.programs) << name << ", look " << i;
        if (programs) {
            EXPECT_EQ(watch.Current(), State::Programming) << name << ", look " << i;
            watch.Finished();
        }
        EXPECT_EQ(watch.Current(), l.after) << name << ", look " << i;
    }
}
} // namespace

// Each radio is taken once: a radio that stays, answering, is never taken again, and the next one
// only after the last has been seen gone.
TEST(PortWatch, EveryRadioOnceAndTheNextOnlyAfterTheLastHasGone) {
    Play("plugged in, pulled out, plugged in", {{kAbsent, kNoOpen, false, State::Waiting},
                                                {kFirst, kAnswers, true, State::Done},
                                                {kFirst, kAnswers, false, State::Done},
                                                {kFirst, kAnswers, false, State::Done},
                                                {kAbsent, kNoOpen, false, State::Waiting},
                                                {kAbsent, kNoOpen, false, State::Waiting},
                                                {kSecond, kAnswers, true, State::Done}});
    Play("another device under the same name between two looks",
         {{kFirst, kAnswers, true, State::Done},
          {kSecond, kAnswers, false, State::Waiting},
          {kSecond, kAnswers, true, State::Done}});
    Play("switched off, then on: one silent look is not enough to count it gone",
         {{kFirst, kAnswers, true, State::Done},
          {kFirst, kSilent, false, State::Done},
          {kFirst, kAnswers, false, State::Done},
          {kFirst, kSilent, false, State::Done},
          {kFirst, kSilent, false, State::Waiting},
          {kFirst, kAnswers, true, State::Done}});
    Play("a port that is there but silent, or cannot be opened, is no radio",
         {{kFirst, kSilent, false, State::Waiting},
          {kFirst, kNoOpen, false, State::Waiting},
          {kAbsent, kAnswers, false, State::Waiting},
          {kFirst, kAnswers, true, State::Done}});
}

TEST(PortWatch, ProbesOnlyWhereARadioMayAnswer) {
    CPortWatch watch;
    EXPECT_FALSE(watch.WantsProbe(kAbsent));
    EXPECT_TRUE(watch.WantsProbe(kFirst));
    ASSERT_TRUE(watch.Look(kFirst, kAnswers));
    EXPECT_FALSE(watch.WantsProbe(kFirst)) << "a radio being programmed is not probed";
    watch.Finished();
    EXPECT_TRUE(watch.WantsProbe(kFirst));
    EXPECT_FALSE(watch.WantsProbe(kSecond)) << "another device: the last radio has gone";
}

// The probe over a real pseudo-terminal: the opening byte goes out, and a 0x7F back (after the
// echo, in its own burst or the same) is an answer; silence is not.
TEST(PortWatch, ProbeSendsTheOpeningByteAndTakesTheReadyAnswer) {
    for (const bool echoFirst : {true, false}) {
        PtyPair radio;
        std::thread answer([&] {
            const auto sent = radio.Take(1);
            ASSERT_EQ(sent, std::vector<std::uint8_t>{0x32});
            if (echoFirst)
                radio.Send({0x32, 0x7F});
            else
                radio.Send({0x7F});
        });
        EXPECT_EQ(ProbeRadio(radio.Path(), 2000), ProbeAnswer::Answered) << echoFirst;
        answer.join();
    }
    PtyPair silent;
    EXPECT_EQ(ProbeRadio(silent.Path(), 100), ProbeAnswer::Silent);
    EXPECT_EQ(ProbeRadio("/nonexistent/port", 100), ProbeAnswer::CannotOpen);
}

TEST(PortWatch, PresenceTellsOneDeviceFromAnother) {
    PtyPair a, b;
    const PortPresence pa = LookAtPort(a.Path());
    EXPECT_TRUE(pa.present);
    EXPECT_EQ(LookAtPort(a.Path()).identity, pa.identity);
    EXPECT_NE(LookAtPort(b.Path()).identity, pa.identity);
    EXPECT_FALSE(LookAtPort("/nonexistent/port").present);
    EXPECT_FALSE(LookAtPort("").present);
}
