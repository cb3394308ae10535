// Each fault of the radio, on the simulator's radio in this process and a clock the test moves:
// the transfer ends with its message once, and the program is usable afterwards. No outcome
// depends on how fast the machine runs.

#include "RadioPlan.h"
#include "ScriptedLinkFixture.h"
#include "link/LinkMessages.h"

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
    std::chrono::milliseconds settle; // for answers still on their way after the end
    bool persists = false;            // the fault acts on every exchange, not the first only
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
    rig.line.radio.LoadPlan(RadioPlan(), kPlanPKey);
    rig.line.SwitchOn(c.faults, c.pace);
    FillTable(form.table); // a write that stops part way leaves the radio's plan as it was
    form.SelectPKey(kPlanPKey);
    Transfer(c.write);
    rig.RunFor(c.settle);
    ExpectOnly(c.message);
    EXPECT_FALSE(form.locked);
    EXPECT_TRUE(form.controlsEnabled);

    // The fault acted on one exchange only, or the radio was mended: the next read goes through.
    if (c.persists)
        rig.line.SwitchOn({}, c.pace);
    form.prompt.Clear();
    form.table = CMemoryTable();
    Transfer(false);
    ExpectOnly(LinkText::kUploadComplete);
    ExpectPlanIn(form.table);
}

// Steps count the radio's answers (see merlin-radiosim --help): read 1 = 0x7F, 4 = record 1,
// 5 = its acknowledgement, 6 = record 2; write 4 = the answer to frame 1.
using F = sim::RadioFaults;
INSTANTIATE_TEST_SUITE_P(
    Link, RadioFaults,
    ::testing::Values(
        FaultCase{"SilentRead", Silent(), false, false, LinkText::kTimeout, 0ms},
        FaultCase{"SilentWrite", Silent(), false, true, LinkText::kTimeout, 0ms},
        FaultCase{"EchoOnlyRead", EchoOnly(), false, false, LinkText::kTimeout, 0ms},
        FaultCase{"RefusedWriteStart", At(&F::refuse, 1), false, true, LinkText::kPleaseAgain, 0ms},
        FaultCase{"RefusedReadStart", At(&F::refuse, 1), false, false, LinkText::kTimeout, 0ms},
        FaultCase{"RefusedModelStepRetries", At(&F::refuse, 3), false, false,
                  LinkText::kUploadComplete, 0ms},
        FaultCase{"ModelStepAlwaysRefused", Always(At(&F::refuse, 3)), false, false,
                  LinkText::kTimeout, 0ms, true},
        FaultCase{"RefusedRecordCheck", At(&F::refuse, 5), false, false, LinkText::kTimeout, 0ms},
        FaultCase{"RefusedFrame", At(&F::refuse, 4), false, true, LinkText::kTimeout, 0ms},
        FaultCase{"WrongCheckAnswer", At(&F::wrongCheck, 4), false, true, LinkText::kChecksumError,
                  0ms},
        FaultCase{"AnswerApartFromItsEcho", At(&F::split, 1), false, false, LinkText::kTimeout,
                  0ms},
        FaultCase{"RecordInTwoBursts", At(&F::split, 4), false, false, LinkText::kTimeout, 0ms},
        FaultCase{"LateAnswer", At(&F::late, 1), false, false, LinkText::kTimeout, 1500ms},
        FaultCase{"HangUpInRead", At(&F::hangup, 6), false, false, LinkText::kTimeout, 0ms},
        FaultCase{"HangUpInWrite", At(&F::hangup, 5), false, true, LinkText::kTimeout, 0ms},
        FaultCase{"PacedRead", {}, true, false, LinkText::kUploadComplete, 0ms}),
    [](const auto& fault) { return fault.param.name; });

// The scripted line's own faults: a device that takes part of what is written and then fails,
// and one that is unplugged mid-transfer. Both end with the timeout, and the table unlocks.
TEST_F(ScriptedLinkTest, LineThatFailsAfterSomeBytesEndsWithTheTimeout) {
    rig.line.radio.LoadPlan(RadioPlan(), kPlanPKey);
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
