// Runs one of the checked writers once, for tests that run it under a file size limit.
//   writeprobe KIND TARGET [SOURCE]
// KIND: bytes, ini, tiff, tiffpage (replaces the first page of TARGET), pdf (the picture file
// SOURCE and a picture in memory), stall (writes half a file and waits to be killed), registry
// (the work paths into TARGET as the registry file), capturesettings and classindexes (the
// capture dialog's "Folivant.ini" and the folder panel's "Folivant2.ini" in TARGET's folder).
// The device library's saves have a probe of their own.
// Prints "ok" or "failed <cause> <detail>" and exits 0 or 1.
#include "AtomicFile.h"
#include "Imaging.h"
#include "PdfKit.h"
#include "ProfileIni.h"
#include "QInitFileSetting.h"
#include "Registry.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>

#include <cstdio>
#include <unistd.h>

namespace {

const char* causeName(WriteFailure failure)
{
    switch (failure) {
    case WriteFailure::None:
        return "none";
    case WriteFailure::DiskFull:
        return "disk-full";
    case WriteFailure::NoPermission:
        return "no-permission";
    case WriteFailure::UnsupportedFormat:
        return "unsupported-format";
    case WriteFailure::Failed:
        break;
    }
    return "failed";
}

// Pictures that do not compress away, so every writer writes many blocks.
QImage noise(int width, int height, QImage::Format format)
{
    QImage image(width, height, format);
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y) {
        uchar* row = image.scanLine(y);
        for (qsizetype x = 0; x < image.bytesPerLine(); ++x)
            row[x] = uchar(random.bounded(256));
    }
    return image;
}

WriteResult run(const QString& kind, const QString& target, const QString& source)
{
    if (kind == QLatin1String("bytes")) {
        QByteArray bytes(200 * 1024, Qt::Uninitialized);
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char(i * 7);
        return WriteFileAtomically(target, bytes);
    }
    if (kind == QLatin1String("stall")) {
        // Half a write, then wait to be killed.
        AtomicFile file(target);
        if (!file.open() || !file.write(QByteArray(100000, 'n')))
            return file.result();
        std::printf("writing\n");
        std::fflush(stdout);
        for (;;)
            ::pause();
    }
    if (kind == QLatin1String("ini")) {
        ProfileIni ini;
        ini.load(target);
        for (int i = 0; i < 400; ++i)
            ini.WriteString(QStringLiteral("Probe"), QStringLiteral("Key%1").arg(i),
                QString(100, QLatin1Char('v')));
        WriteResult result;
        if (!ini.save(target, &result) && result.ok())
            return WriteResult::failed(WriteFailure::Failed, QStringLiteral("save failed"));
        return result;
    }
    if (kind == QLatin1String("tiff")) {
        const QList<QImage> pages { noise(300, 200, QImage::Format_RGB888),
            noise(200, 100, QImage::Format_Grayscale8) };
        return Imaging::WriteMultiPageTiff(target, pages);
    }
    if (kind == QLatin1String("tiffpage"))
        return Imaging::WriteTiffReplacingPage(
            target, 0, noise(300, 200, QImage::Format_RGB32), target);
    if (kind == QLatin1String("pdf")) {
        // A picture file, read again while the document is written, and one from memory.
        PdfKit pdf;
        if (pdf.openFile(target) < 0)
            return pdf.lastWriteResult();
        const int file = pdf.loadImage(QStringLiteral("auto"), source);
        const int memory = pdf.loadImage(noise(300, 200, QImage::Format_RGB32), 0);
        const bool ok = file > 0 && memory > 0 && pdf.beginPageExt(10, 10)
            && pdf.fitImage(file, 0, 0, QStringLiteral("adjustpage")) && pdf.endPageExt()
            && pdf.beginPageExt(10, 10) && pdf.fitImage(memory, 0, 0, QStringLiteral("adjustpage"))
            && pdf.endPageExt() && pdf.close();
        if (ok)
            return WriteResult::success();
        return pdf.lastWriteResult().ok()
            ? WriteResult::failed(WriteFailure::Failed, pdf.lastError())
            : pdf.lastWriteResult();
    }
    if (kind == QLatin1String("registry")) {
        qputenv("ZELVO_REGISTRY_FILE", QFile::encodeName(target));
        const QString scans = QStringLiteral("/home/teacher/Scans/Klasse 4b");
        WriteResult result;
        Registry::SetStrings(QStringLiteral("software\\zelvo"),
            { { QStringLiteral("workpath1"), scans }, { QStringLiteral("curworkpath"), scans } },
            &result);
        return result;
    }
    if (kind == QLatin1String("capturesettings") || kind == QLatin1String("classindexes")) {
        qputenv("FOLIVANT_WRITABLE_FOLDER", QFile::encodeName(QFileInfo(target).path()));
        WriteResult result;
        if (kind == QLatin1String("capturesettings")) {
            QInitFileSetting settings;
            settings.Bright = 12;
            settings.ThresholdValue = 141;
            settings.Save(&result);
        } else {
            QInitFileSetting2 settings;
            settings.GradeIndex = 4;
            settings.SemesterIndex = 2;
            settings.Save(&result);
        }
        return result;
    }
    return WriteResult::failed(WriteFailure::Failed, QStringLiteral("unknown kind"));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: writeprobe KIND TARGET [SOURCE]\n");
        return 2;
    }
    const WriteResult result = run(args.at(1), args.at(2), args.value(3));
    if (result.ok()) {
        std::printf("ok\n");
        return 0;
    }
    std::printf("failed %s %s\n", causeName(result.failure), qPrintable(result.detail));
    return 1;
}
