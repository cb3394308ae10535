// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/WriteSequence.h"

#include "link/LinkExchange.h"
#include "link/RadioCodec.h"
#include "plan/PlanCompare.h"

#include <atomic>

namespace merlin {

using namespace std::chrono_literals;

namespace {
// How often a step waiting for the exchange to come to rest looks again.
constexpr auto kRestPoll = 20ms;

// Timer ids of their own: several sequences may share one user-interface thread.
int NextTimerId() {
    // Each call hands out the next id from one shared atomic counter, so two sequences never start
    // or kill each other's timer, whichever thread builds them.
    static std::atomic<int> next{0x5E00};
    return next++;
}

// True only when every channel row passes RadioFrame::Sendable; one unsendable row makes the whole
// plan unsendable, so Start skips the backup and lets the write refuse the plan.
bool PlanSendable(const CPlanDocument& plan) {
    for (int channel = 0; channel < kChannelCount; ++channel)
        if (!RadioFrame::Sendable(plan.Row(channel)))
            return false;
    return true;
}

// Ends the user or a signal chose, or that no second try would change.
bool FinalEnd(TransferEnd end) {
    // Any other failed end leaves MayWriteAgain free to try again; these two stop the sequence
    // however many retries are left.
    return end == TransferEnd::Interrupted || end == TransferEnd::OutOfRange;
}
} // namespace

// The timer id is fixed for the object's life, so WhenAtRest, Cancel and the destructor all refer
// to the same timer.
CWriteSequence::CWriteSequence(CLinkExchange& exchange, CPlanDocument& plan, ILinkClock& clock,
                               WriteSequenceOptions options, Hooks hooks)
    : m_exchange(exchange), m_plan(plan), m_clock(clock), m_options(std::move(options)),
      m_hooks(std::move(hooks)), m_timerId(NextTimerId()) {}

// The timer's callback captures this, so it is killed here before the object goes away.
CWriteSequence::~CWriteSequence() {
    if (m_timerRunning)
        m_clock.KillTimer(m_timerId);
}

void CWriteSequence::Start() {
    // Start clears the result and the retry count, so a finished sequence can be started again; a
    // negative retries option counts as zero.
    m_result = {};
    m_retriesLeft = std::max(0, m_options.retries);
    // A plan the radio cannot take is refused by the write before the port opens: there is
    // nothing to back up for.
    if (m_options.backup && PlanSendable(m_plan))
        BackUp();
    else
        Write();
}

// The exchange counts the transfers it has begun. Callers read that count just before issuing a
// command, and an unchanged count means the command went no further, so the sequence ends
// NotStarted with no problem text.
bool CWriteSequence::Began(unsigned before) {
    if (m_exchange.TransfersBegun() != before)
        return true;
    Finish(WriteSequenceEnd::NotStarted);
    return false;
}

void CWriteSequence::BackUp() {
    // As a verify reads: a new plan, the option lists at their start-up entries, so that the
    // backup is the file a read of this radio saves.
    m_before = CPlanDocument();
    m_before.StartUpOptions();
    m_step = Step::BackingUp;
    const unsigned before = m_exchange.TransfersBegun();
    m_exchange.OnVerifyWithRadio(m_before);
    // The result is not needed here: when nothing began, Began has already finished the sequence.
    Began(before);
}

void CWriteSequence::Write() {
    m_step = Step::Writing;
    // The attempt is pushed before the command, so OnTransferEnd's Writing case has an entry to
    // fill; its number is its 1-based place, e.g. 3 for the third write.
    m_result.attempts.push_back({});
    m_result.attempts.back().number = static_cast<int>(m_result.attempts.size());
    const unsigned before = m_exchange.TransfersBegun();
    // The exchange's own document goes through the form's Write to Radio path; any other document
    // is sent with OnWriteFromDocument.
    if (&m_plan == &m_exchange.OwnDocument())
        m_exchange.OnWriteToRadio();
    else
        m_exchange.OnWriteFromDocument(m_plan);
    // A write that never began is removed, so attempts holds only writes that reached the
    // exchange; Cancel reads an empty list as NotStarted.
    if (!Began(before))
        m_result.attempts.pop_back();
}

void CWriteSequence::ReadBack() {
    m_step = Step::ReadingBack;
    m_readBack = CPlanDocument();
    m_readBack.StartUpOptions();
    const unsigned before = m_exchange.TransfersBegun();
    m_exchange.OnVerifyWithRadio(m_readBack);
    // Began is not used here because the radio has already been written: a read back that cannot
    // begin ends Failed, not NotStarted, and it is recorded with Interrupted as its end.
    if (m_exchange.TransfersBegun() == before) {
        // Something else holds the form: the radio was written but cannot be looked at.
        m_result.attempts.back().readBack = WriteAttempt::ReadBack::Failed;
        m_result.attempts.back().readBackEnd = TransferEnd::Interrupted;
        Finish(WriteSequenceEnd::Failed);
    }
}

void CWriteSequence::OnTransferEnd(const TransferOutcome& outcome) {
    // Outcomes of a kind the current step did not start are ignored, so a front end may pass every
    // transfer end it sees; in Idle, AfterAttempt and Done, every outcome is ignored.
    switch (m_step) {
    case Step::BackingUp: {
        if (outcome.kind != TransferKind::Verify)
            return;
        if (outcome.end != TransferEnd::Completed) {
            m_result.backupReadEnd = outcome.end;
            Finish(WriteSequenceEnd::NotStarted, std::string(WriteSequenceText::kBackupReadFailed));
            return;
        }
        const BackupResult saved =
            BackUpRadio(m_before, m_exchange.ComPort() + 1, m_options.backupKind);
        // A backup that cannot be saved stops the sequence before any write, with the save's
        // problem appended to kBackupNotSaved in parentheses.
        if (!saved.Ok()) {
            Finish(WriteSequenceEnd::NotStarted,
                   std::string(WriteSequenceText::kBackupNotSaved) + " (" + saved.problem + ")");
            return;
        }
        m_result.backupPath = saved.path;
        if (m_hooks.backupSaved)
            m_hooks.backupSaved(saved.path);
        // The write waits for the exchange to come to rest, since the verify that just ended may
        // not have wound down yet.
        WhenAtRest(&CWriteSequence::Write);
        return;
    }
    case Step::Writing: {
        if (outcome.kind != TransferKind::Write)
            return;
        WriteAttempt& attempt = m_result.attempts.back();
        attempt.write = outcome;
        // Only a completed write is read back; a failed write, or any write without verify, ends
        // the attempt at once with readBack left None.
        if (attempt.Written() && m_options.verify) {
            WhenAtRest(&CWriteSequence::ReadBack);
            return;
        }
        EndAttempt();
        return;
    }
    case Step::ReadingBack: {
        if (outcome.kind != TransferKind::Verify)
            return;
        WriteAttempt& attempt = m_result.attempts.back();
        if (outcome.end == TransferEnd::Completed) {
            attempt.readBack = WriteAttempt::ReadBack::Done;
            // An empty differences list makes the attempt Ok; otherwise it counts as a difference
            // for retries and for the end.
            attempt.differences = ComparePlans({m_readBack, "radio"}, {m_plan, m_options.planName});
        } else {
            attempt.readBack = WriteAttempt::ReadBack::Failed;
            attempt.readBackEnd = outcome.end;
        }
        EndAttempt();
        return;
    }
    default:
        return;
    }
}

bool CWriteSequence::MayWriteAgain() const {
    const WriteAttempt& attempt = m_result.attempts.back();
    // An Ok attempt is never written again, and neither is one whose write ended Interrupted or
    // OutOfRange or whose read back was Interrupted. Otherwise a retry left on the count allows
    // another write. With none left, only a failed write, never a difference, can go to askRetry.
    const bool stopped =
        FinalEnd(attempt.write.end) || (attempt.readBack == WriteAttempt::ReadBack::Failed &&
                                        attempt.readBackEnd == TransferEnd::Interrupted);
    if (attempt.Ok() || stopped)
        return false;
    return m_retriesLeft > 0 || (!attempt.Written() && m_hooks.askRetry);
}

void CWriteSequence::EndAttempt() {
    // The step changes before the hook runs, so any transfer end that arrives during the hook or
    // the wait is ignored.
    m_step = Step::AfterAttempt;
    if (m_hooks.attemptEnded)
        m_hooks.attemptEnded(m_result.attempts.back());
    // The end is told at once; only another write waits for the link to come to rest.
    if (MayWriteAgain())
        WhenAtRest(&CWriteSequence::AfterAttempt);
    else
        AfterAttempt();
}

void CWriteSequence::AfterAttempt() {
    const WriteAttempt& attempt = m_result.attempts.back();
    if (attempt.Ok()) {
        Finish(attempt.readBack == WriteAttempt::ReadBack::Done ? WriteSequenceEnd::Verified
                                                                : WriteSequenceEnd::Written);
        return;
    }
    const bool differs = attempt.readBack == WriteAttempt::ReadBack::Done;
    const bool mayWriteAgain = MayWriteAgain();
    // Counted retries are spent before any question. With retries = 2, the first two failures are
    // each followed by another write without asking; a third failure reaches askRetry only if its
    // write failed.
    if (mayWriteAgain && m_retriesLeft > 0) {
        --m_retriesLeft;
        Write();
        return;
    }
    if (mayWriteAgain && m_hooks.askRetry && m_hooks.askRetry(attempt)) {
        Write();
        return;
    }
    // differs holds only when the read back completed; a failed write or a failed read back ends
    // Failed.
    Finish(differs ? WriteSequenceEnd::Differs : WriteSequenceEnd::Failed);
}

void CWriteSequence::WhenAtRest(Action action) {
    m_timerRunning = true;
    // The timer fires every kRestPoll (20 ms) until TransferActive is false, then kills itself and
    // runs the action once; the Running check keeps a sequence that finished in the meantime from
    // moving on.
    m_clock.StartTimer(m_timerId, kRestPoll, [this, action](int) {
        if (m_exchange.TransferActive())
            return;
        m_clock.KillTimer(m_timerId);
        m_timerRunning = false;
        if (Running())
            (this->*action)();
    });
}

void CWriteSequence::Cancel() {
    if (m_timerRunning) {
        m_clock.KillTimer(m_timerId);
        m_timerRunning = false;
    }
    // No attempt on the list means no write reached the exchange, so the sequence ends NotStarted;
    // otherwise it ends Failed.
    if (Running())
        Finish(m_result.attempts.empty() ? WriteSequenceEnd::NotStarted : WriteSequenceEnd::Failed);
}

void CWriteSequence::Finish(WriteSequenceEnd end, std::string problem) {
    // Done is set before the finished hook runs, so Running is already false inside the hook.
    m_step = Step::Done;
    m_result.end = end;
    m_result.problem = std::move(problem);
    if (m_hooks.finished)
        m_hooks.finished(m_result);
}

} // namespace merlin
