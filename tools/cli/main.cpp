// merlin-cli: the channel plan and the radio from a terminal, on the same core as the window.

#include "HeadlessForm.h"
#include "plan/FileCommands.h"
#include "plan/ValueTables.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <string>

using namespace merlin;

namespace {

int Fail(const std::string& message, const std::string& reason = {}) {
    std::cerr << message;
    if (!reason.empty())
        std::cerr << " (" << reason << ")";
    std::cerr << "\n";
    return 1;
}

int RunNew(const std::string& path) {
    CHeadlessForm f;
    f.plan.StoreTable(f.table, f.form);
    const DataFileResult r = SavePlanFile(path, f.plan, f.form.panel);
    if (!r.Ok())
        return Fail(r.Message(FileNameOf(path)), r.Reason());
    return 0;
}

int RunShow(const std::string& path) {
    CHeadlessForm f;
    const DataFileResult r = OpenPlanFile(path, f.plan, f.form.panel, f.table, f.form);
    if (!r.Ok())
        return Fail(r.Message(f.plan.m_FileName), r.Reason());
    for (int row = kFirstChannelRow; row <= kChannelCount; ++row) {
        std::cout << f.table.CellText(row, kColumnCh);
        for (int col = kColumnFrequency; col <= kColumnScan; ++col)
            std::cout << '\t' << f.table.CellText(row, col);
        std::cout << '\n';
    }
    const auto& panel = f.form.panel;
    std::cout << "PKEY\t"
              << LabelOf(PKeyFunctions, panel.selection[kPKeyOption]).value_or("") << '\n';
    std::cout << "MODEL\t" << LabelOf(ModelList, panel.model).value_or("") << '\n';
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"merlin-cli: program the Merlin Zidivazeve radio's channel plan from a terminal.\n"
                 "Data files are the 2048-byte .mrl files of the window program."};
    app.require_subcommand(1);

    std::string newPath;
    auto* cmdNew = app.add_subcommand("new", "Write the data file that Save writes right after "
                                             "the program starts (a new plan)");
    cmdNew->add_option("FILE", newPath, "data file to write")->required();

    std::string showPath;
    auto* cmdShow = app.add_subcommand(
        "show", "Open a data file and print its channel table, one tab-separated line per "
                "channel, then its P-key function and model");
    cmdShow->add_option("FILE", showPath, "data file to read")->required();

    CLI11_PARSE(app, argc, argv);

    if (*cmdNew)
        return RunNew(newPath);
    if (*cmdShow)
        return RunShow(showPath);
    return 1;
}
