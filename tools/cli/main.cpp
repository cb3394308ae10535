// SPDX-License-Identifier: GPL-3.0-or-later
// merlin-cli: the channel plan and the radio from a terminal, on the same core as the window.

#include "CliForm.h"
#include "CliPlatform.h"
#include "CsvVerbs.h"
#include "Interrupt.h"
#include "JsonOutput.h"
#include "MerlinVersion.h"
#include "RadioVerbs.h"
#include "SaveTarget.h"
#include "WatchVerb.h"
#include "plan/FileCommands.h"
#include "plan/PlanCompare.h"
#include "plan/ValueTables.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

using namespace merlin;

namespace {

// Prints the message as one line on standard error and returns exit status 1, so a verb can return
// it directly.
int Fail(const std::string& message) {
    std::cerr << message << '\n';
    return 1;
}

// A fresh document with its form is saved unchanged; SaveAs applies the force rule to an existing
// file.
int RunNew(const std::string& path, bool force) {
    CPlanDocument plan;
    CCliForm f(plan);
    return SaveAs(path, force, plan);
}

// Opens the file and prints either one JSON document or a tab-separated table; a file that cannot
// be opened gives status 1 with its diagnostic.
int RunShow(const std::string& path, bool json) {
    CPlanDocument plan;
    CCliForm f(plan);
    const DataFileResult r = OpenPlanFile(path, plan);
    if (!r.Ok())
        return Fail(r.Diagnostic(plan.m_FileName));
    if (json) {
        // The "file" key comes first, and PlanJson's keys are merged in after it.
        Json document = {{"file", path}};
        document.update(PlanJson(plan, f.table));
        PrintJson(document);
        return 0;
    }
    // Rows run from kFirstChannelRow through kChannelCount inclusive: the channel column, then
    // each column from kColumnFrequency through kColumnScan.
    for (int row = kFirstChannelRow; row <= kChannelCount; ++row) {
        std::cout << f.table.CellText(row, kColumnCh);
        for (int col = kColumnFrequency; col <= kColumnScan; ++col)
            std::cout << '\t' << f.table.CellText(row, col);
        std::cout << '\n';
    }
    // A selection with no label prints an empty field after the tab.
    std::cout << "PKEY\t"
              << LabelOf(PKeyFunctions, plan.Options().selection[kPKeyOption]).value_or("") << '\n';
    std::cout << "MODEL\t" << LabelOf(ModelList, plan.ModelSelection()).value_or("") << '\n';
    return 0;
}

// Every difference between two data files, each named as given: 0 when there is none.
int RunDiff(const std::string& pathA, const std::string& pathB, bool json) {
    // A is opened before B, and the first failure returns 1 before any comparison, so B is not
    // opened when A fails.
    CPlanDocument a, b;
    CCliForm fa(a), fb(b);
    // The pairs hold pointers, so the copies made by structured binding still write to a, b and
    // the path strings.
    for (auto [path, plan] : {std::pair{&pathA, &a}, std::pair{&pathB, &b}})
        if (const DataFileResult r = OpenPlanFile(*path, *plan); !r.Ok())
            return Fail(r.Diagnostic(plan->m_FileName));
    const auto differences = FindDifferences(a, b, CompareScope::Document);
    if (json)
        PrintJson(ComparisonJson(differences, {{"name", pathA}, {"file", pathA}},
                                 {{"name", pathB}, {"file", pathB}}));
    else
        for (const PlanDifference& d : differences)
            std::cout << DifferenceLine(d, pathA, pathB) << '\n';
    // Flushes standard output before the status is returned, whether JSON or lines were printed.
    std::cout << std::flush;
    // No difference gives 0; one or more give kExitDiffers, which the diff help gives as 2.
    return differences.empty() ? 0 : kExitDiffers;
}

// One --json flag serves every verb that has it, with the same wording.
void AddJsonFlag(CLI::App& cmd, bool& json) {
    cmd.add_flag("--json", json,
                 "print one JSON document on standard output instead of lines (messages still go "
                 "to standard error; the exit status is the same)");
}

// CLI11 alone also reads 0x1, 0b1, " 2" or "+1" as numbers: a port index is plain decimal digits.
const CLI::Validator kDecimal(
    [](const std::string& text) {
        // Empty text is refused: "12" passes, while "+1", " 2" and "0x1" do not; an empty message
        // means the value is accepted.
        const bool digits = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
            return c >= '0' && c <= '9';
        });
        return digits ? std::string() : "Value " + text + " is not a decimal number";
    },
    "");

// Repeatable, one index each time: a value after it is never taken for a second index.
void AddPortsOption(CLI::App& cmd, std::vector<int>& ports) {
    // expected(1) lets each --port take exactly one value, and TakeAll keeps every repeat: --port
    // 0 --port 3 gives {0, 3}, with each value checked against 0..255.
    cmd.add_option("--port", ports,
                   "zero-based port index to use instead of the configured one; given several "
                   "times, one radio on each port, all at once")
        ->check(kDecimal)
        ->check(CLI::Range(0, 255))
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
}

// A single optional index for verbs that use one port, with the same digit and range checks.
void AddPortOption(CLI::App& cmd, std::optional<int>& port) {
    cmd.add_option("--port", port, "zero-based port index to use instead of the configured one")
        ->check(kDecimal)
        ->check(CLI::Range(0, 255));
}

// The first index, or none when no --port was given; callers use it only when at most one port is
// present.
std::optional<int> OnePort(const std::vector<int>& ports) {
    return ports.empty() ? std::nullopt : std::optional<int>(ports.front());
}

// Shared by every verb that writes a file, so each refuses an existing target in the same way.
void AddForceOption(CLI::App& cmd, bool& force) {
    cmd.add_flag("--force", force,
                 "replace the file if it exists (without it an existing file, or a symbolic "
                 "link even if it leads nowhere, is left untouched and the verb fails)");
}

int RunCommandLine(int argc, char** argv) {
    CLI::App app{"merlin-cli: program the Merlin Zidivazeve radio's channel plan from a terminal.\n"
                 "Data files are the 2048-byte .mrl files of the window program. Messages go to\n"
                 "standard error with the window's texts."};
    // --version prints the program version followed by the licence notice.
    app.set_version_flag("--version",
                         std::string("merlin-cli ") + kProgramVersion + "\n" + kLicenceNotice);
    // Exactly one verb must be given; parsing fails without one.
    app.require_subcommand(1);

    std::string newPath;
    bool newForce = false;
    auto* cmdNew = app.add_subcommand("new", "Write the data file that Save writes right after "
                                             "the program starts (a new plan); an existing "
                                             "file is replaced only with --force");
    cmdNew->add_option("FILE", newPath, "data file to write")->required();
    AddForceOption(*cmdNew, newForce);

    std::string showPath;
    auto* cmdShow = app.add_subcommand(
        "show", "Open a data file and print its channel table, one tab-separated line per "
                "channel, then its P-key function and model");
    cmdShow->add_option("FILE", showPath, "data file to read")->required();
    bool showJson = false;
    AddJsonFlag(*cmdShow, showJson);

    std::string diffA, diffB;
    bool diffJson = false;
    auto* cmdDiff = app.add_subcommand(
        "diff", "Compare two data files: their channels, P-key function and model as verify "
                "compares them, then every option list, option check box and adjust value the "
                "files keep. Exit status 0 when they agree, 2 with one line per difference on "
                "standard output (such as \"P3 FREQUENCY 27.0000 (A.mrl) 27.0050 (B.mrl)\"), 1 "
                "when a file cannot be read");
    cmdDiff->add_option("A", diffA, "data file")->required();
    cmdDiff->add_option("B", diffB, "data file to compare it with")->required();
    AddJsonFlag(*cmdDiff, diffJson);

    std::string readPath;
    std::vector<int> readPorts;
    bool readForce = false;
    auto* cmdRead = app.add_subcommand(
        "read", "Read the radio on the configured port (Read from Radio), then save what it "
                "holds to a data file as Save does; an existing file is replaced only with "
                "--force, and refused before anything is read. With several --port, read every "
                "radio at once, save each as COMn.mrl in the folder FILE names, and print one "
                "result line per port. A copy of each read goes to the backup folder");
    cmdRead->add_option("FILE", readPath, "data file to write (with several --port, a folder)")
        ->required();
    AddPortsOption(*cmdRead, readPorts);
    AddForceOption(*cmdRead, readForce);

    std::string writePath;
    std::vector<int> writePorts;
    WriteVerbOptions writeOptions;
    bool writeNoBackup = false;
    bool writeWatch = false;
    std::optional<std::string> writeLog;
    auto* cmdWrite = app.add_subcommand(
        "write", "Open a data file as Open does, read the radio on the configured port and keep "
                 "what it holds in the backup folder (YYYYMMDD-HHMMSS-COMn-before-write.mrl), then "
                 "write the file to it (Write to Radio); a radio that cannot be read, or whose "
                 "backup cannot be saved, is not written. With several --port, do so for every "
                 "radio at once and print one result line per port");
    cmdWrite->add_option("FILE", writePath, "data file to read")->required();
    AddPortsOption(*cmdWrite, writePorts);
    cmdWrite->add_flag("--verify", writeOptions.verify,
                       "read the radio back after the write and compare it with the file, as "
                       "verify does");
    cmdWrite->add_flag("--no-backup", writeNoBackup,
                       "write without reading the radio first and keeping its backup");
    // --retry accepts 0 to 100 in plain decimal.
    cmdWrite
        ->add_option("--retry", writeOptions.retries,
                     "read the radio back after each write and, after a failed write or a "
                     "difference, write again, at most N more times (one line per attempt on "
                     "standard error); exit 0 only when the radio matches the file, 2 when the "
                     "last attempt still differs, 1 when it failed")
        ->check(kDecimal)
        ->check(CLI::Range(0, 100))
        ->type_name("N");

    std::optional<std::string> restorePath;
    std::optional<int> restorePort;
    WriteVerbOptions restoreOptions;
    bool restoreNoBackup = false;
    auto* cmdRestore = app.add_subcommand(
        "restore", "Write a backup back to the radio on the configured port: BACKUP, or else the "
                   "newest backup of that port taken by a read or before a write (not one a "
                   "restore took). What the radio holds is backed up first, as "
                   "YYYYMMDD-HHMMSS-COMn-before-restore.mrl");
    // BACKUP is optional; if it is absent, RunRestore receives nullopt.
    cmdRestore->add_option("BACKUP", restorePath, "backup (or any data file) to write");
    AddPortOption(*cmdRestore, restorePort);
    cmdRestore->add_flag("--verify", restoreOptions.verify,
                         "read the radio back after the write and compare it with the backup");
    cmdRestore->add_flag("--no-backup", restoreNoBackup,
                         "write without reading the radio first and keeping its backup");
    // --watch belongs to the write verb only, and the flag's handle lets --log depend on it.
    auto* watchFlag = cmdWrite->add_flag(
        "--watch", writeWatch,
        "keep going: write every radio that appears on the port (or on each --port): an adapter "
        "plugged in, or a radio switched on that answers; once written, wait until it is pulled "
        "out or falls silent before taking the next one there. One line per radio on standard "
        "output and in the programming log; Ctrl+C between radios ends with a summary line "
        "(exit 0 when every radio passed), during a transfer that radio fails");
    // needs(watchFlag) turns --log without --watch into a parse error.
    cmdWrite
        ->add_option("--log", writeLog,
                     "with --watch: append the results to this CSV file instead of "
                     "programming-log.csv in the data folder")
        ->type_name("FILE")
        ->needs(watchFlag);

    std::string verifyPath;
    std::optional<int> verifyPort;
    auto* cmdVerify = app.add_subcommand(
        "verify", "Read the radio and compare its channels, P-key function and model with a data "
                  "file's: exit status 0 when they agree, 2 with one line per difference on "
                  "standard output (such as \"P3 FREQUENCY 27.0000 (radio) 27.0050 (file)\"); "
                  "this read makes no backup");
    cmdVerify->add_option("FILE", verifyPath, "data file to compare with")->required();
    AddPortOption(*cmdVerify, verifyPort);
    bool verifyJson = false;
    AddJsonFlag(*cmdVerify, verifyJson);

    std::string exportPlan, exportCsv;
    bool exportForce = false;
    auto* cmdExport = app.add_subcommand(
        "export", "Write a data file's channels to a CSV file, one row per channel with a "
                  "frequency, in a widely used channel-list column layout; an existing "
                  "file is replaced only with --force");
    cmdExport->add_option("FILE", exportPlan, "data file to read")->required();
    cmdExport->add_option("CSV", exportCsv, "CSV file to write")->required();
    AddForceOption(*cmdExport, exportForce);

    std::string importCsv, importPlan;
    std::optional<std::string> importBase;
    bool importForce = false;
    auto* cmdImport = app.add_subcommand(
        "import", "Read a CSV file of channels (columns by name, in any order) into a new plan "
                  "and save it as Save does; a file with any bad row is refused whole, each bad "
                  "row named with the reason, and nothing is written");
    cmdImport->add_option("CSV", importCsv, "CSV file to read")->required();
    cmdImport->add_option("FILE", importPlan, "data file to write")->required();
    cmdImport->add_option("--base", importBase,
                          "start from this data file's options, P-key function and model instead "
                          "of a new plan's");
    AddForceOption(*cmdImport, importForce);

    auto* cmdSearch = app.add_subcommand(
        "search", "Search the ports for the radio (Auto Search), from COM1 upwards; on success "
                  "remember the port and print its COM number and device path");

    auto* cmdPorts = app.add_subcommand(
        "ports", "List the serial ports, one tab-separated line each: COM name, the --port that "
                 "names it, device path, whether it opens (or why not), and for a USB adapter "
                 "its maker, product, serial number and /dev/serial/by-id name");
    bool portsJson = false;
    AddJsonFlag(*cmdPorts, portsJson);

    app.footer(PlatformHelp());

    // On a parse error, --help or --version, CLI11_PARSE returns CLI11's exit code from
    // RunCommandLine, and no verb runs.
    CLI11_PARSE(app, argc, argv);

    // Verbs that only read or write files return here, before the interrupt handler is installed.
    if (*cmdNew)
        return RunNew(newPath, newForce);
    if (*cmdShow)
        return RunShow(showPath, showJson);
    if (*cmdDiff)
        return RunDiff(diffA, diffB, diffJson);
    if (*cmdExport)
        return RunExport(exportPlan, exportCsv, exportForce);
    if (*cmdImport)
        return RunImport(importCsv, importPlan, importBase, importForce);
    if (*cmdPorts)
        return RunPorts(portsJson);

    // The radio verbs hold a port: a signal ends them the way that lets it go.
    const CCliInterrupt interrupt;
    // Stays 1 if none of the branches below runs.
    int status = 1;
    bool signalTaken = false;
    // More than one --port reads each radio into FILE as a folder; zero or one port reads into
    // FILE itself.
    if (*cmdRead)
        status = readPorts.size() > 1 ? RunReadEach(readPath, readPorts, readForce)
                                      : RunRead(readPath, OnePort(readPorts), readForce);
    else if (*cmdWrite && writeWatch)
        status = RunWriteWatch(
            {writePath, writePorts, writeOptions.verify, !writeNoBackup, writeLog}, signalTaken);
    else if (*cmdWrite) {
        // --no-backup is turned into the backup option here, just before the write runs.
        writeOptions.backup = !writeNoBackup;
        status = writePorts.size() > 1 ? RunWriteEach(writePath, writePorts, writeOptions)
                                       : RunWrite(writePath, OnePort(writePorts), writeOptions);
    } else if (*cmdRestore) {
        restoreOptions.backup = !restoreNoBackup;
        status = RunRestore(restorePath, restorePort, restoreOptions);
    } else if (*cmdVerify)
        status = RunVerify(verifyPath, verifyPort, verifyJson);
    else if (*cmdSearch)
        status = RunSearch();
    // A caught signal overrides the verb's status unless the watch already accounted for it; for
    // example, signal 2 gives exit status 130.
    if (const int signo = interrupt.Signal(); signo != 0 && !signalTaken) {
        std::cerr << "merlin-cli: stopped by " << CEndSignals::Name(signo) << '\n';
        return 128 + signo;
    }
    return status;
}

} // namespace

// The terminal is prepared before parsing, and CLI11 parses the rebuilt argument list rather than
// the raw argv.
int main(int argc, char** argv) {
    PrepareTerminal();
    CProgramArguments arguments(argc, argv);
    return RunCommandLine(arguments.Count(), arguments.Values());
}
