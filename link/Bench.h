// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The programming bench: one plan written to radio after radio, on several ports at once. Each
// port has a thread of its own with its own exchange, as merlin-cli writes several radios. Once
// through: every port given is written once. Keep going: each port is watched (CPortWatch), and
// every radio that appears on it is written once and waited out before the next. Every result is
// appended to the programming log. Events are reported on the ports' threads.

#include "link/PortWatch.h"
#include "plan/PlanDocument.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

namespace merlin {

struct BenchOptions {
    bool backUp = true;
    bool verify = true;
    // Between two looks at a watched port.
    std::chrono::milliseconds lookPeriod{500};
};

// How one radio ended.
struct RadioResult {
    enum class End { Written, Verified, Differs, Failed, Stopped };
    End end = End::Failed;
    // The failure's message, or what verify found different, one line each.
    std::string text;
    // After a failure: what the radio may now hold.
    std::string mayHold;
    int confirmed = 0;
    std::string backup; // the backup saved before the write, if any
    bool Passed() const { return end == End::Written || end == End::Verified; }
};

// The result's word for the log and the rows: "written", "written and verified", "differs",
// "failed: …", "stopped: …".
std::string ResultText(const RadioResult& result);

// Programs the radio on one port on the calling thread: the backup read when asked, the write,
// the read back and comparison when asked. `progress` gets (frames done, frames) of the write.
// A stop request ends the transfer under way; that radio fails.
RadioResult ProgramRadio(const CPlanDocument& plan, int portIndex, const BenchOptions& options,
                         const std::function<void(int, int)>& progress, std::stop_token stop);

struct BenchEvent {
    enum class Kind {
        Watching, // waiting for a radio on the port
        Started,  // a radio is being programmed
        Progress, // frames of its write
        Finished, // it ended (result)
        Gone,     // the radio programmed has gone; the port waits for the next one
    };
    Kind kind = Kind::Watching;
    int port = 0;
    int radio = 0; // counts the radios of the bench from 1, across all ports
    int frame = 0, frames = 0;
    std::string serial; // of the port's USB adapter, if any
    RadioResult result;
    std::string logProblem; // why the log line was not written
};

class CBench {
public:
    using Listener = std::function<void(const BenchEvent&)>;

    // The plan is copied. planFile names it in the log. logPath empty: no log.
    CBench(const CPlanDocument& plan, std::string planFile, BenchOptions options,
           std::string logPath, Listener listener);
    // Stops and joins.
    ~CBench();
    CBench(const CBench&) = delete;
    CBench& operator=(const CBench&) = delete;

    void StartOnce(const std::vector<int>& ports);
    void StartWatching(const std::vector<int>& ports);
    // Ends the watching; a transfer under way ends and that radio fails.
    void Stop();
    // Until every port's thread has ended (once through: all written).
    void Wait();
    bool Running() const { return m_running > 0; }
    // Radios ended so far, and how many of them passed.
    int Ended() const { return m_ended; }
    int Passed() const { return m_passed; }
    // Radios whose transfer a stop ended.
    int Stopped() const { return m_stopped; }

private:
    void RunOnce(int port, std::stop_token stop);
    void RunWatching(int port, std::stop_token stop);
    void Program(int port, const std::string& serial, std::stop_token stop);
    void Emit(const BenchEvent& event);

    CPlanDocument m_plan;
    std::string m_planFile;
    BenchOptions m_options;
    std::string m_logPath;
    Listener m_listener;
    std::mutex m_emitMutex;
    std::atomic<int> m_running{0};
    std::atomic<int> m_ended{0};
    std::atomic<int> m_passed{0};
    std::atomic<int> m_stopped{0};
    std::atomic<int> m_radios{0};
    std::vector<std::jthread> m_threads;
};

} // namespace merlin
