// Libraries opened on first use that are missing, or are no library, make each call fail with a
// message that names the file, never a crash.
#include "Camera.h"
#include "Imaging.h"
#include "PdfKit.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The tests share one folder, prepared once, that holds a fake PDF library and neither of the
// other two. This gives both kinds of failure: a file that is absent and a file that cannot be
// loaded.
class TestModule : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        // A file that is no library where the PDF library belongs; no camera or picture library.
        QFile fake(folder.filePath(QStringLiteral("libzelvoPdf.so")));
        QVERIFY(fake.open(QIODevice::WriteOnly));
        fake.write("not a library");
        fake.close();
        // This has to be set before the first call that opens a library, which holds because Qt
        // Test runs initTestCase ahead of the tests.
        qputenv("FOLIVANT_PROGRAM_FOLDER", QFile::encodeName(folder.path()));
    }

    void missingCameraLibraryFindsNoCamera()
    {
        CameraMonitor monitor;
        QString error;
        QVERIFY(!monitor.start(&error));
        QVERIFY2(error.contains(QStringLiteral("libzelvoCamera.so is missing")), qPrintable(error));
        QVERIFY(monitor.cameras().isEmpty());
        CameraStream stream;
        QVERIFY(!stream.open(CameraInfo(), QSize(), &error));
        QVERIFY(!SyntheticCamera::Plug());
        QVERIFY(!CameraControls(CameraInfo()).setValue(CameraControl::Exposure, 0));
    }

    void missingPictureLibraryWritesNothing()
    {
        const QString target = folder.filePath(QStringLiteral("pages.tif"));
        const WriteResult written
            = Imaging::WriteMultiPageTiff(target, { QImage(8, 8, QImage::Format_RGB32) });
        QVERIFY(!written.ok());
        QVERIFY2(written.detail.contains(QStringLiteral("libzelvoImaging.so is missing")),
            qPrintable(written.detail));
        // A failed write must not leave an empty or partial file under the target name.
        QVERIFY(!QFile::exists(target));
        QString error;
        // The target does not exist either, yet the result must name the library as the cause, so
        // loading is checked before the picture file.
        QCOMPARE(Imaging::TurnPictureFile(target, true, &error), Imaging::TurnResult::NotLoaded);
        QVERIFY(error.contains(QStringLiteral("libzelvoImaging.so")));
    }

    void brokenPdfLibraryMakesNoPdf()
    {
        PdfKit kit;
        QVERIFY(!kit.setParameter(QStringLiteral("compatibility"), QStringLiteral("1.4")));
        QCOMPARE(kit.openFile(folder.filePath(QStringLiteral("out.pdf"))), -1);
        QCOMPARE(kit.lastFailure(), PdfKit::Failure::Other);
        QVERIFY2(kit.lastError().contains(QStringLiteral("libzelvoPdf.so")),
            qPrintable(kit.lastError()));
        // The path names a file that does exist, so the count of 0 does not come from a missing
        // file.
        QCOMPARE(PdfKit::pageCount(folder.filePath(QStringLiteral("libzelvoPdf.so"))), 0);
    }
};

QTEST_MAIN(TestModule)
#include "tst_module.moc"
