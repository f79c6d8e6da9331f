// File work of the folder tree and the file list, run by hand:
//   bench_filework [folder]     (default: a temporary folder; give one on the disk to measure)
// Each figure is the median of 5 runs against a baseline timed in the same run:
// - copying a tree of 2,000 files (20 folders of 100) against `cp -r`, deleting it against
//   `rm -rf`: under 1.0x;
// - exporting 1,000 pictures from the list against one `cp` of them all: under 1.0x;
// - a drop that moves 500 pictures from the list onto a folder of the tree against `cp` of them
//   then `rm` of them: under 1.0x;
// - deleting 5,000 of 10,000 entries with the list's delete against a loop of unlink(): under
//   1.3x.

#include "CVxListView.h"
#include "ClassifyToolWidget.h"
#include "ClassifyView.h"
#include "ClassifyWidget.h"
#include "FileWork.h"
#include "Folivant.h"
#include "PixListViewer.h"
#include "ProgramState.h"
#include "Prompts.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <unistd.h>
#include <vector>

namespace {

// Times the program's own tree copy, tree delete, export, drop and list delete against
// command-line tools or plain system calls. For each step main hands Medians four callbacks, an
// untimed prepare and a self-timed measure for either side, and passes the resulting Pair to
// Report, whose verdicts together decide the exit code. The tree steps call FileWork directly; the
// later ones drive the first list and the folder tree of a real main window. All of them work in
// one scratch folder, so each prepare must undo what the round before it left behind.
constexpr int kRuns = 5;

// Answers every question with OK and every folder dialog with the folder set here.
struct BenchPrompts : Prompts::Handler {
    // Read at each fileNames call, so main can set it long after the handler is installed; it
    // stays empty until the export step.
    QString folder;
    QMessageBox::StandardButton message(Prompts::Kind, QWidget*, const QString&, const QString&,
        QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        return QMessageBox::Ok;
    }
    // 1 is QDialog::Accepted: the dialog counts as confirmed without being shown, its fields as
    // they stand.
    int exec(QDialog*) override { return 1; }
    QStringList fileNames(
        Prompts::Kind, QWidget*, const QString&, const QString&, const QString&) override
    {
        return { folder };
    }
};

// Both times are in milliseconds; Report divides ours by base, so a ratio below 1 means the
// program was faster.
struct Pair {
    double ours;
    double base;
};

// Medians of runs that take turns, so both sides see the same machine; each prepare runs untimed
// before its measure, which returns its own time in ms.
Pair Medians(const std::function<void()>& prepareOurs, const std::function<double()>& ours,
    const std::function<void()>& prepareBase, const std::function<double()>& base)
{
    std::vector<double> a, b;
    for (int i = 0; i < kRuns; ++i) {
        prepareOurs();
        a.push_back(ours());
        prepareBase();
        b.push_back(base());
    }
    // Printed before the sort, while a[i] and b[i] still belong to the same round.
    if (qEnvironmentVariableIsSet("BENCH_VERBOSE"))
        for (int i = 0; i < kRuns; ++i)
            std::printf("  run %d: %.1f ms vs %.1f ms\n", i, a[i], b[i]);
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    // With 5 runs this is index 2: times of 9, 7, 30, 8 and 7 sort to 7, 7, 8, 9, 30 and give 8,
    // so one stalled run does not shift the result.
    return { a[a.size() / 2], b[b.size() / 2] };
}

double TimeMs(const std::function<void()>& f)
{
    QElapsedTimer timer;
    timer.start();
    f();
    return timer.nsecsElapsed() / 1e6;
}

// Blocks until the program ends, so starting the process is part of a baseline's time. Arguments
// go over without a shell, so names need no quoting. A failure is only printed; the run still
// counts.
void Run(const QString& program, const QStringList& arguments)
{
    if (QProcess::execute(program, arguments) != 0)
        std::fprintf(stderr, "%s failed\n", qPrintable(program));
}

// The i >> 8 term shifts the pattern by one for each 256-byte block: byte 0 is 0 and byte 256 is
// 1, where i * 31 alone would repeat exactly.
QByteArray Content(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 31 + (i >> 8));
    return bytes;
}

// The pattern must hold one int conversion. Files of other names already in the folder stay, so
// callers that need an exact count remove the folder first.
void WriteFiles(const QString& folder, int count, const QByteArray& bytes, const char* pattern)
{
    QDir().mkpath(folder);
    for (int i = 0; i < count; ++i) {
        QFile f(folder + QLatin1Char('/') + QString::asprintf(pattern, i));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
    }
}

// The check spares starting rm when there is nothing to delete, as in the first round.
void Remove(const QString& path)
{
    if (QFileInfo::exists(path))
        Run(QStringLiteral("rm"), { QStringLiteral("-rf"), path });
}

bool Report(const char* what, const Pair& t, double goal)
{
    const double ours = t.ours;
    const double base = t.base;
    const double ratio = ours / base;
    // Strictly below: 90 ms against 120 ms gives 0.75 and meets a goal of 1.0, while equal times
    // do not.
    const bool pass = ratio < goal;
    std::printf("%-46s %9.1f ms vs %9.1f ms  %5.2fx (goal < %.1fx)  %s\n", what, ours, base, ratio,
        goal, pass ? "PASS" : "FAIL");
    return pass;
}

// Sorted by name, which for the zero-padded fixture names is also their number order.
QStringList FilesIn(const QString& folder)
{
    QStringList paths;
    for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name))
        paths << folder + QLatin1Char('/') + name;
    return paths;
}

} // namespace

int main(int argc, char** argv)
{
    // Has to come before QApplication, which loads the platform plugin when constructed; a
    // platform already chosen is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BenchPrompts prompts;
    Prompts::setHandler(&prompts);
    // The X's become a unique suffix, and the folder is deleted when main returns. A folder given
    // as argument must already exist.
    QTemporaryDir temporary(argc > 1 ? QString::fromLocal8Bit(argv[1]) + "/bench_filework-XXXXXX"
                                     : QDir::tempPath() + "/bench_filework-XXXXXX");
    const QString base = temporary.path();
    std::printf("working in %s\n", qPrintable(base));
    // The main window's own files stay in the scratch folder.
    qputenv("FOLIVANT_WRITABLE_FOLDER", QFile::encodeName(base + "/writable"));
    qputenv("ZELVO_REGISTRY_FILE", QFile::encodeName(base + "/registry.ini"));
    // Combined with &=, which does not short-circuit, so later steps still run after a missed
    // goal.
    bool pass = true;

    // --- A tree of 2,000 files: copy and delete ---------------------------------------------
    const QByteArray page = Content(24 * 1024);
    const QString tree = base + "/tree";
    for (int f = 0; f < 20; ++f)
        WriteFiles(
            QString::asprintf("%s/folder%02d", qPrintable(tree), f), 100, page, "page_%03d.jpg");
    const QString ours = base + "/ours";
    const QString theirs = base + "/theirs";
    pass &= Report("copy of a 2,000-file tree vs cp -r",
        Medians(
            [&] {
                Remove(ours);
                QDir().mkdir(ours);
            },
            [&] { return TimeMs([&] { FileWork::CopyTreeInto(tree, ours); }); },
            [&] { Remove(theirs); },
            [&] { return TimeMs([&] {
                      // theirs has to be absent here: cp -r would otherwise put the copy inside
                      // it, as theirs/tree.
                      Run("cp", { "-r", tree, theirs });
                  }); }),
        1.0);
    pass &= Report("delete of a 2,000-file tree vs rm -rf",
        Medians(
            [&] {
                Remove(ours);
                // Both sides delete a tree made by the same cp, so neither gains from how its
                // files were laid out.
                Run("cp", { "-r", tree, ours });
            },
            [&] { return TimeMs([&] { FileWork::DeleteTree(base, ours); }); },
            [&] {
                Remove(theirs);
                Run("cp", { "-r", tree, theirs });
            },
            [&] { return TimeMs([&] {
                      Run("rm", { "-rf", theirs });
                  }); }),
        1.0);
    Remove(ours);
    Remove(theirs);
    Remove(tree);

    // The main window: its first list and its folder tree.
    const QString work = base + "/work";
    QDir().mkpath(work + "/src");
    QDir().mkpath(work + "/dst");
    // Set before the window is constructed, so whatever reads it from then on finds the scratch
    // folder.
    StartPath = work;
    Folivant window;
    window.resize(1000, 800);
    window.show();
    CVxListView* list = window.FileListPanel->FirstList;
    ClassifyWidget* folders = window.FolderPanel->ToolWidget->Tree;

    // --- Export of 1,000 pictures -------------------------------------------------------------
    const QByteArray picture = Content(64 * 1024);
    WriteFiles(work + "/src", 1000, picture, "picture_%04d.jpg");
    list->SetFileFolder(work + "/src");
    // Listed once, outside the timing, so the baseline does not pay for reading the folder.
    const QStringList sources = FilesIn(work + "/src");
    prompts.folder = base + "/export";
    pass &= Report("export of 1,000 pictures vs one cp",
        Medians(
            [&] {
                Remove(prompts.folder);
                QDir().mkpath(prompts.folder);
                // Selected anew in each round, so it does not matter what the previous export left
                // selected.
                list->SetAllSelected(true);
            },
            [&] { return TimeMs([&] { list->outPutPixSlot(); }); },
            [&] {
                Remove(prompts.folder);
                // cp with many sources needs its last argument to be an existing folder.
                QDir().mkpath(prompts.folder);
            },
            [&] { return TimeMs([&] { Run("cp", QStringList(sources) << prompts.folder); }); }),
        1.0);
    Remove(prompts.folder);
    Remove(work + "/src");

    // --- A drop that moves 500 pictures ---------------------------------------------------------
    const auto fill = [&] {
        // A move uses up its source, so both sides start every round from 500 new files and an
        // empty dst.
        Remove(work + "/src");
        Remove(work + "/dst");
        WriteFiles(work + "/src", 500, picture, "picture_%04d.jpg");
        QDir().mkpath(work + "/dst");
    };
    const auto dropOurs = [&] {
        return TimeMs([&] {
            std::unique_ptr<QMimeData> data(list->PrepareDragData());
            // An item under a collapsed parent has no visible rectangle, and the drop point is
            // taken from that of dst.
            folders->expandAll();
            const QPoint at = folders->visualItemRect(folders->FindItem("dst")).center();
            QDragEnterEvent enter(
                at, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
            // The events go straight to the viewport, enter before drop as in a real drag, so no
            // mouse or native drag loop is involved.
            QApplication::sendEvent(folders->viewport(), &enter);
            QDropEvent drop(
                at, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(folders->viewport(), &drop);
            // The measure ends when the list is empty, so work finished through the event loop
            // after the drop returns is timed too.
            while (list->Count() > 0)
                QCoreApplication::processEvents();
        });
    };
    QStringList moving;
    pass &= Report("a drop moving 500 vs cp then rm",
        Medians(
            [&] {
                fill();
                // fill has just replaced dst on disk, so the tree is read again before the drop
                // looks for its item.
                folders->refreshWorkPathSlot();
                list->SetFileFolder(work + "/src");
                list->SetAllSelected(true);
            },
            dropOurs,
            [&] {
                fill();
                moving = FilesIn(work + "/src");
            },
            [&] {
                return TimeMs([&] {
                    Run("cp", QStringList(moving) << work + "/dst");
                    Run("rm", moving);
                });
            }),
        1.0);
    Remove(work + "/src");
    Remove(work + "/dst");

    // --- Deleting 5,000 of 10,000 entries -------------------------------------------------------
    const auto many = [&] {
        Remove(work + "/many");
        // Empty files keep the cost to directory entries, with hardly any data to free.
        WriteFiles(work + "/many", 10000, QByteArray(), "picture_%05d.jpg");
    };
    std::vector<QByteArray> names;
    pass &= Report("deleting 5,000 of 10,000 entries vs unlink()",
        Medians(
            [&] {
                many();
                list->SetFileFolder(work + "/many");
                // Even rows 0, 2, ... 9998 are selected: 5,000 entries scattered through the list,
                // not one block.
                for (int i = 0; i < list->Count(); ++i)
                    list->SetSelected(i, i % 2 == 0);
            },
            [&] {
                const double t = TimeMs([&] { list->deleteFileSlot(); });
                // Checked after the clock has stopped; a wrong count is printed but the time is
                // still used.
                if (list->Count() != 5000)
                    std::fprintf(
                        stderr, "the list holds %d entries, not 5000\n", int(list->Count()));
                return t;
            },
            [&] {
                many();
                // The vector outlives the round; without this the second round would also unlink
                // the names of the first.
                names.clear();
                const QStringList files = FilesIn(work + "/many");
                for (int i = 0; i < files.size(); i += 2)
                    names.push_back(QFile::encodeName(files[i]));
            },
            [&] {
                return TimeMs([&] {
                    // Names were encoded in the prepare step and no process is started, so this
                    // baseline is little more than the system calls.
                    for (const QByteArray& name : names)
                        ::unlink(name.constData());
                });
            }),
        1.3);

    // The handler is a local of main, so it is unregistered before it goes out of scope.
    Prompts::setHandler(nullptr);
    // The window is destroyed only after the return, so its teardown already sees a null pointer
    // here.
    MainWindowPtr = nullptr;
    return pass ? 0 : 1;
}
