// SPDX-License-Identifier: GPL-3.0-or-later
#include "WatchVerb.h"

#include "CliForm.h"
#include "Interrupt.h"
#include "link/Bench.h"
#include "link/EventLoop.h"
#include "link/PortConfig.h"
#include "link/PortList.h"
#include "link/SerialPorts.h"
#include "plan/FileCommands.h"
#include "plan/ProgrammingLog.h"

#include <filesystem>
#include <iostream>
#include <set>
#include <sstream>

namespace merlin {

namespace {

// An index with no device path gives an empty string, so the tab-separated line keeps its column
// count.
std::string PortPath(int index) {
    return PortDevicePath(index).value_or("");
}

// The radio's line: COM name, device, serial number of the adapter, then its result.
void PrintResult(const BenchEvent& e) {
    // An adapter without a serial number shows "-" in that column.
    std::string line = ComName(e.port) + '\t' + PortPath(e.port) + '\t' +
                       (e.serial.empty() ? "-" : e.serial) + '\t';
    const RadioResult& r = e.result;
    const std::string label = ComName(e.port) + ": ";
    // Each line of r.text is printed as its own labelled line ahead of the result line, which then
    // only says that the radio differs.
    if (r.end == RadioResult::End::Differs) {
        std::istringstream lines(r.text);
        for (std::string difference; std::getline(lines, difference);)
            PrintLine(label, difference);
        line += "differs from the plan";
    } else {
        line += ResultText(r);
    }
    // std::endl flushes, so each radio's line appears when that radio ends even when standard
    // output is a pipe.
    std::cout << line << std::endl;
    if (!r.mayHold.empty())
        PrintLine(label, r.mayHold);
    if (!r.backup.empty())
        PrintLine(label, "backup: " + r.backup);
    if (!e.logProblem.empty())
        PrintLine(label, "the log line was not written: " + e.logProblem);
}

} // namespace

int RunWriteWatch(const WatchRequest& request, bool& signalTaken) {
    signalTaken = false;
    CPlanDocument plan;
    {
        // The form exists only for the open and is gone before the bench takes the plan; a failed
        // open names plan.m_FileName.
        CCliForm form(plan);
        const DataFileResult r = OpenPlanFile(request.plan, plan);
        if (!r.Ok()) {
            std::cerr << r.Diagnostic(plan.m_FileName) << '\n';
            return 1;
        }
    }
    std::vector<int> ports = request.ports;
    // Without --port, the configured port is used; a problem loading the configuration is printed
    // but does not stop the watch, which then falls back to index 0.
    if (ports.empty()) {
        CPortConfigFile config;
        const auto loaded = config.Load();
        if (!loaded.problem.empty())
            std::cerr << "merlin-cli: " << loaded.problem << '\n';
        ports.push_back(loaded.index.value_or(0));
    }
    // A repeated index, such as --port 1 --port 1, ends the verb with status 1 before any port is
    // opened.
    std::set<int> seen;
    for (const int index : ports)
        if (!seen.insert(index).second) {
            std::cerr << "merlin-cli: --port " << index << " is given twice\n";
            return 1;
        }

    std::string logPath;
    // --log takes precedence; otherwise the data folder's programming log is used, and its absence
    // is fatal.
    if (request.log) {
        logPath = *request.log;
    } else {
        const ProgrammingLogFolder log = FindProgrammingLog();
        if (log.path.empty()) {
            std::cerr << "merlin-cli: no programming log: " << log.problem << '\n';
            return 1;
        }
        logPath = log.path;
    }

    BenchOptions options;
    options.verify = request.verify;
    options.backUp = request.backUp;
    CEventLoop loop;
    bool interrupted = false;
    // The watch sets interrupted from the loop when a signal arrives, and the wait below checks
    // this flag.
    CCliInterrupt::Watch watch(loop, [&] { interrupted = true; });
    // The log names the plan wherever it is read.
    std::error_code error;
    // If absolute() fails, the log gets the plan path exactly as given.
    const std::string planFile = std::filesystem::absolute(request.plan, error).string();
    CBench bench(plan, error ? request.plan : planFile, options, logPath, [](const BenchEvent& e) {
        const std::string label = ComName(e.port) + ": ";
        switch (e.kind) {
        case BenchEvent::Kind::Watching:
            PrintLine(label, "waiting for a radio on " + PortPath(e.port));
            break;
        case BenchEvent::Kind::Started:
            PrintLine(label, "radio " + std::to_string(e.radio) + " found, writing");
            break;
        // Progress events print nothing: a line appears only when a radio's state changes.
        case BenchEvent::Kind::Progress:
            break;
        case BenchEvent::Kind::Finished:
            PrintResult(e);
            break;
        case BenchEvent::Kind::Gone:
            PrintLine(label, "the radio has gone; waiting for the next one");
            break;
        }
    });
    std::cerr << "merlin-cli: writing " << request.plan << " to every radio that appears; log "
              << logPath << "; Ctrl+C ends\n";
    // RunUntil returns once interrupted is true; the outer loop only restarts it after each
    // 24-hour timeout.
    bench.StartWatching(ports);
    // Until a signal; the ports' threads run on their own.
    while (!interrupted)
        loop.RunUntil([&] { return interrupted; }, std::chrono::hours(24));
    // Stop, then Wait, so the counts read below are final once every port's thread has ended.
    bench.Stop();
    bench.Wait();
    const int ended = bench.Ended();
    const int passed = bench.Passed();
    // signalTaken stays false, so main reports the signal and exits with 128 plus its number.
    if (bench.Stopped() > 0)
        return 1; // a transfer was under way: the signal's own end follows
    signalTaken = true;
    // For example, 3 radios with 2 passed print "3 radios, 2 passed, 1 failed" and give status 1;
    // with no radio at all, 0 equals 0 and the status is 0.
    std::cout << ended << (ended == 1 ? " radio" : " radios") << ", " << passed << " passed, "
              << ended - passed << " failed" << std::endl;
    return passed == ended ? 0 : 1;
}

} // namespace merlin
