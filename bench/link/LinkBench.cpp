// SPDX-License-Identifier: GPL-3.0-or-later
// A complete read and a complete write against the radio simulator at the pace of a 9600-baud
// line, each next to its protocol floor; a write with the radio backed up first, and what the
// backup adds to it; and the CPU an open, idle port uses.
//
// Floor = the specified pauses + 20 ms of burst framing per radio answer + the wire time of
// every byte the radio side sends (its echoes included) at 10 bit times a byte. What the
// program sends crosses the line while it pauses, and comes back as those echoes.

#include "link/LinkMessages.h"
#include "link/WriteSequence.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/SimRig.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>
#include <ctime>

using namespace merlin;
using namespace merlin::test;
using namespace std::chrono_literals;

namespace {

constexpr double kByteMs = 10.0 * 1000.0 / 9600.0;
constexpr double kFramingMs = 20.0;

// Read: 0x32, 0x44, 0x15, 0xAA, then a check byte and 0xAA per record, 1 ms after each.
// Answers: 0x7F, 0x6F, 0x5F, ten records of 11, ten 0xAA, the 11-byte closing burst.
constexpr int kReadSent = 4 + 2 * 10;
constexpr int kReadAnswers = 3 + 10 + 10 + 1;
constexpr int kReadAnswerBytes = 3 + 10 * 11 + 10 + 11;
constexpr double kReadPausesMs = 500 + 100 + kReadSent * 1;
constexpr double kReadFloorMs =
    kReadPausesMs + kReadAnswers * kFramingMs + (kReadSent + kReadAnswerBytes) * kByteMs;

// Write: 0x32, 0x22, the model (1 ms each), ten 12-byte frames (10 ms after each byte), the
// 0x00 end marker (50 ms), the closing 0xAA (1 ms), 300 ms before the message.
// Answers: 0x7F, 0x6F, 0x5F, ten check bytes, 0x00.
constexpr int kWriteSent = 3 + 10 * 12 + 1 + 1;
constexpr int kWriteAnswers = 3 + 10 + 1;
constexpr double kWritePausesMs = 200 + 100 + 3 * 1 + 120 * 10 + 50 + 1 + 300;
constexpr double kWriteFloorMs =
    kWritePausesMs + kWriteAnswers * kFramingMs + (kWriteSent + kWriteAnswers) * kByteMs;

struct Bench : SimRig {
    Bench() { StartSim({"--pace"}); }

    // Wall time of one transfer, from the command to its completion message.
    double Transfer(bool write, std::string_view complete) {
        form.prompt.Clear();
        const auto start = std::chrono::steady_clock::now();
        write ? exchange->OnWriteToRadio() : exchange->OnReadFromRadio();
        loop.RunUntil([&] { return !form.prompt.Entries().empty(); }, 30s);
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        if (form.prompt.Texts() != std::vector<std::string>{std::string(complete)})
            return -1;
        return took.count();
    }
};

void Transfer(benchmark::State& state, bool write) {
    Bench b;
    const double floor = write ? kWriteFloorMs : kReadFloorMs;
    const auto complete = write ? LinkText::kDownloadComplete : LinkText::kUploadComplete;
    double total = 0;
    for (auto _ : state) {
        const double ms = b.Transfer(write, complete);
        if (ms < 0) {
            state.SkipWithError("the transfer did not complete");
            return;
        }
        total += ms;
        state.SetIterationTime(ms / 1000.0);
        b.loop.RunFor(100ms); // the last echo, before the next transfer closes the port
    }
    const double mean = total / static_cast<double>(state.iterations());
    state.counters["floor_ms"] = floor;
    state.counters["wall_ms"] = mean;
    state.counters["over_floor_pct"] = (mean - floor) / floor * 100.0;
}

void BM_CompleteRead(benchmark::State& state) {
    Transfer(state, false);
}
void BM_CompleteWrite(benchmark::State& state) {
    Transfer(state, true);
}

// Write to Radio as the programs run it by default: the radio read and its backup saved first.
// added_ms is the wall time beyond the read floor plus the write floor's mean of a plain write
// measured here too.
void BM_WriteWithBackup(benchmark::State& state) {
    TempDir data; // the backups go here, never into the real home
    ScopedEnv env;
    env.Set("XDG_DATA_HOME", data.Path());
    Bench b;
    double total = 0, plain = 0;
    for (auto _ : state) {
        bool ended = false;
        WriteSequenceResult result;
        CWriteSequence::Hooks hooks;
        hooks.finished = [&](const WriteSequenceResult& r) {
            result = r;
            ended = true;
        };
        CWriteSequence sequence(*b.exchange, b.plan, b.clock, WriteSequenceOptions{},
                                std::move(hooks));
        b.form.onTransferEnd = [&](const TransferOutcome& o) { sequence.OnTransferEnd(o); };
        const auto start = std::chrono::steady_clock::now();
        sequence.Start();
        b.loop.RunUntil([&] { return ended; }, 60s);
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        b.form.onTransferEnd = nullptr;
        if (!ended || result.end != WriteSequenceEnd::Written || result.backupPath.empty()) {
            state.SkipWithError("the write with its backup did not complete");
            return;
        }
        total += took.count();
        state.SetIterationTime(took.count() / 1000.0);
        b.loop.RunFor(100ms);
        state.PauseTiming();
        const double write = b.Transfer(true, LinkText::kDownloadComplete);
        b.loop.RunFor(100ms);
        state.ResumeTiming();
        if (write < 0) {
            state.SkipWithError("the plain write did not complete");
            return;
        }
        plain += write;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["wall_ms"] = total / n;
    state.counters["plain_write_ms"] = plain / n;
    state.counters["added_ms"] = (total - plain) / n;
    state.counters["floor_ms"] = kReadFloorMs + kWriteFloorMs;
}

double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The port open and watched, nothing arriving: the watch thread should sleep in poll().
void BM_IdlePortCpu(benchmark::State& state) {
    Bench b;
    if (b.exchange->OpenLinkPort() != 0) {
        state.SkipWithError("the port did not open");
        return;
    }
    double cpu = 0;
    for (auto _ : state) {
        const double before = ProcessCpuMs();
        std::this_thread::sleep_for(10s);
        cpu = ProcessCpuMs() - before;
        state.SetIterationTime(10.0);
    }
    state.counters["cpu_ms_in_10s"] = cpu;
}

} // namespace

BENCHMARK(BM_CompleteRead)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompleteWrite)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteWithBackup)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdlePortCpu)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
