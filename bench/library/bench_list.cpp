// Thumbnail list speed and size, run by hand:
//   bench_list [entries]          (default 10000)
// Goals: listing a folder and painting the first screen costs under 2x a bare
// QDir::entryInfoList of the folder; a scroll step costs the same for a short and a long list;
// under 2 KB of memory per entry. Each timing runs in turns with its baseline (which goes first
// alternates), so both meet the same moments of a shared machine; medians are compared.

#include "CVxListView.h"
#include "MachineLoad.h"
#include "ProgramState.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <utility>
#include <vector>

namespace {

double Median(std::vector<double> t)
{
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

template <typename F> double Micros(F&& f)
{
    QElapsedTimer timer;
    timer.start();
    f();
    return timer.nsecsElapsed() / 1000.0;
}

// Medians of a and b, in microseconds, timed in turns; which goes first alternates.
template <typename A, typename B> std::pair<double, double> InTurns(int runs, A&& a, B&& b)
{
    std::vector<double> ta, tb;
    for (int i = 0; i < runs; ++i) {
        if (i % 2 == 0) {
            ta.push_back(Micros(a));
            tb.push_back(Micros(b));
        } else {
            tb.push_back(Micros(b));
            ta.push_back(Micros(a));
        }
    }
    return { Median(ta), Median(tb) };
}

bool MakeFolder(const QString& folder, int count)
{
    // Empty files are enough: the listing never opens them.
    for (int i = 0; i < count; ++i) {
        QFile f(QStringLiteral("%1/picture_%2.jpg").arg(folder).arg(i, 5, 10, QChar('0')));
        if (!f.open(QIODevice::WriteOnly))
            return false;
    }
    return true;
}

constexpr int kScrollSteps = 200;

// kScrollSteps steps up and down around the middle of the list, each painted.
void Scroll(CVxListView& list)
{
    QScrollBar* bar = list.ScrollBar();
    const int middle = bar->maximum() / 2;
    for (int i = 0; i < kScrollSteps; ++i) {
        bar->setValue(middle + (i % 2 ? 0 : 22));
        list.repaint();
    }
}

bool Report(const char* what, double value, double goal, const char* unit)
{
    const bool pass = value < goal;
    std::printf(
        "%-52s %10.2f %s (goal < %.2f)  %s\n", what, value, unit, goal, pass ? "PASS" : "FAIL");
    return pass;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int count = argc > 1 ? std::max(100, atoi(argv[1])) : 10000;

    QTemporaryDir big, small;
    if (!MakeFolder(big.path(), count) || !MakeFolder(small.path(), 100)) {
        std::printf("cannot make the test folders\n");
        return 2;
    }
    CurFolderPath = big.path();
    PrintMachineLoad("at the start");

    // Listing and the first screen against a bare directory read.
    CVxListView list;
    list.resize(300, 700);
    list.show();
    QApplication::processEvents();
    const auto [listing, bare] = InTurns(
        9,
        [&] {
            list.SetFileFolder(big.path());
            list.repaint();
        },
        [&] {
            volatile auto n = QDir(big.path()).entryInfoList().size();
            (void)n;
        });
    std::printf("QDir::entryInfoList of %d files: %.0f us; SetFileFolder + first paint: %.0f us\n",
        count, bare, listing);
    bool ok = Report("listing + first screen / bare entryInfoList", listing / bare, 2.0, "x");

    // A scroll step in a long list against one in a short list.
    CVxListView shortList;
    shortList.resize(300, 700);
    shortList.show();
    QApplication::processEvents();
    shortList.SetFileFolder(small.path());
    list.repaint();
    shortList.repaint();
    const auto [longBlock, shortBlock] = InTurns(
        9, [&] { Scroll(list); }, [&] { Scroll(shortList); });
    const double longStep = longBlock / kScrollSteps;
    const double shortStep = shortBlock / kScrollSteps;
    std::printf(
        "scroll step: %d entries %.1f us, 100 entries %.1f us\n", count, longStep, shortStep);
    ok &= Report("scroll step long list / short list", longStep / shortStep, 1.5, "x");

    // Heap held per entry.
    CVxListView sizing;
    sizing.SetPrimaryList(false);
    const size_t before = mallinfo2().uordblks;
    sizing.SetFileFolder(big.path());
    const size_t after = mallinfo2().uordblks;
    const double perEntry = double(after - before) / std::max(1, sizing.Count());
    ok &= Report("memory per entry", perEntry, 2048, "bytes");

    PrintMachineLoad("at the end");
    std::printf("%s\n", ok ? "PASS" : "FAIL");
    return ok ? 0 : 1;
}
