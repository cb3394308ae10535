// SPDX-License-Identifier: GPL-3.0-or-later
// The exchange fed burst by burst, with the pauses recorded instead of slept: echo
// cancellation, the check-byte gate, the refusal rows, completion, and the faults the exchange
// must survive.

#include "ScriptedLinkFixture.h"
#include "link/LinkMessages.h"
#include "link/PortConfig.h"
#include "plan/ValueTables.h"
#include "tests/support/LinkExchangeAccess.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace merlin;
using namespace merlin::test;
using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;

namespace {

Bytes Record(std::uint8_t channel, std::uint16_t word, std::uint8_t flags, std::uint8_t pkey,
             std::uint8_t decode, std::uint8_t model, std::uint8_t encode) {
    Bytes r = {channel,
               static_cast<std::uint8_t>(word >> 8),
               static_cast<std::uint8_t>(word),
               flags,
               pkey,
               decode,
               model,
               encode,
               0,
               0};
    r.push_back(CLinkExchange::CalcCheckByte(r.data(), 10));
    return r;
}

Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class LinkProtocol : public ScriptedLinkTest {
protected:
    LinkProtocol() : ScriptedLinkTest({60s, 200ms}) {}

    void StartRead() {
        exchange.OnReadFromRadio();
        ASSERT_EQ(Sent(), Bytes{0x32});
    }
    void ReadToDataPhase() {
        StartRead();
        HandshakeToDataPhase();
    }
    // The radio's side of the handshake after the opening 0x32, to the first record.
    void HandshakeToDataPhase() {
        Deliver({0x32, 0x7F});
        ASSERT_EQ(Sent(), Bytes{0x44});
        Deliver({0x44, 0x6F});
        ASSERT_EQ(Sent(), Bytes{0x15});
        Deliver({0x15, 0x5F});
        ASSERT_EQ(Sent(), Bytes{0xAA});
    }
    // Records 1..10, each acknowledged, then the closing burst.
    void ReadRecords(const std::vector<Bytes>& records, std::uint8_t closingModel = 0) {
        for (const auto& record : records) {
            Deliver(Bytes{0xAA} + record);
            const Bytes check = Sent();
            ASSERT_EQ(check.size(), 1u);
            Deliver(check + Bytes{0xAA});
            ASSERT_EQ(Sent(), Bytes{0xAA});
        }
        Deliver(Bytes{0xAA} + Record(11, 0, 0, 0, 0, closingModel, 0));
    }
    void StartWrite() {
        exchange.OnWriteToRadio();
        ASSERT_EQ(Sent(), Bytes{0x32});
    }
    // Up to the first frame, which it returns.
    Bytes WriteToDataPhase() {
        StartWrite();
        Deliver({0x32, 0x7F});
        EXPECT_EQ(Sent(), Bytes{0x22});
        Deliver({0x22, 0x6F});
        EXPECT_EQ(Sent(), Bytes{0x00}); // the model index
        Deliver({0x00, 0x5F});
        return Sent();
    }
};

} // namespace

TEST_F(LinkProtocol, ReadFillsTheTableFromTheRecords) {
    std::vector<Bytes> records;
    for (std::uint8_t k = 1; k <= 10; ++k)
        records.push_back(Record(k, 0xFFFF, 0x03, 7, 0, 0, 0));
    records[0] = Record(1, 5400, 0x13, 7, 1, 0, 38); // 27.0000 MHz, scan on
    records[9] = Record(10, 5437, 0x03, 7, 12, 0, 0);
    // The end is reported with the table filled and before the box, which a backup relies on.
    std::string frequencyAtEnd;
    std::size_t boxesAtEnd = 99;
    form.onEnd = [&](const TransferOutcome&) {
        frequencyAtEnd = form.CellText(1, kColumnFrequency);
        boxesAtEnd = form.prompt.Entries().size();
    };

    ReadToDataPhase();
    ReadRecords(records);

    ASSERT_EQ(form.outcomes.size(), 1u);
    EXPECT_EQ(form.outcomes[0].kind, TransferKind::Read);
    EXPECT_EQ(form.outcomes[0].end, TransferEnd::Completed);
    EXPECT_EQ(form.outcomes[0].channels, 10);
    EXPECT_EQ(frequencyAtEnd, "27.0000");
    EXPECT_EQ(boxesAtEnd, 0u);
    EXPECT_EQ(form.Count(LinkText::kUploadComplete), 1);
    EXPECT_EQ(form.prompt.Entries().size(), 1u);
    EXPECT_EQ(form.CellText(1, kColumnFrequency), "27.0000");
    EXPECT_EQ(form.CellText(1, kColumnScan), "Y");
    EXPECT_EQ(form.CellText(1, kColumnDecode), "[001]  67.0");
    EXPECT_EQ(form.CellText(1, kColumnEncode), "[038] 250.3");
    EXPECT_EQ(form.CellText(2, kColumnFrequency), "");
    EXPECT_EQ(form.CellText(2, kColumnScan), "N");
    EXPECT_EQ(form.CellText(10, kColumnFrequency), "27.1850");
    EXPECT_EQ(form.CellText(10, kColumnDecode), "[012] 100.0");
    EXPECT_EQ(form.PKeySelection(), 7);
    EXPECT_EQ(form.ModelSelection(), 0);
    EXPECT_FALSE(form.locked);
    EXPECT_EQ(form.fixedColumns, 2);
    EXPECT_EQ(exchange.Snapshot().m_nLinkMode, CLinkExchange::kIdle);
    // The stored records carry the radio's bytes 4 and 7..10; the adjust values are kept.
    EXPECT_EQ(plan.Carried(0), (CarriedBytes{7, {38, 0, 0, records[0][10]}}));
    EXPECT_EQ(plan.Options().adjust, (std::array<unsigned, 4>{82, 0, 140, 72}));
    // 500 before opening, 100 before the watchdog, 1 after each of the 24 bytes sent.
    EXPECT_EQ(clock.Slept(), 624ms);
    EXPECT_TRUE(exchange.Snapshot().watchdog->Stopped());
}

// A burst that starts with 11 closes a read only after the tenth acknowledged record: earlier
// (line noise, or record 3, 9 or 10 with its first byte flipped to 0x0B), it is an unexpected
// burst, and the table keeps what it showed.
TEST_F(LinkProtocol, OnlyTheBurstAfterTheTenthRecordCompletesARead) {
    const Bytes lone = {0x0B};
    const Bytes flipped = Record(11, 5400, 0x13, 7, 1, 0, 38);
    for (int acknowledged = 0; acknowledged <= 10; ++acknowledged) {
        for (const Bytes* stray : {&lone, &flipped}) {
            SCOPED_TRACE(testing::Message() << acknowledged << " records acknowledged, then "
                                            << stray->size() << " bytes starting with 11");
            form.table.SetCellText(kChannelCount, kColumnFrequency, "28.0000");
            form.prompt.Clear();
            ReadToDataPhase();
            for (std::uint8_t k = 1; k <= acknowledged; ++k) {
                Deliver(Bytes{0xAA} + Record(k, 5400, 0x13, 7, 1, 0, 38));
                Deliver(Sent() + Bytes{0xAA});
                ASSERT_EQ(Sent(), Bytes{0xAA});
            }
            Deliver(Bytes{0xAA} + *stray);
            if (acknowledged == 10) {
                EXPECT_EQ(form.prompt.Texts(),
                          std::vector<std::string>{std::string(LinkText::kUploadComplete)});
                EXPECT_EQ(form.CellText(kChannelCount, kColumnFrequency), "27.0000");
            } else {
                EXPECT_TRUE(form.prompt.Texts().empty());
                EXPECT_EQ(exchange.Snapshot().m_nLinkMode, CLinkExchange::kReading);
                EXPECT_TRUE(form.locked);
                EXPECT_EQ(form.CellText(kChannelCount, kColumnFrequency), "28.0000");
            }
            exchange.EndLinkExchange();
            Sent();
        }
    }
}

TEST_F(LinkProtocol, TransfersAndTheSearchAreRefusedWhileATransferRuns) {
    CPlanDocument otherPlan;
    form.locked = true;
    exchange.OnReadFromRadio();
    exchange.OnWriteToRadio();
    exchange.OnVerifyWithRadio(otherPlan);
    exchange.OnAutoSearch();
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(form.steps.empty());
    EXPECT_FALSE(exchange.IsSearching());
    EXPECT_TRUE(form.outcomes.empty());
}

// The shared start of each command, in the order the user meets its questions: a read asks about
// unsaved work before the unfinished edit; a verify asks neither, as it changes nothing.
TEST_F(LinkProtocol, EachCommandRunsItsOwnStartSteps) {
    CPlanDocument otherPlan;
    struct Case {
        const char* name;
        std::function<void()> command;
        std::vector<std::string> steps;
    };
    const Case cases[] = {
        {"read", [&] { exchange.OnReadFromRadio(); }, {"check", "unsaved", "pending"}},
        {"write", [&] { exchange.OnWriteToRadio(); }, {"take", "check", "pending", "commit"}},
        {"verify", [&] { exchange.OnVerifyWithRadio(otherPlan); }, {"check", "commit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form.steps.clear();
        exchange.EndLinkExchange();
        c.command();
        EXPECT_EQ(form.steps, c.steps);
        EXPECT_TRUE(exchange.Snapshot().g_bStopRequest);
        EXPECT_EQ(Sent(), Bytes{0x32});
    }
    // Cancelled at the question about unsaved work: nothing more is asked, nothing sent.
    exchange.EndLinkExchange();
    form.steps.clear();
    form.keepsUnsavedWork = false;
    form.editPending = true;
    exchange.OnReadFromRadio();
    EXPECT_EQ(form.steps, (std::vector<std::string>{"check", "unsaved"}));
    EXPECT_TRUE(form.prompt.Entries().empty());
    EXPECT_TRUE(Sent().empty());
}

// A verify reads into a target of its own: the form's table, lists and records stay as they
// were, its end says so, and no "UPLOAD COMPLETE" is shown.
TEST_F(LinkProtocol, VerifyReadsIntoItsOwnTargetAndLeavesTheForm) {
    CPlanDocument radioPlan;
    form.SetCellText(1, kColumnFrequency, "26.5000");
    form.SelectPKey(2);
    const CPlanDocument before = plan;
    int announced = 0;
    const int listener = plan.Subscribe([&](const PlanChange&) { ++announced; });
    std::vector<Bytes> records;
    for (std::uint8_t k = 1; k <= 10; ++k)
        records.push_back(Record(k, 5400, 0x13, 7, 1, 0, 38));

    exchange.OnVerifyWithRadio(radioPlan);
    ASSERT_EQ(Sent(), Bytes{0x32});
    ASSERT_NO_FATAL_FAILURE(HandshakeToDataPhase());
    ReadRecords(records);

    EXPECT_EQ(&exchange.Target(), &radioPlan);
    EXPECT_EQ(CellTextOf(radioPlan, 1, kColumnFrequency), "27.0000");
    EXPECT_EQ(radioPlan.Options().selection[kPKeyOption], 7);
    EXPECT_EQ(radioPlan.Carried(0), (CarriedBytes{7, {38, 0, 0, records[0][10]}}));
    EXPECT_EQ(form.CellText(1, kColumnFrequency), "26.5000");
    EXPECT_EQ(form.PKeySelection(), 2);
    for (int channel = 0; channel < kChannelCount; ++channel) {
        EXPECT_EQ(plan.Row(channel), before.Row(channel));
        EXPECT_EQ(plan.Carried(channel), before.Carried(channel));
    }
    EXPECT_EQ(plan.Options(), before.Options());
    EXPECT_EQ(announced, 0) << "nothing of the form's document changed";
    plan.Unsubscribe(listener);
    EXPECT_TRUE(form.prompt.Entries().empty());
    ASSERT_EQ(form.outcomes.size(), 1u);
    EXPECT_EQ(form.outcomes[0].kind, TransferKind::Verify);
    EXPECT_EQ(form.outcomes[0].end, TransferEnd::Completed);
    EXPECT_FALSE(form.locked);

    // The next read fills the form's own table again.
    form.prompt.Clear();
    ReadToDataPhase();
    ReadRecords(records);
    EXPECT_EQ(form.CellText(1, kColumnFrequency), "27.0000");
    EXPECT_EQ(form.Count(LinkText::kUploadComplete), 1);
}

TEST_F(LinkProtocol, UnfinishedEditAsksAndNoCancels) {
    form.editPending = true;
    form.prompt.QueueAnswer(PromptAnswer::No);
    exchange.OnReadFromRadio();
    EXPECT_EQ(form.Count(LinkText::kEditPending), 1);
    EXPECT_FALSE(form.editPending);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(LinkProtocol, EchoOnlyBurstIsRemovedAndFeedsNothing) {
    StartRead();
    Deliver({0x32});
    EXPECT_TRUE(exchange.Snapshot().m_pSentBytes.empty());
    EXPECT_TRUE(exchange.Snapshot().m_pRecvBytes.empty());
    EXPECT_TRUE(Sent().empty());
}

TEST_F(LinkProtocol, EachSentByteCancelsOneCopyEvenAcrossBursts) {
    StartRead();
    LinkExchangeAccess::SendLinkByte(exchange, 0x44);
    LinkExchangeAccess::SendLinkByte(exchange, 0x44);
    Sent();
    Deliver({0x32, 0x44});
    EXPECT_EQ(exchange.Snapshot().m_pSentBytes, Bytes{0x44});
    Deliver({0x44});
    EXPECT_TRUE(exchange.Snapshot().m_pSentBytes.empty());
    EXPECT_TRUE(exchange.Snapshot().m_pRecvBytes.empty());
}

TEST_F(LinkProtocol, RadioByteEqualToAnOutstandingSentByteIsTakenAsItsEcho) {
    StartRead();
    LinkExchangeAccess::SendLinkByte(exchange, 0x7F);
    Sent();
    Deliver({0x32, 0x7F});
    EXPECT_TRUE(exchange.Snapshot().m_pRecvBytes.empty());
    EXPECT_TRUE(Sent().empty()); // no 0x44: the 0x7F was cancelled
}

TEST_F(LinkProtocol, BurstWhileNothingIsOutstandingEndsTheTransferQuietly) {
    StartRead();
    Deliver({0x32});
    Deliver({0x7F});
    EXPECT_FALSE(form.locked);
    EXPECT_EQ(form.fixedColumns, 2);
    EXPECT_TRUE(form.prompt.Entries().empty());
    ASSERT_EQ(form.outcomes.size(), 1u);
    EXPECT_EQ(form.outcomes[0].end, TransferEnd::Unasked);
    EXPECT_TRUE(exchange.Snapshot().m_pRecvBytes.empty());
    EXPECT_EQ(exchange.Snapshot().m_nLinkMode, CLinkExchange::kReading);
    EXPECT_FALSE(exchange.Snapshot().watchdog->Running());
    EXPECT_FALSE(exchange.Snapshot().watchdog->Stopped()); // cleared, not signalled
}

TEST_F(LinkProtocol, FramesAreBuiltFromTheTableTexts) {
    form.SetCellText(1, kColumnFrequency, "27.0000");
    form.SetCellText(1, kColumnDecode, "[038] 250.3");
    form.SetCellText(1, kColumnEncode, "no such tone");
    form.SetCellText(1, kColumnScan, "Y");
    form.SetCellText(2, kColumnScan, "y");
    form.SelectPKey(11);
    const Bytes frame1 = WriteToDataPhase();
    const Bytes expected1 = {0xAA, 0, 0, 0x0C, 0xBD, 0x15, 0x18, 38, 0x10, 39, 11};
    ASSERT_EQ(frame1.size(), 12u);
    EXPECT_TRUE(std::equal(expected1.begin(), expected1.end(), frame1.begin()));
    EXPECT_EQ(frame1[11], CLinkExchange::CalcCheckByte(&frame1[1], 10));

    Deliver(frame1 + Bytes{frame1[11]});
    const Bytes frame2 = Sent();
    const Bytes expected2 = {0xAA, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 11};
    ASSERT_EQ(frame2.size(), 12u);
    EXPECT_TRUE(std::equal(expected2.begin(), expected2.end(), frame2.begin()));
    EXPECT_TRUE(form.prompt.Entries().empty());
    EXPECT_EQ(form.controlsEnabled, false);
}

TEST_F(LinkProtocol, WriteRunsToDownloadComplete) {
    Bytes frame = WriteToDataPhase();
    for (int k = 1; k <= 10; ++k) {
        ASSERT_EQ(frame.size(), 12u) << "frame " << k;
        Deliver(frame + Bytes{frame[11]});
        frame = Sent();
    }
    EXPECT_EQ(frame, Bytes{0x00}); // the end marker
    EXPECT_TRUE(form.outcomes.empty());
    Deliver({0x00, 0x00});
    EXPECT_EQ(Sent(), Bytes{0xAA});
    EXPECT_EQ(form.Count(LinkText::kDownloadComplete), 1);
    EXPECT_EQ(form.prompt.Entries().size(), 1u);
    ASSERT_EQ(form.outcomes.size(), 1u);
    EXPECT_EQ(form.outcomes[0].kind, TransferKind::Write);
    EXPECT_EQ(form.outcomes[0].end, TransferEnd::Completed);
    EXPECT_EQ(form.outcomes[0].channels, 10);
    EXPECT_FALSE(form.locked);
    EXPECT_TRUE(form.controlsEnabled);
    EXPECT_EQ(exchange.Snapshot().m_nLinkMode, CLinkExchange::kIdle);
    // 200 + 100, 1 ms after 0x32, 0x22, the model and the closing 0xAA, 10 ms after each of
    // 120 frame bytes, 50 after the end marker, 300 before the message.
    EXPECT_EQ(clock.Slept(), 200ms + 100ms + 4ms + 1200ms + 50ms + 300ms);
}

TEST_F(LinkProtocol, CheckGateWaitsForTheAnswerAfterTheEchoes) {
    const Bytes frame1 = WriteToDataPhase();
    Deliver(frame1);
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(exchange.Snapshot().g_bCheckPending);
    Deliver({frame1[11]});
    EXPECT_EQ(Sent().size(), 12u);
    EXPECT_TRUE(form.prompt.Entries().empty());
}

// A check answer other than the frame's check byte, whether in place of it or after it, ends
// the write at once: no further frame, one message, no success, the window usable.
TEST_F(LinkProtocol, WrongCheckAnswerEndsTheWriteAtOnce) {
    const auto wrongAfter = [](const Bytes& frame) {
        return frame + Bytes{static_cast<std::uint8_t>(~frame[11])};
    };
    const auto extraAfter = [](const Bytes& frame) { return frame + Bytes{frame[11], 0x5A}; };
    for (const auto& reply : {std::function<Bytes(const Bytes&)>(wrongAfter),
                              std::function<Bytes(const Bytes&)>(extraAfter)}) {
        form.prompt.Clear();
        form.outcomes.clear();
        const Bytes frame1 = WriteToDataPhase();
        ASSERT_EQ(frame1.size(), 12u);
        Deliver(reply(frame1));
        EXPECT_TRUE(Sent().empty());
        EXPECT_EQ(form.prompt.Texts(),
                  std::vector<std::string>{std::string(LinkText::kChecksumError)});
        EXPECT_FALSE(form.locked);
        EXPECT_TRUE(form.controlsEnabled);
        EXPECT_FALSE(exchange.TransferActive());

        // Whatever the radio still says changes nothing.
        Deliver({0xAA});
        Deliver({0xFF});
        EXPECT_TRUE(Sent().empty());
        EXPECT_EQ(form.prompt.Entries().size(), 1u);
        ASSERT_EQ(form.outcomes.size(), 1u);
        EXPECT_EQ(form.outcomes[0].end, TransferEnd::ChecksumError);
    }
}

// Only frames the radio answered with their own check byte count as confirmed.
TEST_F(LinkProtocol, AnEndCountsTheChannelsTheRadioConfirmed) {
    Bytes frame = WriteToDataPhase();
    for (int k = 1; k <= 2; ++k) {
        Deliver(frame + Bytes{frame[11]});
        frame = Sent();
    }
    ASSERT_EQ(frame.size(), 12u);
    Deliver(frame + Bytes{static_cast<std::uint8_t>(~frame[11])});
    ASSERT_EQ(form.outcomes.size(), 1u);
    EXPECT_EQ(form.outcomes[0].end, TransferEnd::ChecksumError);
    EXPECT_EQ(form.outcomes[0].channels, 2);
}

// A refusal in place of the check answer is a refusal: the first spends the retry and sends
// nothing, the second ends the write with its own message.
TEST_F(LinkProtocol, RefusalInPlaceOfTheCheckAnswerIsARefusal) {
    const Bytes frame1 = WriteToDataPhase();
    Deliver(frame1 + Bytes{0xFF});
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(form.prompt.Entries().empty());
    EXPECT_EQ(exchange.Snapshot().m_nRetry, 0);
    EXPECT_TRUE(form.locked);
    Deliver({0xFF});
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(form.prompt.Texts(), std::vector<std::string>{std::string(LinkText::kRadioError)});
    EXPECT_FALSE(form.locked);
}

namespace {
struct RefusalRow {
    const char* name;
    int linkMode;
    int readPhase;
    int frame;
    int handshake;
    int retry;
    int retryAfter;
    bool resends;     // the read starts over with 0x32
    bool ends;        // the transfer ends (table unlocked)
    const char* text; // message shown, if any
};

void PrintTo(const RefusalRow& row, std::ostream* os) {
    *os << row.name;
}

class RefusalRows : public LinkProtocol, public ::testing::WithParamInterface<RefusalRow> {};
} // namespace

TEST_P(RefusalRows, ActAsTheTableSays) {
    const RefusalRow& row = GetParam();
    rig.line.Open(dir / "line", 9600);
    form.locked = true;
    CLinkState& state = LinkExchangeAccess::State(exchange);
    state.m_nLinkMode = row.linkMode;
    state.m_nReadPhase = row.readPhase;
    state.m_nFrame = static_cast<std::uint8_t>(row.frame);
    state.g_nHandshake = static_cast<std::int8_t>(row.handshake);
    LinkExchangeAccess::SetRetry(exchange, row.retry);
    state.m_pRecvBytes = {0xFF};
    const std::uint8_t w[1] = {0xFF};
    if (row.linkMode == CLinkExchange::kReading)
        LinkExchangeAccess::ReadProtocolStep(exchange, w, 1);
    else
        LinkExchangeAccess::WriteProtocolStep(exchange, w, 1);

    EXPECT_EQ(exchange.Snapshot().m_nRetry, row.retryAfter);
    EXPECT_EQ(Sent(), row.resends ? Bytes{0x32} : Bytes{});
    EXPECT_EQ(form.locked, !row.ends);
    EXPECT_EQ(exchange.Snapshot().g_bTransferDone, row.ends);
    EXPECT_EQ(exchange.Snapshot().m_nLinkMode, row.linkMode); // a refusal end keeps the mode
    if (row.text) {
        EXPECT_EQ(form.prompt.Texts(), std::vector<std::string>{row.text});
    } else {
        EXPECT_TRUE(form.prompt.Entries().empty());
    }
    if (row.resends) {
        EXPECT_EQ(exchange.Snapshot().g_nHandshake,
                  0); // the restarted handshake counts from the start
    }
}

INSTANTIATE_TEST_SUITE_P(
    Link, RefusalRows,
    ::testing::Values(
        RefusalRow{"ReadFirstRefusalSpendsTheRetry", 1, 1, 0, 1, 1, 0, false, false, nullptr},
        RefusalRow{"ReadRefusalWithoutRetryEnds", 1, 1, 0, 1, 0, 0, false, true, nullptr},
        RefusalRow{"ReadAfterModelQueryStartsOver", 1, 4, 0, 2, 1, 0, true, false, nullptr},
        RefusalRow{"ReadAfterLastRecordIsIgnored", 1, 5, 10, 2, 0, 0, false, false, nullptr},
        RefusalRow{"WriteBeforeDataPhase", 2, 1, 0, 1, 1, 1, false, true, "Please Again !!"},
        RefusalRow{"WriteDataPhaseFirst", 2, 1, 3, 2, 1, 0, false, false, nullptr},
        RefusalRow{"WriteDataPhaseSecond", 2, 1, 3, 2, 0, 0, false, true, "Falcon RADIO ERROR !!"},
        RefusalRow{"WriteAfterLastFrameIsIgnored", 2, 1, 10, 2, 0, 0, false, false, nullptr}),
    [](const auto& row) { return row.param.name; });

// The model step's refusal starts the read over once; the second ends the read, and the
// watchdog reports it.
TEST_F(LinkProtocol, ModelStepRefusedTwiceEndsTheRead) {
    StartRead();
    for (const Bytes& after : {Bytes{0x32}, Bytes{}}) {
        Deliver({0x32, 0x7F});
        ASSERT_EQ(Sent(), Bytes{0x44});
        Deliver({0x44, 0x6F});
        ASSERT_EQ(Sent(), Bytes{0x15});
        Deliver({0x15, 0xFF});
        ASSERT_EQ(Sent(), after);
    }
    EXPECT_FALSE(form.locked);
    EXPECT_TRUE(form.prompt.Entries().empty());
    ASSERT_TRUE(rig.RunTransfer());
    EXPECT_EQ(form.prompt.Texts(), std::vector<std::string>{std::string(LinkText::kTimeout)});
    EXPECT_TRUE(form.controlsEnabled);
}

// Faults the exchange must not fall into.

TEST_F(LinkProtocol, RecordOutsideFramesOneToTenIsNotStored) {
    ReadToDataPhase();
    const auto carried = [&] {
        std::vector<CarriedBytes> all;
        for (int k = 0; k < kChannelCount; ++k)
            all.push_back(plan.Carried(k));
        return all;
    };
    const auto before = carried();
    for (const int frame : {0, 11, 200}) {
        LinkExchangeAccess::State(exchange).m_nFrame = static_cast<std::uint8_t>(frame);
        Deliver(Bytes{0xAA} + Record(3, 5400, 0, 1, 1, 0, 1));
        EXPECT_EQ(Sent().size(), 1u) << frame; // still answered with its check byte
        LinkExchangeAccess::State(exchange).m_pSentBytes = {0xAA}; // the next burst's echo
    }
    EXPECT_EQ(carried(), before);
}

TEST_F(LinkProtocol, PendingBytesBeyondTheWorkingBurstKeepTheNewest) {
    StartWrite();
    LinkExchangeAccess::State(exchange).m_pSentBytes = {
        0xEE}; // never echoed, so no burst counts as unasked
    for (std::uint8_t burst = 0; burst < 6; ++burst) {
        Bytes b(20);
        for (std::uint8_t i = 0; i < 20; ++i)
            b[i] = static_cast<std::uint8_t>(burst * 20 + i); // five or more: never consumed
        Deliver(b);
    }
    ASSERT_EQ(exchange.Snapshot().m_pRecvBytes.size(), 50u);
    EXPECT_EQ(exchange.Snapshot().m_pRecvBytes.back(), 119);
    EXPECT_EQ(exchange.Snapshot().m_pRecvBytes.front(), 70);
}

TEST_F(LinkProtocol, ReadOfIndexesPastTheirListsShowsNoLabel) {
    std::vector<Bytes> records;
    for (std::uint8_t k = 1; k <= 10; ++k)
        records.push_back(Record(k, 5400, 0, 30, 45, 9, 200));
    records[2] = Record(0, 5400, 0, 30, 45, 9, 200);  // names no row
    records[3] = Record(99, 5400, 0, 30, 45, 9, 200); // neither
    ReadToDataPhase();
    ReadRecords(records, 9);
    EXPECT_EQ(form.Count(LinkText::kUploadComplete), 1);
    EXPECT_EQ(form.CellText(1, kColumnDecode), "");
    EXPECT_EQ(form.CellText(1, kColumnEncode), "");
    EXPECT_EQ(form.CellText(3, kColumnFrequency), ""); // rows 3 and 4 keep their texts
    EXPECT_EQ(form.CellText(4, kColumnDecode), "None");
    EXPECT_EQ(form.PKeySelection(), kNoSelection);
    EXPECT_EQ(form.ModelSelection(), kNoSelection);
    EXPECT_EQ(plan.Options().model, 9); // the radio's own byte, which the list has no entry for
}

TEST_F(LinkProtocol, AcknowledgementBeforeTheDataPhaseSendsNoFrame) {
    StartWrite();
    Deliver({0x32, 0xAA});
    EXPECT_TRUE(Sent().empty());
}

class UnsendableFrequency : public LinkProtocol,
                            public ::testing::WithParamInterface<const char*> {};

// A frequency found only when its frame was due left the radio with the earlier channels new and
// the later ones old. Every row is checked before the port opens; the bad cell is pointed at.
// (A text that is no frequency on the raster never reaches a channel: see PlanDocumentTest.)
TEST_P(UnsendableFrequency, StopsTheWriteBeforeThePortOpens) {
    form.SetCellText(1, kColumnFrequency, "27.0000");
    if (std::string_view(GetParam()) == "0.0000")
        plan.SetWord(6, FrequencyWord{0}); // as a read of a zero word shows it
    else
        ASSERT_TRUE(SetCellFromText(plan, 7, kColumnFrequency, GetParam()));
    form.SetCellText(9, kColumnFrequency, "26.1000");
    exchange.OnWriteToRadio();
    EXPECT_FALSE(rig.line.IsOpen());
    EXPECT_TRUE(Sent().empty());
    ASSERT_EQ(form.prompt.Texts(),
              std::vector<std::string>{std::string(LinkText::kFrequencyRange)});
    EXPECT_EQ(form.prompt.Entries()[0].icon, PromptIcon::Stop);
    EXPECT_EQ(form.selectedCell, std::pair(7, int(kColumnFrequency))) << "the first bad row";
    ASSERT_EQ(form.outcomes.size(), 1u);
    EXPECT_EQ(form.outcomes[0].kind, TransferKind::Write);
    EXPECT_EQ(form.outcomes[0].end, TransferEnd::OutOfRange);
    EXPECT_FALSE(form.locked);
    EXPECT_TRUE(form.controlsEnabled);
    EXPECT_EQ(exchange.Snapshot().m_nLinkMode, CLinkExchange::kIdle);
    EXPECT_EQ(exchange.Snapshot().watchdog, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Link, UnsendableFrequency,
                         ::testing::Values("26.2", "30.0050", "2.7e1", "31.5", "0.0000"));

TEST_F(LinkProtocol, TheRowCheckFollowsTheUnfinishedEditQuestion) {
    form.SetCellText(4, kColumnFrequency, "31.5000");
    for (const PromptAnswer answer : {PromptAnswer::No, PromptAnswer::Yes}) {
        form.prompt.Clear();
        form.editPending = true;
        form.prompt.QueueAnswer(answer);
        exchange.OnWriteToRadio();
        std::vector<std::string> expected{std::string(LinkText::kEditPending)};
        if (answer == PromptAnswer::Yes)
            expected.emplace_back(LinkText::kFrequencyRange);
        EXPECT_EQ(form.prompt.Texts(), expected);
        EXPECT_FALSE(rig.line.IsOpen());
    }
}

TEST_F(LinkProtocol, SendableFrequenciesLetTheWriteStart) {
    for (int row = 1; row <= 10; ++row)
        form.SetCellText(row, kColumnFrequency, row % 2 ? "" : " 26.3 ");
    form.SetCellText(10, kColumnFrequency, "30.0000");
    StartWrite();
    EXPECT_TRUE(form.prompt.Texts().empty());
    EXPECT_TRUE(form.locked);
}

TEST_F(LinkProtocol, PortThatCannotBeOpenedIsReportedOnce) {
    rig.line.openError = ENOENT;
    exchange.OnReadFromRadio();
    EXPECT_EQ(form.prompt.Texts(), std::vector<std::string>{std::string(LinkText::kCantOpenPort)});
    ASSERT_EQ(form.outcomes.size(), 1u);
    EXPECT_EQ(form.outcomes[0].end, TransferEnd::PortFailed);
    EXPECT_FALSE(form.locked);
    EXPECT_EQ(exchange.Snapshot().watchdog, nullptr);
    // The system's reason goes to the form's report, once for the two tries that agree.
    EXPECT_EQ(form.problems,
              std::vector<std::string>{"COM1: " + dir / "line" + ": No such file or directory"});
}

// The configuration file.

class PortConfigFile : public LinkProtocol,
                       public ::testing::WithParamInterface<std::pair<const char*, int>> {};

TEST_P(PortConfigFile, LoadsTheIndexOrKeepsZero) {
    const auto path = dir / "config/merlin/Merlin.CFG";
    std::filesystem::create_directories(dir / "config/merlin");
    if (GetParam().first) {
        std::ofstream out(path);
        out << GetParam().first;
    }
    exchange.LoadPortConfig();
    EXPECT_EQ(exchange.ComPort(), GetParam().second);
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // Made when missing; never rewritten when there.
    EXPECT_EQ(text, GetParam().first ? GetParam().first : "0\n");
}

INSTANTIATE_TEST_SUITE_P(Link, PortConfigFile,
                         ::testing::Values(std::pair<const char*, int>{nullptr, 0},
                                           std::pair<const char*, int>{"4\n", 4},
                                           std::pair<const char*, int>{"255\n", 255},
                                           std::pair<const char*, int>{"abc\n", 0},
                                           std::pair<const char*, int>{"256\n", 0},
                                           std::pair<const char*, int>{"-1\n", 0},
                                           std::pair<const char*, int>{"99999999999\n", 0}));

TEST_F(LinkProtocol, ConfigFileThatIsNoShortRegularFileGivesZeroAndStaysAsItIs) {
    namespace fs = std::filesystem;
    const std::string tooLong = "4" + std::string(kPortConfigMaxSize, ' ') + "\n";
    for (const std::string kind : {"fifo", "folder", "zero", "huge", "long"}) {
        SCOPED_TRACE(kind);
        const fs::path home = dir / kind;
        const fs::path path = home / "merlin/Merlin.CFG";
        fs::create_directories(path.parent_path());
        if (kind == "fifo") {
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        } else if (kind == "folder") {
            fs::create_directories(path);
        } else if (kind == "zero") {
            fs::create_symlink("/dev/zero", path);
        } else if (kind == "huge") {
            std::ofstream(path) << "4\n";
            fs::resize_file(path, std::uintmax_t{1} << 30); // sparse: costs no disk
        } else {
            std::ofstream(path) << tooLong;
        }
        const auto type = fs::symlink_status(path).type();
        env.Set("XDG_CONFIG_HOME", home);
        exchange.LoadPortConfig(); // must neither wait nor read without end
        EXPECT_EQ(exchange.ComPort(), 0);
        EXPECT_EQ(fs::symlink_status(path).type(), type);
        if (kind == "huge") {
            EXPECT_EQ(fs::file_size(path), std::uintmax_t{1} << 30);
        }
        if (kind == "long") {
            std::ifstream in(path);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), tooLong);
        }
    }
}

TEST_F(LinkProtocol, ConfigFolderIsMadeOnlyUnderAHomeThatExists) {
    namespace fs = std::filesystem;
    fs::create_directories(dir / "home");
    struct Case {
        const char* xdg; // under the test's folder; nullptr: unset
        const char* home;
        const char* made; // the file made, or the first folder that must not be made
        bool madeExpected;
    };
    const Case cases[] = {
        {"config", "home", "config/merlin/Merlin.CFG", true},
        {"deep/er/config", "home", "deep", false},
        // Inside the home, the missing folders are made from the home down.
        {"home/new/config", "home", "home/new/config/merlin/Merlin.CFG", true},
        {nullptr, "home", "home/.config/merlin/Merlin.CFG", true},
        {nullptr, "nowhere/home", "nowhere", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.made);
        if (c.xdg)
            env.Set("XDG_CONFIG_HOME", dir / c.xdg);
        else
            env.Unset("XDG_CONFIG_HOME");
        env.Set("HOME", dir / c.home);
        exchange.LoadPortConfig();
        EXPECT_EQ(exchange.ComPort(), 0);
        EXPECT_EQ(fs::exists(dir / c.made), c.madeExpected);
    }
    struct stat st {};
    ASSERT_EQ(::stat((dir / "home/new").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

// A read that does not complete leaves the table as it was, but the stored records of the slots
// it received carry the radio's bytes 4 and 7..10 from then on, as the channel block always did.
TEST_F(LinkProtocol, AReadCutShortKeepsTheTableAndTheRecordsBytesItReceived) {
    form.SetCellText(1, kColumnFrequency, "28.0000");
    ReadToDataPhase();
    Bytes first = Record(1, 5400, 0x10, 7, 2, 0, 3);
    first[8] = 0x5A;
    first[9] = 0xA5;
    first[10] = CLinkExchange::CalcCheckByte(first.data(), 10);
    Deliver(Bytes{0xAA} + first);
    ASSERT_EQ(Sent().size(), 1u);
    exchange.EndLinkExchange();

    EXPECT_EQ(form.CellText(1, kColumnFrequency), "28.0000");
    EXPECT_EQ(form.CellText(1, kColumnDecode), "None");
    EXPECT_EQ(plan.Carried(0), (CarriedBytes{7, {3, 0x5A, 0xA5, first[10]}}));
    EXPECT_EQ(plan.Carried(1), CarriedBytes{});
    EXPECT_TRUE(form.prompt.Entries().empty());
}
