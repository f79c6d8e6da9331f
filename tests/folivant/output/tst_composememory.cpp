// Composing in bounded memory: the long picture goes to its file as its rows are made and is never
// held whole, and a picture whose memory cannot be had says so instead of passing for unreadable.
#include "ComposeFiles.h"
#include "ComposeLayout.h"
#include "ComposePicture.h"
#include "ComposeSaving.h"
#include "ComposeTestKit.h"
#include "ComposeWorker.h"
#include "Language.h"
#include "ProcessMemory.h"

#include <QApplication>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <sys/resource.h>

using namespace ComposeTestKit;

namespace {

const char* const RoleVariable = "ZELVO_TEST_COMPOSE_ROLE";

// A photographed page: a gradient with dark bars, so that it compresses like one.
QImage cameraPage(const QSize& size)
{
    QImage page(size, QImage::Format_RGB32);
    QPainter painter(&page);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(240, 235, 220));
    gradient.setColorAt(1, QColor(150, 160, 190));
    painter.fillRect(page.rect(), gradient);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(30, 30, 40));
    for (int y = 100; y < size.height() - 100; y += 80)
        painter.drawRect(100, y, size.width() - 200, 20);
    return page;
}

struct Receiver : QObject {
    bool event(QEvent*) override { return true; }
};

ComposePlan planFor(const QStringList& paths, const QString& folder)
{
    QList<QSize> sizes;
    for (const QString& path : paths) {
        QSize size;
        ComposePicture::Inspect(path, size);
        sizes << size;
    }
    return ComposePlan::Make(paths, sizes, QSize(1944, 2592), folder + QStringLiteral("/c.tif"),
        folder + QStringLiteral("/c.jpg"));
}

} // namespace

class TestComposeMemory : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        QVERIFY(LoadLanguage("1"));
        QImageReader::setAllocationLimit(1024);
    }

    // Six camera pages make a long picture of 216 MB; the run holds a page and a few rows of it,
    // so its peak stays far below that, and the long picture still has every row in place.
    void longPictureIsNeverHeldWhole()
    {
        const QSize size(4000, 3000);
        const QString first = dir.filePath("p0.jpg");
        QVERIFY(cameraPage(size).save(first, "JPG", 90));
        QStringList paths { first };
        for (int i = 1; i < 6; ++i) {
            paths << dir.filePath(QStringLiteral("p%1.jpg").arg(i));
            QVERIFY(QFile::copy(first, paths.last()));
        }
        const QString folder = dir.filePath("long");
        QVERIFY(QDir().mkpath(folder));
        const ComposePlan plan = planFor(paths, folder);
        QVERIFY(plan.longPicture);
        const qint64 longBytes = qint64(plan.longSize.width()) * plan.longSize.height() * 3;

        ComposeRun run;
        Receiver receiver;
        const long before = ProcessMemory::ResidentKb();
        QVERIFY(ProcessMemory::ResetPeak());
        ComposeWorker(plan, run, &receiver);
        const long grownKb = ProcessMemory::PeakKb() - before;
        QVERIFY2(run.outcome.ok(), qPrintable(run.outcome.path));
        QVERIFY(run.outcome.longPictureWritten);
#ifndef ZELVO_TEST_ASAN
        // Half the long picture: three times what the run needs, a fraction of holding it.
        QVERIFY2(grownKb * 1024 < longBytes / 2,
            qPrintable(QStringLiteral("grew by %1 MB").arg(grownKb / 1024)));
#else
        Q_UNUSED(grownKb)
        Q_UNUSED(longBytes)
#endif
        QImageReader reader(plan.picturePath);
        QCOMPARE(reader.size(), plan.longSize);
        const QImage stacked = reader.read();
        const QImage page = QImageReader(first).read();
        // Rows of the first and the last picture where the plan put them, the gap white.
        for (int y : { 0, 1500, 2999 }) {
            QVERIFY(Near(stacked.pixel(2000, y), page.pixel(2000, y)));
            QVERIFY(Near(stacked.pixel(2000, plan.tops.last() + y), page.pixel(2000, y)));
        }
        const QRgb gap = stacked.pixel(2000, plan.tops.at(1) - 3); // JPEG rings a little near edges
        QVERIFY(qMin(qRed(gap), qMin(qGreen(gap), qBlue(gap))) > 200);
    }

    // A picture whose decoded memory cannot be had fails the run as out of memory, with its own
    // message, not as an unreadable file. Run in a process of its own under a memory limit.
    void failedAllocationSaysSo()
    {
#ifdef ZELVO_TEST_ASAN
        QSKIP("the address sanitizer aborts on a failed allocation instead of returning none");
#endif
        const QString huge = MakeHugeHeader(dir.filePath("huge.ppm"), QSize(8000, 8000));
        QSize size;
        QCOMPARE(ComposePicture::Inspect(huge, size), ComposePicture::Check::Readable);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(RoleVariable), huge);
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.readAllStandardOutput().trimmed(), QByteArray("no memory"));

        ComposeOutcome outcome;
        outcome.fail(ComposeOutcome::Failure::NoMemory, huge);
        QCOMPARE(ComposeSaving::FailureText(outcome, QString()),
            LanguageText("STRING_NEICUN_BUZU_WUFA_ZUHE"));
    }
};

// The child of failedAllocationSaysSo: composes the picture named by its role with 100 MB of
// address space to spare and says how the run ended.
static int composeUnderLimit(const QString& picture)
{
    QImageReader::setAllocationLimit(1024);
    QTemporaryDir folder;
    const ComposePlan plan = planFor({ picture }, folder.path());
    rlimit limit {};
    getrlimit(RLIMIT_AS, &limit);
    limit.rlim_cur = rlim_t(ProcessMemory::StatusKb("VmSize:") + 100 * 1024) * 1024;
    if (setrlimit(RLIMIT_AS, &limit) != 0)
        return 2;
    ComposeRun run;
    Receiver receiver;
    ComposeWorker(plan, run, &receiver);
    const char* said = run.outcome.failure == ComposeOutcome::Failure::NoMemory ? "no memory"
        : run.outcome.failure == ComposeOutcome::Failure::PictureUnreadable     ? "unreadable"
                                                                                : "other";
    std::printf("%s\n", said);
    return 0;
}

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsEmpty(RoleVariable)) {
        QCoreApplication app(argc, argv);
        return composeUnderLimit(qEnvironmentVariable(RoleVariable));
    }
    QApplication app(argc, argv);
    TestComposeMemory test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_composememory.moc"
