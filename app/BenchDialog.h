// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Program > Program Several Radios...: the programming bench. The ports as Choose Port lists
// them, each with a box to tick; the plan that will be written; "Back up first", "Verify" and
// "Keep going"; Start writes every ticked port at once (or, keeping going, every radio that
// appears on a ticked port), one row per radio with its progress and its end. Each result goes
// to the programming log, which "Open Log" shows.

#include "link/Bench.h"
#include "link/PortList.h"
#include "plan/PlanDocument.h"
#include "plan/Prompt.h"

#include <QDialog>

#include <map>
#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace merlin {

class CBenchDialog : public QDialog {
    Q_OBJECT
public:
    enum PortColumn { kPortColumn, kDeviceColumn, kStateColumn, kAdapterColumn, kSerialColumn };
    enum RowColumn {
        kRowNumber,
        kRowPort,
        kRowSerial,
        kRowProgress,
        kRowResult,
        kRowMayHold,
        kRowColumnCount
    };

    // The plan is copied as it is now (the panel blocks the window). planFile names it (empty:
    // not saved yet).
    CBenchDialog(const CPlanDocument& plan, std::string planFile, std::vector<PortEntry> ports,
                 IPrompt& prompt, QWidget* parent = nullptr);
    ~CBenchDialog() override;

    // The log's path; empty for the data folder's.
    void SetLogPath(std::string path) { m_logPath = std::move(path); }
    // How often a watched port is looked at (tests shorten it).
    void SetLookPeriod(std::chrono::milliseconds period) { m_lookPeriod = period; }

    void Start();
    void Stop();
    void OpenLog();
    // One event of the bench, on the user-interface thread.
    void OnBenchEvent(const BenchEvent& event);
    bool Running() const { return m_bench != nullptr; }
    // The port indexes ticked.
    std::vector<int> TickedPorts() const;

    QTreeWidget* PortList() const { return m_ports; }
    QTreeWidget* Rows() const { return m_rows; }
    QCheckBox* BackUpBox() const { return m_backUp; }
    QCheckBox* VerifyBox() const { return m_verify; }
    QCheckBox* KeepGoingBox() const { return m_keepGoing; }
    QPushButton* StartButton() const { return m_start; }
    QPushButton* StopButton() const { return m_stop; }
    QPushButton* LogButton() const { return m_openLog; }
    QLabel* PlanLabel() const { return m_planLabel; }
    QLabel* Summary() const { return m_summary; }
    // The log's window once Open Log has shown it.
    QPlainTextEdit* LogView() const { return m_logView; }
    QProgressBar* RowProgress(int row) const;

protected:
    void reject() override;

private:
    void Finish();
    void UpdateButtons();
    void ShowSummary();

    CPlanDocument m_plan;
    std::string m_planFile;
    std::vector<PortEntry> m_entries; // in the order of the port list's rows
    IPrompt& m_prompt;
    std::string m_logPath;
    std::string m_logInUse;
    std::chrono::milliseconds m_lookPeriod{500};
    std::unique_ptr<CBench> m_bench;
    bool m_watching = false;
    int m_startedPorts = 0;
    int m_ended = 0, m_passed = 0;
    std::map<int, QTreeWidgetItem*> m_rowOfRadio;
    std::map<int, QString> m_portState; // what each watched port is doing

    QLabel* m_planLabel = nullptr;
    QTreeWidget* m_ports = nullptr;
    QCheckBox* m_backUp = nullptr;
    QCheckBox* m_verify = nullptr;
    QCheckBox* m_keepGoing = nullptr;
    QPushButton* m_start = nullptr;
    QPushButton* m_stop = nullptr;
    QPushButton* m_openLog = nullptr;
    QTreeWidget* m_rows = nullptr;
    QLabel* m_summary = nullptr;
    QDialog* m_logDialog = nullptr;
    QPlainTextEdit* m_logView = nullptr;
};

} // namespace merlin
