// SPDX-License-Identifier: GPL-3.0-or-later
// merlin-radiosim: a radio on a pseudo-terminal, for tests, benchmarks and demonstrations.

#include "MerlinVersion.h"
#include "PseudoTerminal.h"
#include "RadioLine.h"
#include "RadioModel.h"
#include "plan/KSDataMng.h"

#include <CLI/CLI.hpp>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <poll.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

using namespace merlin;
using namespace merlin::sim;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

namespace {

// The handlers only set or count. Run keeps its own copies of the counts and acts when they
// differ, so two signals that land between two passes of the loop give one toggle.
volatile std::sig_atomic_t g_stop = 0;
volatile std::sig_atomic_t g_plugToggles = 0;
volatile std::sig_atomic_t g_powerToggles = 0;
void OnSignal(int) {
    g_stop = 1;
}
void OnPlugSignal(int) {
    g_plugToggles = g_plugToggles + 1;
}
void OnPowerSignal(int) {
    g_powerToggles = g_powerToggles + 1;
}

struct Options {
    std::string link, data, dump, events;
    bool pace = false;
    RadioFaults faults;
    // A sequence of radios plugged in and pulled out on the link, one at a time; 0 for one radio
    // that is there from start to end.
    int radios = 0;
    int unplugAfterWriteMs = -1; // pulled out this long after its write completed; -1: never
    int plugGapMs = -1;          // the next one plugged in this long after; -1: on SIGUSR1 only
    int firstPlugMs = 0;         // the first one plugged in this long after the start
};

// One line per event of the radio sequence, flushed at once, for tests to follow.
class CEventLog {
public:
    // An empty path leaves the stream closed, so every Add does nothing; append mode keeps the
    // lines of earlier runs.
    explicit CEventLog(const std::string& path) {
        if (!path.empty())
            m_out.open(path, std::ios::app);
    }
    void Add(const std::string& line) {
        if (m_out.is_open())
            m_out << line << std::endl;
    }

private:
    std::ofstream m_out;
};

// The simulator's end of the line, with the link that names it for the program.
class CPty {
public:
    // Each call opens a new pseudo-terminal, so a reopened line has a new path.
    bool Open(const std::string& link) {
        if (!m_terminal.Open()) {
            std::cerr << "merlin-radiosim: " << m_terminal.Error() << '\n';
            return false;
        }
        const std::string& name = m_terminal.Path();
        if (!link.empty()) {
            // The link is made beside its final path and renamed over it, so an existing link is
            // replaced in one step and a reader never finds the path missing. A stale .new from an
            // earlier run is removed first, since symlink fails on an existing path.
            const std::string tmp = link + ".new";
            ::unlink(tmp.c_str());
            if (symlink(name.c_str(), tmp.c_str()) != 0 || rename(tmp.c_str(), link.c_str()) != 0) {
                std::cerr << "merlin-radiosim: " << link << ": " << std::strerror(errno) << '\n';
                return false;
            }
        }
        // The path goes to stdout and is flushed at once, as the line a parent process reads; each
        // reopening prints the new path.
        std::printf("%s\n", name.c_str());
        std::fflush(stdout);
        return true;
    }
    void Close() { m_terminal.Close(); }
    int Fd() const { return m_terminal.Master(); }

private:
    CPseudoTerminal m_terminal;
};

// What the radio sends, each chunk not before its time, bytes paced at 9600 baud when asked.
class COutput {
public:
    explicit COutput(bool pace) : m_pace(pace) {}
    // Empty chunks are not queued, so Empty reports only bytes still to send. Chunks due at the
    // same moment go out in the order they were added.
    void At(Clock::time_point when, std::vector<std::uint8_t> bytes) {
        if (!bytes.empty())
            m_chunks.emplace(when, std::move(bytes));
    }
    void Clear() { m_chunks.clear(); }
    bool Empty() const { return m_chunks.empty(); }
    // With nothing queued, 100 ms caps the poll wait so the loop still sees signals. Otherwise the
    // wait is rounded up so poll never wakes before the chunk is due, and an overdue chunk gives
    // 0.
    int MsToNext() const {
        if (m_chunks.empty())
            return 100;
        const auto ms =
            std::chrono::ceil<std::chrono::milliseconds>(m_chunks.begin()->first - Clock::now());
        return static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, ms.count()));
    }
    void FlushDue(int fd) {
        // Sends every chunk already due, earliest first.
        while (!m_chunks.empty() && m_chunks.begin()->first <= Clock::now()) {
            const auto bytes = std::move(m_chunks.begin()->second);
            m_chunks.erase(m_chunks.begin());
            if (!m_pace) {
                WriteAll(fd, bytes.data(), bytes.size());
                continue;
            }
            // Ten bit times per byte. The chunk shows up once its last byte has crossed the
            // line, in one piece: a simulator that a busy machine preempts between two bytes
            // must not split a burst that a radio sends without a pause.
            const auto start = std::max(Clock::now(), m_lineFree);
            m_lineFree = start + kByteTime * static_cast<long>(bytes.size());
            std::this_thread::sleep_until(m_lineFree);
            WriteAll(fd, bytes.data(), bytes.size());
        }
    }

private:
    // Ten bit times at 9600 baud: 1,041,666 ns a byte.
    static constexpr auto kByteTime = std::chrono::nanoseconds(1'000'000'000LL * 10 / 9600);
    // A full buffer or an interrupted write waits up to 100 ms for room and tries again; any other
    // failure, or a write of nothing, drops the rest of the chunk.
    static void WriteAll(int fd, const std::uint8_t* p, std::size_t n) {
        while (n > 0) {
            const ssize_t r = ::write(fd, p, n);
            if (r > 0) {
                p += r;
                n -= static_cast<std::size_t>(r);
            } else if (r < 0 && (errno == EAGAIN || errno == EINTR)) {
                pollfd pf{fd, POLLOUT, 0};
                poll(&pf, 1, 100);
            } else {
                return;
            }
        }
    }
    bool m_pace;
    Clock::time_point m_lineFree{};
    std::multimap<Clock::time_point, std::vector<std::uint8_t>> m_chunks;
};

// Writes a .tmp file and renames it over the path, so a reader sees either the previous dump or
// the whole new one.
void Dump(const std::string& path, const CRadioModel& radio) {
    const std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::trunc);
        out << radio.DumpText();
    }
    std::rename(tmp.c_str(), path.c_str());
}

// Without --data the radio keeps the constructor's channels. A data file that fails to read is
// reported under its file name, and the caller then gives up.
bool LoadRadio(const Options& o, CRadioModel& radio) {
    if (o.data.empty())
        return true;
    CPlanDocument plan;
    plan.StartUpOptions();
    const DataFileResult r = ReadDataFile(o.data, plan);
    if (!r.Ok()) {
        std::cerr << "merlin-radiosim: " << r.Diagnostic(FileNameOf(o.data)) << '\n';
        return false;
    }
    radio.LoadPlan(plan);
    return true;
}

// Rounded up and never below 0, the same as COutput::MsToNext.
int MsUntil(Clock::time_point when) {
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(when - Clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, ms.count()));
}

// Each pass acts on plug and power signals and timers, then waits in poll for input, a due chunk,
// chatter or a timer. It feeds what was read to the line, queues the replies, then sends what is
// due.
int Run(const Options& o) {
    const bool sequence = o.radios > 0;
    CEventLog events(o.events);
    std::optional<CRadioModel> radio;
    std::optional<CRadioLine> line;
    CPty pty;
    COutput out(o.pace);
    // number is counted before the radio is set up, so a radio that fails to load also gets a
    // number.
    int number = 0; // of the radio plugged in, or of the last one
    bool plugged = false;
    bool powered = true;
    std::optional<Clock::time_point> plugAt, pullAt;
    int plugToggles = 0, powerToggles = 0;

    // Each radio starts afresh: a new model with channels from --data or the constructor, a new
    // line around it with the fault settings, and a new terminal. The line is rebuilt after the
    // model because it holds a reference to it.
    const auto plugIn = [&]() -> bool {
        ++number;
        radio.emplace();
        if (!LoadRadio(o, *radio))
            return false;
        line.emplace(*radio, o.faults);
        if (!pty.Open(o.link))
            return false;
        plugged = true;
        powered = true;
        events.Add("plugged " + std::to_string(number));
        return true;
    };
    // Queued output is dropped with the terminal, so no reply reaches the next radio, and the link
    // is removed as an unplugged adapter's would be. The next plug is timed only if radios remain
    // and --plug-gap was given; otherwise it waits for SIGUSR1.
    const auto pullOut = [&] {
        pty.Close();
        out.Clear();
        if (!o.link.empty())
            ::unlink(o.link.c_str());
        plugged = false;
        events.Add("pulled " + std::to_string(number));
        if (number < o.radios && o.plugGapMs >= 0)
            plugAt = Clock::now() + std::chrono::milliseconds(o.plugGapMs);
    };
    // E.g. --dump out.txt gives out.txt.2 for the second radio of a sequence.
    const auto dumpPath = [&] { return sequence ? o.dump + "." + std::to_string(number) : o.dump; };

    if (!sequence) {
        if (!plugIn())
            return 1;
    } else {
        // A sequence starts with nothing plugged in, and the first radio comes at --first-plug.
        plugAt = Clock::now() + std::chrono::milliseconds(std::max(0, o.firstPlugMs));
    }
    std::uint8_t buffer[512];
    std::vector<CRadioLine::Chunk> replies;
    while (!g_stop) {
        if (sequence) {
            // SIGUSR1 cancels both timers and toggles by hand: it pulls the plugged radio out or
            // plugs the next one in. Once every radio has been plugged, it does nothing while none
            // is in.
            if (g_plugToggles != plugToggles) {
                plugToggles = g_plugToggles;
                plugAt.reset();
                pullAt.reset();
                if (plugged)
                    pullOut();
                else if (number < o.radios && !plugIn())
                    return 1;
            }
            // The !plugged test keeps a due timer from plugging a radio in over one already there.
            if (plugAt && *plugAt <= Clock::now()) {
                plugAt.reset();
                if (!plugged && number < o.radios && !plugIn())
                    return 1;
            }
            if (pullAt && *pullAt <= Clock::now()) {
                pullAt.reset();
                if (plugged)
                    pullOut();
            }
        }
        // A power signal while unplugged is counted but does nothing. Either way the queued output
        // is dropped and the model goes back to Idle, so a radio switched on waits for a new 0x32.
        if (g_powerToggles != powerToggles) {
            powerToggles = g_powerToggles;
            if (plugged) {
                powered = !powered;
                out.Clear();
                radio->Reset();
                events.Add((powered ? "on " : "off ") + std::to_string(number));
            }
        }
        // The wait is the nearest of the next queued chunk, the next chatter burst and the plug
        // and pull timers; with nothing queued it starts from 100 ms.
        int wait = plugged ? out.MsToNext() : 100;
        if (plugged) {
            if (const auto chatter = line->NextChatter())
                wait = std::min(wait, MsUntil(*chatter));
        }
        if (plugAt)
            wait = std::min(wait, MsUntil(*plugAt));
        if (pullAt)
            wait = std::min(wait, MsUntil(*pullAt));
        if (!plugged) {
            // With no terminal, poll on no descriptors just sleeps.
            poll(nullptr, 0, wait);
            continue;
        }
        pollfd pf{pty.Fd(), POLLIN, 0};
        const int ready = poll(&pf, 1, wait);
        bool hangUp = false;
        if (ready > 0 && (pf.revents & POLLIN)) {
            // Bytes are read even while the radio is off, so they are used up and dropped rather
            // than left waiting.
            const ssize_t n = ::read(pty.Fd(), buffer, sizeof buffer);
            if (!powered)
                continue; // a radio switched off hears nothing and says nothing
            replies.clear();
            // A failed or empty read is passed on as zero bytes.
            hangUp = !line->Receive(buffer, n > 0 ? static_cast<std::size_t>(n) : 0, Clock::now(),
                                    replies);
            for (auto& chunk : replies)
                out.At(chunk.at, std::move(chunk.bytes));
            // Checked after each batch of input, so the event, the dump and the pull timer follow
            // the write's closing 0xAA.
            if (radio->TakeWriteCompleted()) {
                events.Add("written " + std::to_string(number));
                if (!o.dump.empty())
                    Dump(dumpPath(), *radio);
                if (sequence && o.unplugAfterWriteMs >= 0)
                    pullAt = Clock::now() + std::chrono::milliseconds(o.unplugAfterWriteMs);
            }
        }
        // The model and line carry on as they are; only the terminal is replaced, its new path
        // printed and the link moved. The 100 ms pause leaves a gap between the old terminal
        // closing and the new one appearing.
        if (hangUp) {
            // Drop the line in the middle of the exchange, then offer a fresh one.
            pty.Close();
            out.Clear();
            std::this_thread::sleep_for(100ms);
            if (!pty.Open(o.link))
                return 1;
            continue;
        }
        // A radio that is off sends no chatter and nothing queued.
        if (!powered)
            continue;
        replies.clear();
        // Chatter is queued before the flush, so a burst due now goes out in this pass.
        line->Chatter(Clock::now(), replies);
        for (auto& chunk : replies)
            out.At(chunk.at, std::move(chunk.bytes));
        out.FlushDue(pty.Fd());
        // Called after the flush, so the sending flag shows what FlushDue left queued.
        line->Idle(Clock::now(), !out.Empty());
    }
    // On SIGINT or SIGTERM the terminal closes and the link is removed.
    pty.Close();
    if (!o.link.empty())
        ::unlink(o.link.c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{
        "merlin-radiosim: the Merlin Zidivazeve radio on a pseudo-terminal.\n"
        "Prints the terminal's path on its first line, then answers the read, write and search\n"
        "exchanges like the radio: an echo of every byte, one burst per answer. Stops on\n"
        "SIGINT or SIGTERM."};
    app.footer(
        "Fault switches act on the first exchange only (see --fault-exchanges, --fault-from). "
        "STEP\n"
        "counts the\n"
        "radio's answers within an exchange from 1:\n"
        "  1 the 0x7F to the opening 0x32, 2 the 0x6F, 3 the 0x5F;\n"
        "  read:  2k+2 record k (k = 1..10), 2k+3 its acknowledgement, 24 the closing burst;\n"
        "  write: 3+k the check byte answering frame k, 14 the answer to the 0x00 end marker.\n"
        "Example: merlin-radiosim --link /tmp/radio --pace &\n"
        "         MERLIN_SERIAL_PORTS=/tmp/radio merlin-cli read plan.mrl");
    app.set_version_flag("--version",
                         std::string("merlin-radiosim ") + kProgramVersion + "\n" + kLicenceNotice);
    Options o;
    app.add_option("--link", o.link, "also make a symbolic link to the terminal at this path")
        ->type_name("PATH");
    app.add_option("--data", o.data, "start with the channels of this .mrl data file")
        ->check(CLI::ExistingFile)
        ->type_name("FILE");
    app.add_option("--dump", o.dump,
                   "after every completed write, write the radio's channels to this file, as "
                   "`merlin-cli show` prints a plan; with --radios, to FILE.N for radio N")
        ->type_name("FILE");
    auto* plugging = app.add_option_group(
        "Radios plugged in and out",
        "A sequence of radios on the --link path, as USB adapters plugged in and pulled out one "
        "after another: while none is plugged in the link is gone; each radio plugged in gets a "
        "new terminal (its path printed) and starts with the channels of --data, or the "
        "simulator's own. SIGUSR1 pulls the plugged-in radio out, or plugs the next one in; "
        "SIGUSR2 switches the plugged-in radio off (it hears and says nothing, the line stays) "
        "or on again.");
    // --radios accepts 1 to 100000, so the default 0, a single radio, holds only when the option
    // is absent.
    plugging->add_option("--radios", o.radios, "how many radios are plugged in, one at a time")
        ->check(CLI::Range(1, 100000))
        ->type_name("N");
    plugging
        ->add_option("--unplug-after-write", o.unplugAfterWriteMs,
                     "pull a radio out this long after its write completed, ms")
        ->check(CLI::Range(0, 3600000))
        ->type_name("MS");
    plugging
        ->add_option("--plug-gap", o.plugGapMs,
                     "plug the next radio in this long after one is pulled out, ms")
        ->check(CLI::Range(0, 3600000))
        ->type_name("MS");
    plugging
        ->add_option("--first-plug", o.firstPlugMs,
                     "plug the first radio in this long after "
                     "the start, ms")
        ->check(CLI::Range(0, 3600000))
        ->capture_default_str()
        ->type_name("MS");
    plugging
        ->add_option("--events", o.events,
                     "append a line per event to this file: plugged N, written N, pulled N, "
                     "off N, on N (N counts the radios from 1)")
        ->type_name("FILE");
    app.add_flag("--pace", o.pace, "send at the pace of a 9600-baud line (10 bit times a byte)");
    auto* faults = app.add_option_group("Faults");
    faults->add_flag("--silent", o.faults.silent, "neither echo nor answer");
    faults->add_flag("--echo-only", o.faults.echoOnly, "echo every byte, never answer");
    faults->add_flag("--answer-7f", o.faults.answer7f, "echo every byte and answer each with 0x7F");
    faults->add_flag("--chatter", o.faults.chatter,
                     "pass nothing to the radio and echo nothing; from the first byte the "
                     "program sends, send a burst of stray bytes every --chatter-ms (lasts, "
                     "whatever --fault-exchanges says)");
    faults->add_option("--chatter-ms", o.faults.chatterMs, "time between two bursts of chatter, ms")
        ->capture_default_str();
    faults->add_option("--refuse", o.faults.refuse, "answer 0xFF at STEP")->type_name("STEP");
    faults
        ->add_option("--wrong-check", o.faults.wrongCheck,
                     "answer a wrong value at STEP (for a "
                     "write, a wrong check byte)")
        ->type_name("STEP");
    faults
        ->add_option("--split", o.faults.split,
                     "send the reply at STEP (echo and answer) as two bursts")
        ->type_name("STEP");
    faults
        ->add_option("--stray-closing", o.faults.strayClosing,
                     "send a lone 0x0B (the first byte of a read's closing burst) right after "
                     "the echo before the answer at STEP, and the answer --split-pause later")
        ->type_name("STEP");
    faults->add_option("--split-pause", o.faults.splitPauseMs, "pause between the two bursts, ms")
        ->capture_default_str();
    faults->add_option("--late", o.faults.late, "send the answer at STEP late")->type_name("STEP");
    faults->add_option("--late-ms", o.faults.lateMs, "how late, ms")->capture_default_str();
    faults
        ->add_option("--hangup", o.faults.hangup,
                     "close the terminal instead of answering at STEP, then open a new one "
                     "(printing its path and moving --link to it)")
        ->type_name("STEP");
    faults
        ->add_option("--fault-exchanges", o.faults.faultExchanges,
                     "how many exchanges the faults act on; 0 for all of them")
        ->capture_default_str();
    faults
        ->add_option("--fault-from", o.faults.faultFrom,
                     "the first exchange the faults act on (2: the write after a read)")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    // On --help, --version or a parse error, CLI11_PARSE returns from main with the exit code.
    CLI11_PARSE(app, argc, argv);
    // A sequence creates and removes the link as radios come and go, so it needs a link path.
    if (o.radios > 0 && o.link.empty()) {
        std::cerr << "merlin-radiosim: --radios needs --link\n";
        return 1;
    }

    // The handlers are installed with no flags. A signal makes Run's poll return early, so the
    // loop sees a new count without waiting out its timeout.
    struct sigaction plug {};
    plug.sa_handler = OnPlugSignal;
    sigaction(SIGUSR1, &plug, nullptr);
    struct sigaction power {};
    power.sa_handler = OnPowerSignal;
    sigaction(SIGUSR2, &power, nullptr);
    struct sigaction sa {};
    sa.sa_handler = OnSignal;
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    // With SIGPIPE ignored, a write to a closed peer returns an error instead of ending the
    // process.
    std::signal(SIGPIPE, SIG_IGN);
    return Run(o);
}
