// Every place the main program reads a picture a user hands it goes through the one reader of user
// pictures: the short files of the fuzz corpus that claim a big picture, dropped or picked there,
// are refused at once and small (they froze the window for seconds and took up to 1.3 GB).
#include "ComposePicture.h"
#include "CorpusRefusal.h"
#include "ImageTextEdit.h"
#include "MakePDFWidget.h"
#include "PdfPageWriter.h"
#include "PicturePrinting.h"
#include "RemarkWidget.h"
#include "ScriptedPrompts.h"

#include <QImageReader>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Each place: true when it read no picture from the file.
bool printed(const QString& path, bool preview)
{
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("out.pdf"));
    if (!preview)
        return PrintPictureFiles(&printer, { path }) == PrintResult::Printed;
    QPainter painter(&printer);
    return DrawPreviewPages(painter, &printer, { path });
}

bool readsNothing(const QString& place, const QString& path)
{
    if (place == "print")
        return printed(path, false);
    if (place == "print preview")
        return printed(path, true);
    if (place == "PDF window's list")
        return PdfPageItem(path, QSize(300, 75)).Image.isNull();
    if (place == "PDF file") {
        QTemporaryDir dir;
        return WritePdfPages({ path }, dir.filePath("out.pdf")).result
            == PdfWriteOutcome::Result::Failed;
    }
    if (place == "compose") {
        QSize size;
        ComposePicture::Inspect(path, size);
        ComposePicture::RowReader rows(path);
        return ComposePicture::ReadScaled(path, QSize(200, 150)).isNull()
            && ComposePicture::ReadWhole(path).isNull()
            && rows.open() != ComposePicture::RowReader::Status::Ready;
    }
    if (place == "text box picture") {
        ImageTextEdit edit;
        edit.InsertImageFile(path);
        return !edit.toHtml().contains("<img");
    }
    if (place == "answer picture") {
        ScriptedPrompts prompts;
        RemarkWidget panel;
        QSignalSpy inserted(&panel, &RemarkWidget::AddRemarkImageSignal);
        prompts.answerFile(path);
        panel.InsertButton->click();
        return inserted.isEmpty();
    }
    return false;
}

} // namespace

class TestUserPictureReads : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QImageReader::setAllocationLimit(1024); }

    void corpusFindsAreRefusedQuickly_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        const struct {
            const char* file;
            const char* name;
        } finds[] = {
            { "jpeg-segment-of-length-1.bin", "scan.jpg" }, // 199 bytes of 17478 x 9552
            { "jpeg-short-big-claim.bin", "scan.jpg" }, // 259 bytes of 64518 x 1279
            { "gif-screen-beyond-its-data.bin", "scan.gif" },
            { "mng-as-png.bin", "page.png" },
            { "tga-header-read-by-content.bin", "scan.tga" },
        };
        for (const char* place : { "print", "print preview", "PDF window's list", "PDF file",
                 "compose", "text box picture", "answer picture" })
            for (const auto& find : finds)
                QTest::addRow("%s, %s", place, find.file) << place << find.file << find.name;
    }
    void corpusFindsAreRefusedQuickly()
    {
        QFETCH(QString, place);
        QFETCH(QString, file);
        QFETCH(QString, name);
        QTemporaryDir dir;
        CheckCorpusFileRefusedQuickly(
            "fuzz_imageloaders", file, dir.filePath(name),
            [&place](const QString& path) { return readsNothing(place, path); }, 4096, 400);
    }
};

QTEST_MAIN(TestUserPictureReads)
#include "tst_userpicturereads.moc"
