// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing one radio the careful way, on its link exchange: the radio's plan read first into a
// document of its own and kept as a backup (a write does not start over a radio that cannot be
// read or whose backup cannot be saved), then the write, then, when asked, a read back compared
// with the plan written, and writes again after a failure or a difference, as many times as
// allowed or as a question allows. The command-line tool, the window and the programming bench
// run it, each front end passing it every transfer end its form is told of. It runs on the
// exchange's user-interface thread; each step after the first begins once the exchange is at
// rest (a refused write's watchdog has had its last word).

#include "link/LinkClock.h"
#include "link/TransferEnd.h"
#include "plan/Backups.h"
#include "plan/PlanDocument.h"

#include <functional>
#include <string>
#include <vector>

namespace merlin {

class CLinkExchange;

struct WriteSequenceOptions {
    // Read and keep the radio's plan before the first write.
    bool backup = true;
    BackupKind backupKind = BackupKind::BeforeWrite;
    // Read the radio back after each write that completed and compare it with the plan.
    bool verify = false;
    // Writes after the first, each after a failed write or a read back that differs.
    int retries = 0;
    // How the comparison names the plan written: "file", "table", "backup".
    std::string planName = "file";
};

// One write and what followed it.
struct WriteAttempt {
    int number = 1; // 1 for the first write
    TransferOutcome write{TransferKind::Write, TransferEnd::Completed, 0};
    // The read back: not done (no verify, or the write failed), failed, or done.
    enum class ReadBack { None, Failed, Done } readBack = ReadBack::None;
    TransferEnd readBackEnd = TransferEnd::Completed;
    std::vector<std::string> differences;
    bool Written() const { return write.end == TransferEnd::Completed; }
    // The write completed and, when read back, the radio matched.
    bool Ok() const { return Written() && readBack != ReadBack::Failed && differences.empty(); }
};

enum class WriteSequenceEnd {
    Written,    // the last write completed (not read back)
    Verified,   // read back, and the radio matches the plan
    Differs,    // read back after the last write allowed, and the radio differs
    Failed,     // the last write, or its read back, failed
    NotStarted, // the radio was not written: see problem (empty when the command went no further)
};

struct WriteSequenceResult {
    WriteSequenceEnd end = WriteSequenceEnd::NotStarted;
    std::string backupPath;
    std::string problem;
    // The backup's read, when it failed.
    TransferEnd backupReadEnd = TransferEnd::Completed;
    std::vector<WriteAttempt> attempts;
};

// Why the write did not start, as the core words it; front ends add how to go on without a
// backup.
namespace WriteSequenceText {
inline constexpr std::string_view kBackupReadFailed = "the radio could not be read for its backup";
inline constexpr std::string_view kBackupNotSaved = "its backup could not be saved";
} // namespace WriteSequenceText

class CWriteSequence {
public:
    struct Hooks {
        std::function<void(const std::string& path)> backupSaved;
        // After each write, or its read back when there is one.
        std::function<void(const WriteAttempt&)> attemptEnded;
        // After a failed write when no retry is left to the count, at rest: true writes again.
        // Never asked for a write the user or a signal stopped.
        std::function<bool(const WriteAttempt&)> askRetry;
        std::function<void(const WriteSequenceResult&)> finished;
    };

    // `plan` is what is written and compared with the read back: the form's document, as Write
    // to Radio sends it, or another (a backup), which outlives the sequence.
    CWriteSequence(CLinkExchange& exchange, CPlanDocument& plan, ILinkClock& clock,
                   WriteSequenceOptions options, Hooks hooks = {});
    ~CWriteSequence();
    CWriteSequence(const CWriteSequence&) = delete;
    CWriteSequence& operator=(const CWriteSequence&) = delete;

    // Begins with the backup (or the write). A command that goes no further (a transfer holds the
    // form, an open edit is refused) ends the sequence at once, NotStarted with no problem.
    void Start();
    // Every transfer end the form is told of while the sequence runs.
    void OnTransferEnd(const TransferOutcome& outcome);
    // Goes no further; a transfer under way is left to end as it does.
    void Cancel();
    bool Running() const { return m_step != Step::Idle && m_step != Step::Done; }
    const WriteSequenceResult& Result() const { return m_result; }
    // The radio as read before the first write.
    const CPlanDocument& Backup() const { return m_before; }

private:
    enum class Step { Idle, BackingUp, Writing, ReadingBack, AfterAttempt, Done };
    using Action = void (CWriteSequence::*)();
    void BackUp();
    void Write();
    void ReadBack();
    void AfterAttempt();
    void EndAttempt();
    bool MayWriteAgain() const;
    // Runs the action once the exchange is at rest, from its clock's timer.
    void WhenAtRest(Action action);
    // Starts a command; false (and the sequence ended) when it went no further.
    bool Began(unsigned before);
    void Finish(WriteSequenceEnd end, std::string problem = {});

    CLinkExchange& m_exchange;
    CPlanDocument& m_plan;
    ILinkClock& m_clock;
    WriteSequenceOptions m_options;
    Hooks m_hooks;
    const int m_timerId;
    Step m_step = Step::Idle;
    bool m_timerRunning = false;
    CPlanDocument m_before;
    CPlanDocument m_readBack;
    int m_retriesLeft = 0;
    WriteSequenceResult m_result;
};

} // namespace merlin
