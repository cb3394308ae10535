// SPDX-License-Identifier: GPL-3.0-or-later
// Each fault of the radio, on the simulator's radio in this process and a clock the test moves:
// the transfer ends with its message once, and the program is usable afterwards. No outcome
// depends on how fast the machine runs.

#include "RadioPlan.h"
#include "ScriptedLinkFixture.h"
#include "link/LinkMessages.h"
#include "plan/FileCommands.h"

using namespace merlin;
using namespace merlin::test;
using namespace std::chrono_literals;

namespace {
struct FaultCase {
    const char* name;
    sim::RadioFaults faults;
    bool pace;
    bool write;
    std::string_view message;
    TransferEnd end;
    int channels;          // the radio confirmed
    bool persists = false; // the fault acts on every exchange, not the first only
};

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

sim::RadioFaults Silent() {
    sim::RadioFaults f;
    f.silent = true;
    return f;
}
sim::RadioFaults EchoOnly() {
    sim::RadioFaults f;
    f.echoOnly = true;
    return f;
}
sim::RadioFaults Chatter() {
    sim::RadioFaults f;
    f.chatter = true;
    return f;
}
sim::RadioFaults AnswerSevenF() {
    sim::RadioFaults f;
    f.answer7f = true;
    return f;
}
sim::RadioFaults At(int sim::RadioFaults::*fault, int step) {
    sim::RadioFaults f;
    f.*fault = step;
    return f;
}
sim::RadioFaults Always(sim::RadioFaults f) {
    f.faultExchanges = 0;
    return f;
}

class RadioFaults : public ScriptedLinkTest, public ::testing::WithParamInterface<FaultCase> {
protected:
    void Transfer(bool write) {
        write ? exchange.OnWriteToRadio() : exchange.OnReadFromRadio();
        ASSERT_TRUE(form.locked) << "the transfer did not start";
        ASSERT_TRUE(rig.RunTransfer());
    }
    void ExpectOnly(std::string_view text) {
        EXPECT_EQ(form.prompt.Texts(), std::vector<std::string>{std::string(text)});
    }
};
} // namespace

TEST_P(RadioFaults, EndWithTheirMessageOnceAndLeaveTheProgramUsable) {
    const FaultCase& c = GetParam();
    rig.line.radio.LoadPlan(RadioPlan());
    rig.line.SwitchOn(c.faults, c.pace);
    FillTable(form.table); // a write that stops part way leaves the radio's plan as it was
    form.SelectPKey(kPlanPKey);
    const auto start = clock.Now();
    Transfer(c.write);
    // Every fault here strikes within the first second; the watchdog then ends the transfer one
    // period after the radio's last step, however long the line goes on sending.
    EXPECT_LE(clock.Now() - start, 1s + LinkTiming{}.watchdogPeriod);
    Sent();
    // Long enough for answers still on their way, and for the radio to give up the exchange.
    rig.RunFor(1500ms);
    ExpectOnly(c.message);
    ASSERT_EQ(form.outcomes.size(), 1u) << "each transfer ends once";
    EXPECT_EQ(form.outcomes[0].kind, c.write ? TransferKind::Write : TransferKind::Read);
    EXPECT_EQ(form.outcomes[0].end, c.end);
    EXPECT_EQ(form.outcomes[0].channels, c.channels);
    EXPECT_TRUE(Sent().empty()) << "the program still talks to the radio after the end";
    EXPECT_FALSE(form.locked);
    EXPECT_TRUE(form.controlsEnabled);

    // The fault acted on one exchange only, or the radio was mended: the next read goes through.
    if (c.persists) {
        rig.line.SwitchOn({}, c.pace);
        rig.RunFor(100ms); // the bytes still in flight
    }
    form.prompt.Clear();
    form.outcomes.clear();
    plan.Reset(); // the read must fill the table again
    Transfer(false);
    ExpectOnly(LinkText::kUploadComplete);
    ASSERT_EQ(form.outcomes.size(), 1u);
    EXPECT_EQ(form.outcomes[0].end, TransferEnd::Completed);
    EXPECT_EQ(form.outcomes[0].channels, kChannelCount);
    ExpectPlanIn(form.table);
}

// Steps count the radio's answers (see merlin-radiosim --help): read 1 = 0x7F, 4 = record 1,
// 5 = its acknowledgement, 6 = record 2; write 4 = the answer to frame 1.
using F = sim::RadioFaults;
INSTANTIATE_TEST_SUITE_P(
    Link, RadioFaults,
    ::testing::Values(
        FaultCase{"SilentRead", Silent(), false, false, LinkText::kTimeout, TransferEnd::Timeout,
                  0},
        FaultCase{"SilentWrite", Silent(), false, true, LinkText::kTimeout, TransferEnd::Timeout,
                  0},
        FaultCase{"EchoOnlyRead", EchoOnly(), false, false, LinkText::kTimeout,
                  TransferEnd::Timeout, 0},
        FaultCase{"RefusedWriteStart", At(&F::refuse, 1), false, true, LinkText::kPleaseAgain,
                  TransferEnd::Refused, 0},
        FaultCase{"RefusedReadStart", At(&F::refuse, 1), false, false, LinkText::kTimeout,
                  TransferEnd::Timeout, 0},
        FaultCase{"RefusedModelStepRetries", At(&F::refuse, 3), false, false,
                  LinkText::kUploadComplete, TransferEnd::Completed, 10},
        FaultCase{"ModelStepAlwaysRefused", Always(At(&F::refuse, 3)), false, false,
                  LinkText::kTimeout, TransferEnd::Refused, 0, true},
        FaultCase{"RefusedRecordCheck", At(&F::refuse, 5), false, false, LinkText::kTimeout,
                  TransferEnd::Timeout, 0},
        FaultCase{"RefusedFrame", At(&F::refuse, 4), false, true, LinkText::kTimeout,
                  TransferEnd::Timeout, 0},
        FaultCase{"WrongCheckAnswer", At(&F::wrongCheck, 4), false, true, LinkText::kChecksumError,
                  TransferEnd::ChecksumError, 0},
        FaultCase{"AnswerApartFromItsEcho", At(&F::split, 1), false, false, LinkText::kTimeout,
                  TransferEnd::Unasked, 0},
        FaultCase{"RecordInTwoBursts", At(&F::split, 4), false, false, LinkText::kTimeout,
                  TransferEnd::Unasked, 0},
        FaultCase{"LateAnswer", At(&F::late, 1), false, false, LinkText::kTimeout,
                  TransferEnd::Timeout, 0},
        // A lone 0x0B, the closing burst's first byte, before record 3's acknowledgement.
        FaultCase{"LoneClosingByteMidRead", At(&F::strayClosing, 9), false, false,
                  LinkText::kTimeout, TransferEnd::Unasked, 2},
        FaultCase{"HangUpInRead", At(&F::hangup, 6), false, false, LinkText::kTimeout,
                  TransferEnd::Timeout, 1},
        FaultCase{"HangUpInWrite", At(&F::hangup, 5), false, true, LinkText::kTimeout,
                  TransferEnd::Timeout, 1},
        FaultCase{"ChatteringLineRead", Chatter(), false, false, LinkText::kTimeout,
                  TransferEnd::Timeout, 0, true},
        FaultCase{"ChatteringLineWrite", Chatter(), false, true, LinkText::kTimeout,
                  TransferEnd::Timeout, 0, true},
        FaultCase{"SevenFToEverythingRead", Always(AnswerSevenF()), false, false,
                  LinkText::kTimeout, TransferEnd::Timeout, 0, true},
        FaultCase{"SevenFToEverythingWrite", Always(AnswerSevenF()), false, true,
                  LinkText::kTimeout, TransferEnd::Timeout, 0, true},
        FaultCase{
            "PacedRead", {}, true, false, LinkText::kUploadComplete, TransferEnd::Completed, 10}),
    [](const auto& fault) { return fault.param.name; });

// The steps feed the watchdog: a read and a write that last several of its periods, with each
// step well within one, run to their end.
class ShortWatchdog : public ScriptedLinkTest {
protected:
    static constexpr auto kPeriod = 200ms;
    ShortWatchdog() : ScriptedLinkTest({kPeriod, 200ms}) {}
};

TEST_F(ShortWatchdog, TransfersLongerThanAPeriodRunToTheirEnd) {
    rig.line.radio.LoadPlan(RadioPlan());
    rig.line.SwitchOn({}, true);
    FillTable(form.table);
    form.SelectPKey(kPlanPKey);
    for (const bool write : {true, false}) {
        form.prompt.Clear();
        const auto start = clock.Now();
        write ? exchange.OnWriteToRadio() : exchange.OnReadFromRadio();
        ASSERT_TRUE(rig.RunTransfer());
        EXPECT_GT(clock.Now() - start, 3 * kPeriod);
        EXPECT_EQ(form.prompt.Texts(),
                  std::vector<std::string>{std::string(write ? LinkText::kDownloadComplete
                                                             : LinkText::kUploadComplete)});
        rig.RunFor(1500ms); // the radio gives up the finished exchange
    }
    ExpectPlanIn(form.table);
}

// A radio of a model the list has no entry for: its byte, not the list's empty selection, goes
// into the file and back to the radio, and with it the tones, which Open once loaded only for
// model bytes 0 and 1.
class UnlistedModel : public ScriptedLinkTest, public ::testing::WithParamInterface<int> {};

TEST_P(UnlistedModel, IsKeptWithTheTonesThroughSaveOpenAndWrite) {
    const auto model = static_cast<std::uint8_t>(GetParam());
    sim::CRadioModel original;
    original.LoadPlan(RadioPlan());
    original.model = model;
    rig.line.radio = original;
    rig.line.SwitchOn();
    exchange.OnReadFromRadio();
    ASSERT_TRUE(rig.RunTransfer());
    ASSERT_EQ(form.prompt.Texts(),
              std::vector<std::string>{std::string(LinkText::kUploadComplete)});
    EXPECT_EQ(form.ModelSelection(), kNoSelection);
    EXPECT_EQ(plan.Options().model, model);

    const std::string path = dir / "radio.mrl";
    ASSERT_TRUE(SavePlanFile(path, plan).Ok());

    // Opened into a form that shows nothing of it, then written to a radio with a plan of its own.
    plan = CPlanDocument();
    plan.StartUpOptions();
    ASSERT_TRUE(OpenPlanFile(path, plan).Ok());
    EXPECT_EQ(plan.Options().model, model);
    EXPECT_EQ(form.ModelSelection(), kNoSelection);
    ExpectPlanIn(form.table);
    rig.line.radio = sim::CRadioModel();
    form.prompt.Clear();
    exchange.OnWriteToRadio();
    ASSERT_TRUE(rig.RunTransfer());
    EXPECT_EQ(form.prompt.Texts(),
              std::vector<std::string>{std::string(LinkText::kDownloadComplete)});
    EXPECT_EQ(rig.line.radio.model, model);
    EXPECT_EQ(rig.line.radio.DumpText(), original.DumpText());
}

INSTANTIATE_TEST_SUITE_P(Link, UnlistedModel, ::testing::Values(1, 2, 0x7F, 0xFF),
                         [](const auto& model) {
                             return "ModelByte" + std::to_string(model.param);
                         });

// The scripted line's own faults: a device that takes part of what is written and then fails,
// and one that is unplugged mid-transfer. Both end with the timeout, and the table unlocks.
TEST_F(ScriptedLinkTest, LineThatFailsAfterSomeBytesEndsWithTheTimeout) {
    rig.line.radio.LoadPlan(RadioPlan());
    rig.line.SwitchOn();
    rig.line.FailAfter(40); // in the third frame of a write
    FillTable(form.table);
    exchange.OnWriteToRadio();
    ASSERT_TRUE(rig.RunTransfer());
    EXPECT_EQ(form.prompt.Texts(), std::vector<std::string>{std::string(LinkText::kTimeout)});
    EXPECT_FALSE(form.locked);
}

TEST_F(ScriptedLinkTest, LineThatHangsUpEndsWithTheTimeout) {
    exchange.OnReadFromRadio();
    Deliver({0x32, 0x7F});
    rig.line.HangUp();
    ASSERT_TRUE(rig.RunTransfer());
    EXPECT_EQ(form.prompt.Texts(), std::vector<std::string>{std::string(LinkText::kTimeout)});
    EXPECT_FALSE(form.locked);
}

// Lines the exchange cannot end on until its watchdog feeds on progress only: the switches
// themselves.
TEST(RadioLine, AnswerSevenFEchoesEveryByteAndAnswersIt) {
    sim::CRadioModel radio;
    sim::RadioFaults faults;
    faults.answer7f = true;
    faults.faultExchanges = 0;
    sim::CRadioLine line(radio, faults);
    std::vector<sim::CRadioLine::Chunk> out;
    const sim::CRadioLine::TimePoint now{std::chrono::seconds(10)};
    const std::uint8_t sent[] = {0x32, 0x44, 0x15, 0xAA};
    ASSERT_TRUE(line.Receive(sent, 1, now, out));
    ASSERT_TRUE(line.Receive(sent + 1, 3, now, out));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].bytes, (std::vector<std::uint8_t>{0x32, 0x7F}));
    EXPECT_EQ(out[1].bytes, (std::vector<std::uint8_t>{0x44, 0x7F, 0x15, 0x7F, 0xAA, 0x7F}));
}

TEST(RadioLine, ChatterNeverEchoesAndSendsStrayBurstsFromTheFirstByteOn) {
    sim::CRadioModel radio;
    sim::RadioFaults faults;
    faults.chatter = true;
    faults.chatterMs = 100;
    sim::CRadioLine line(radio, faults);
    std::vector<sim::CRadioLine::Chunk> out;
    const sim::CRadioLine::TimePoint start{std::chrono::seconds(10)};
    line.Chatter(start + 1s, out);
    EXPECT_FALSE(line.NextChatter()); // quiet until the program speaks
    EXPECT_TRUE(out.empty());

    const std::uint8_t sent[] = {0x32};
    ASSERT_TRUE(line.Receive(sent, 1, start, out));
    EXPECT_TRUE(out.empty()); // no echo, no answer
    EXPECT_EQ(line.NextChatter(), start + 100ms);
    line.Chatter(start + 99ms, out);
    EXPECT_TRUE(out.empty());
    line.Chatter(start + 250ms, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].at, start + 100ms);
    EXPECT_EQ(out[1].at, start + 200ms);
    EXPECT_EQ(out[0].bytes.size(), sim::CRadioLine::kChatterBurst);
    EXPECT_NE(out[0].bytes, out[1].bytes);
    EXPECT_EQ(line.NextChatter(), start + 300ms);
    EXPECT_EQ(radio.Exchanges(), 0); // the radio heard nothing
}
