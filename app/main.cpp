// SPDX-License-Identifier: GPL-3.0-or-later
// merlin: the programming window.

#include "MerlinVersion.h"
#include "app/DisplayCheck.h"
#include "app/KS.h"
#include "app/MainFrm.h"
#include "app/PlanSheet.h"
#include "app/Translation.h"
#include "plan/FileCommands.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <optional>
#include <string_view>

namespace {

// MERLIN_STARTUP_PROBE=FILE: once the main window has first been painted, the moment is written
// to FILE as CLOCK_REALTIME nanoseconds (scripts/measure-startup.sh reads it).
class FirstPaintProbe : public QObject {
public:
    explicit FirstPaintProbe(QString path) : m_path(std::move(path)) {}

protected:
    // Only the first paint event schedules the write. The event is always passed on, never
    // swallowed.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            // Runs once this round of painting has reached the screen.
            QTimer::singleShot(0, this, [this] { Write(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // For example, tv_sec 2 and tv_nsec 5 are written as "2000000005". If the file cannot be
    // opened, nothing is written and no error is reported.
    void Write() {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        QFile out(m_path);
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            out.write(
                QByteArray::number(static_cast<qint64>(now.tv_sec) * 1000000000 + now.tv_nsec));
    }

    QString m_path;
    bool m_done = false;
};

constexpr const char* kUsage =
    "Usage: merlin [FILE]\n"
    "The programming window of the Merlin Zidivazeve radio. FILE, a data file (.mrl), is opened\n"
    "as File > Open opens it.\n"
    "\n"
    "  -h, --help     print this help and exit\n"
    "  --version      print the version and exit\n"
    "  --export-pdf PLAN.mrl OUT.pdf\n"
    "                 write the plan's channel sheet as a PDF and exit, without a window\n"
    "  --page-size A4|Letter\n"
    "                 the PDF's page (default: Letter where the locale measures in inches,\n"
    "                 A4 elsewhere)\n"
    "  --             what follows is a file, even if it begins with '-'\n"
    "\n"
    "Qt's own options, such as -platform and -style, are taken as well.\n";

// Answered before the window system is asked for anything, so that they work without a display.
std::optional<int> AnswerWithoutWindow(int argc, char** argv) {
    // The scan stops at "--", so a file named "--help" after it is opened rather than answered.
    // Whichever of the two options comes first decides what is printed.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--")
            break;
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg == "--version") {
            std::printf("merlin %s\n%s\n", merlin::kProgramVersion, merlin::kLicenceNotice);
            return 0;
        }
    }
    return std::nullopt;
}

// --export-pdf PLAN OUT [--page-size SIZE], taken out of the command line.
struct PdfExport {
    QString plan;
    QString out;
    QString pageSize;
};

// This decides before QApplication exists whether the offscreen platform is needed; like
// TakeExport, it ignores everything after "--".
bool IsExportRequested(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--")
            return false;
        if (arg == "--export-pdf")
            return true;
    }
    return false;
}

// Recognised options and their operands are removed from args in place, leaving strays behind for
// the caller to report. Only the first --export-pdf and the first --page-size are taken; a repeat
// stays in args. Example: "--page-size A4 --export-pdf p.mrl o.pdf" leaves args empty.
std::optional<PdfExport> TakeExport(QStringList& args) {
    PdfExport request;
    bool seen = false;
    for (qsizetype i = 0; i < args.size();) {
        const QString& arg = args[i];
        if (arg == QLatin1String("--"))
            break;
        if (arg == QLatin1String("--export-pdf") && !seen) {
            if (i + 2 >= args.size()) {
                std::fputs("merlin: --export-pdf needs a data file and a PDF file\n", stderr);
                return std::nullopt;
            }
            request.plan = args[i + 1];
            request.out = args[i + 2];
            seen = true;
            // i is not advanced here, because the next argument moves into position i.
            args.remove(i, 3);
        } else if (arg == QLatin1String("--page-size") && request.pageSize.isEmpty()) {
            if (i + 1 >= args.size()) {
                std::fputs("merlin: --page-size needs A4 or Letter\n", stderr);
                return std::nullopt;
            }
            request.pageSize = args[i + 1];
            args.remove(i, 2);
        } else {
            ++i;
        }
    }
    return request;
}

// The channel sheet of a data file as a PDF, on Qt's offscreen platform.
int ExportPdf(const QStringList& arguments) {
    QStringList rest = arguments;
    const auto request = TakeExport(rest);
    // Usage errors exit with 2; a file that cannot be read or written exits with 1.
    if (!request || !rest.isEmpty()) {
        if (request)
            std::fprintf(stderr, "merlin: unexpected argument %s\n", qPrintable(rest.front()));
        std::fputs("Try 'merlin --help'.\n", stderr);
        return 2;
    }
    QPageSize size = merlin::DefaultSheetPageSize();
    if (!request->pageSize.isEmpty()) {
        const auto named = merlin::SheetPageSizeNamed(request->pageSize);
        if (!named) {
            std::fprintf(stderr, "merlin: unknown page size %s (A4 or Letter)\n",
                         qPrintable(request->pageSize));
            std::fputs("Try 'merlin --help'.\n", stderr);
            return 2;
        }
        size = *named;
    }
    // Canonical paths are compared only when both files exist, so two spellings of the same file,
    // or a symlink to it, are caught.
    const QFileInfo planInfo(request->plan), outInfo(request->out);
    if (outInfo.exists() && planInfo.exists() &&
        outInfo.canonicalFilePath() == planInfo.canonicalFilePath()) {
        std::fprintf(stderr, "merlin: %s is the data file itself; the PDF goes elsewhere\n",
                     qPrintable(request->out));
        return 1;
    }
    merlin::CPlanDocument plan;
    merlin::NewPlan(plan);
    // encodeName turns the path into the file system's local 8-bit encoding for the std::string
    // API.
    const std::string planPath = QFile::encodeName(request->plan).toStdString();
    const merlin::DataFileResult opened = merlin::OpenPlanFile(planPath, plan);
    if (!opened.Ok()) {
        std::fprintf(stderr, "merlin: %s: %s\n", planPath.c_str(),
                     opened.Diagnostic(plan.m_FileName).c_str());
        return 1;
    }
    const merlin::CPlanSheet sheet(plan, merlin::PlanSheetName(plan), QDate::currentDate());
    // WritePdf gives a problem text on failure and nothing on success.
    if (const auto problem = sheet.WritePdf(request->out, size)) {
        std::fprintf(stderr, "merlin: %s: %s\n", qPrintable(request->out), qPrintable(*problem));
        return 1;
    }
    return 0;
}

// What Qt left of the command line: at most one file. Nothing when it holds anything else.
std::optional<QStringList> FileArguments(const QStringList& args) {
    // Once "--" is seen, everything is taken as a file, even "-x". A lone "-" is also taken as a
    // file, because an option needs more than one character.
    QStringList files;
    bool options = true;
    for (const QString& arg : args) {
        if (options && arg == QLatin1String("--")) {
            options = false;
        } else if (options && arg.startsWith(QLatin1Char('-')) && arg.size() > 1) {
            std::fprintf(stderr, "merlin: unknown option %s\n", qPrintable(arg));
            return std::nullopt;
        } else {
            files << arg;
        }
    }
    if (files.size() > 1) {
        std::fputs("merlin: one file at most\n", stderr);
        return std::nullopt;
    }
    return files;
}

} // namespace

// Help and version are answered before any QApplication is built, so they work with no display at
// all.
int main(int argc, char** argv) {
    if (const auto answered = AnswerWithoutWindow(argc, argv))
        return *answered;
    if (IsExportRequested(argc, argv)) {
        // No window and no display: the sheet is drawn offscreen.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        const merlin::CUiTranslation translation(merlin::UiLanguage());
        // mid(1) drops the program name. QApplication has already taken out its own options, such
        // as -platform.
        return ExportPdf(QApplication::arguments().mid(1));
    }
    merlin::CDisplayCheck display(argc, argv);
    QApplication app(display.Argc(), display.Argv());
    display.Started();
    const merlin::CUiTranslation translation(merlin::UiLanguage());
    // The command line is checked before HasDisplay, so a usage error exits with 2 even when there
    // is no display.
    const auto files = FileArguments(QApplication::arguments().mid(1));
    if (!files) {
        std::fputs("Try 'merlin --help'.\n", stderr);
        return 2;
    }
    if (!display.HasDisplay())
        return 1;
    merlin::CKSApp ks;
    // Before the form opens its port, which it keeps open while idle.
    ks.EndOnSignals();
    // The probe has no parent until the main frame exists after InitInstance. It is then
    // reparented to the frame and watches only that window's paints.
    FirstPaintProbe* probe = nullptr;
    if (const QString path = qEnvironmentVariable("MERLIN_STARTUP_PROBE"); !path.isEmpty())
        probe = new FirstPaintProbe(path);
    if (!ks.InitInstance(*files))
        return 1;
    // A signal seen in a message box at start-up has ended its loop already.
    if (ks.EndSignal() != 0)
        return 128 + ks.EndSignal();
    if (probe != nullptr) {
        probe->setParent(ks.MainFrame());
        ks.MainFrame()->installEventFilter(probe);
    }
    const int status = QApplication::exec();
    // A signal that ended the program is reported in the shell's way, 128 plus its number: 15
    // (SIGTERM) gives 143. Otherwise the event loop's own status is returned.
    return ks.EndSignal() != 0 ? 128 + ks.EndSignal() : status;
}
