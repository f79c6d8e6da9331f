// Every picture the code asks for is there and readable: the resources of the main program, the
// flags shipped beside it and the print tool's pictures.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QMovie>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include "ProgramFolder.h"

namespace {

// Empty when the variable is unset; initTestCase stops the run then, before paths could start at
// the root folder.
QString sourceDir() { return qEnvironmentVariable("ZELVO_SOURCE_DIR"); }

// Names captured by the pattern's first group in the sources under the given folders.
QStringList referencedNames(const QStringList& folders, const QRegularExpression& pattern)
{
    // One picture may be named in many places; the set keeps it to a single test row.
    QSet<QString> names;
    for (const QString& folder : folders) {
        QDirIterator it(sourceDir() + QLatin1Char('/') + folder, { "*.cpp", "*.h", "*.ui" },
            QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            // A source that cannot be opened is passed over, so names found only there get no row.
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            for (auto m = pattern.globalMatch(text); m.hasNext();)
                names.insert(m.next().captured(1));
        }
    }
    QStringList sorted(names.begin(), names.end());
    // A QSet has no fixed order; sorting keeps the test rows the same from run to run.
    sorted.sort();
    return sorted;
}

const QString PicturePrefix = QStringLiteral(":/Folivant/picture/");

QStringList resourcePictures()
{
    QStringList names;
    // Subfolders are not entered, and files are listed whatever their extension.
    QDirIterator it(PicturePrefix, QDir::Files);
    while (it.hasNext())
        names << QFileInfo(it.next()).fileName();
    // This case-sensitive order matches QDir::Name in pictureFiles, which the list comparison in
    // everyPictureFileIsListed relies on: "Wait.gif" comes before "operback.jpg" in both.
    names.sort();
    return names;
}

QStringList pictureFiles(const QString& folder)
{
    return QDir(folder).entryList({ "*.png", "*.gif", "*.jpg" }, QDir::Files, QDir::Name);
}

} // namespace

// The _data slots build most rows at run time from the sources, the resources and the folders, so
// a new picture is tested without a change here. The main program's pictures are checked through
// the resource system, the flags in the program folder, and the print tool's pictures through the
// text of its qrc and the files in the source tree.
class tst_resources : public QObject {
    Q_OBJECT

private slots:
    // When initTestCase fails, Qt Test runs none of the other tests.
    void initTestCase() { QVERIFY2(!sourceDir().isEmpty(), "ZELVO_SOURCE_DIR is not set"); }

    void referencedPictureIsInResources_data()
    {
        QTest::addColumn<QString>("name");
        // Only a name written out in full is captured; one put together at run time, such as
        // "%1.png", does not match.
        const QRegularExpression pattern(
            QStringLiteral(":/Folivant/picture/([A-Za-z0-9_.-]+\\.(?:png|gif|jpg))"));
        const QStringList names = referencedNames({ "folivant", "common" }, pattern);
        if (names.isEmpty())
            QSKIP("no source refers to a picture yet");
        for (const QString& name : names)
            QTest::newRow(qPrintable(name)) << name;
    }
    void referencedPictureIsInResources()
    {
        QFETCH(QString, name);
        QVERIFY2(QFile::exists(PicturePrefix + name),
            qPrintable(name + " is not listed in Folivant.qrc"));
    }

    // A picture left out of the qrc would be missed only at run time, as an empty icon.
    void everyPictureFileIsListed()
    {
        const QStringList files = pictureFiles(sourceDir() + QStringLiteral("/folivant/picture"));
        // Without this, two empty lists would compare as equal.
        QVERIFY(!files.isEmpty());
        // The comparison works both ways: a resource with no file of that name in the folder fails
        // as well.
        QCOMPARE(resourcePictures(), files);
    }

    void resourcePictureReads_data()
    {
        QTest::addColumn<QString>("name");
        const QStringList names = resourcePictures();
        if (names.isEmpty())
            QFAIL("the program's resources hold no picture");
        for (const QString& name : names)
            QTest::newRow(qPrintable(name)) << name;
    }
    void resourcePictureReads()
    {
        QFETCH(QString, name);
        // A reader is used instead of loading a QImage directly because it can say why the
        // decoding failed.
        QImageReader reader(PicturePrefix + name);
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    }

    void pictureHasItsSize_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("alpha");
        QTest::newRow("selected cell") << "selectcell_bg.png" << QSize(111, 86) << true;
        QTest::newRow("unselected cell") << "unselectcell_bg.png" << QSize(117, 86) << true;
        // A PNG under a .jpg name: it must still read, by its content.
        QTest::newRow("editor background") << "operback.jpg" << QSize(200, 200) << true;
    }
    void pictureHasItsSize()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(bool, alpha);
        const QImage image(PicturePrefix + name);
        // A picture that does not load has size 0 x 0 and fails here.
        QCOMPARE(image.size(), size);
        // JPEG has no alpha channel, so true for operback.jpg also shows that it was decoded as
        // PNG.
        QCOMPARE(image.hasAlphaChannel(), alpha);
    }

    void waitAnimationMoves()
    {
        QMovie movie(PicturePrefix + QStringLiteral("Wait.gif"));
        QVERIFY(movie.isValid());
        QVERIFY(movie.frameCount() > 1);
        // A new QMovie holds no picture until a frame is asked for; the first is kept as a QImage
        // to compare with the second.
        QVERIFY(movie.jumpToFrame(0));
        const QImage first = movie.currentImage();
        QVERIFY(movie.jumpToFrame(1));
        QVERIFY(movie.currentImage() != first);
        // The wait window's picture label is 140 x 21.
        QVERIFY(first.width() <= 140 && first.height() <= 21);
    }

    void flagIsShipped_data()
    {
        QTest::addColumn<QString>("name");
        // The sources are searched as plain text, where a backslash in a string literal appears
        // doubled. The pattern takes a doubled or single backslash or a slash, so
        // pic_country\\english.jpg and pic_country/english.jpg both give english.jpg.
        const QRegularExpression pattern(
            QStringLiteral("pic_country(?:\\\\\\\\|\\\\|/)+([A-Za-z]+\\.jpg)"));
        QStringList names = referencedNames({ "folivant", "common" }, pattern);
        // These flags are tested even if no source spells out their path. The spelling, capitals
        // included, must match the files where the file system tells case apart.
        names << "zhongguo.jpg"
              << "english.jpg"
              << "alabe.jpg"
              << "Germen.jpg"
              << "japanese.jpg"
              << "xila.jpg"
              << "bolan.jpg"
              << "rusua.jpg"
              << "French.jpg"
              << "hanguo.jpg"
              << "putaoya.jpg"
              << "xibanya.jpg"
              << "ruidian.jpg"
              << "taiwan.jpg";
        names.removeDuplicates();
        for (const QString& name : names)
            QTest::newRow(qPrintable(name)) << name;
    }
    void flagIsShipped()
    {
        QFETCH(QString, name);
        const QString path = ProgramFolder() + QStringLiteral("/pic_country/") + name;
        QVERIFY2(QFile::exists(path), qPrintable(path));
        QVERIFY(!QImage(path).isNull());
    }

    void printToolPictureIsListed_data()
    {
        QTest::addColumn<QString>("name");
        const QRegularExpression pattern(
            QStringLiteral(":/ZelvoPrint/Resources/pic/([A-Za-z0-9_.-]+\\.png)"));
        QStringList names = referencedNames({ "zelvoprint" }, pattern);
        // Rows come from both sides: a name used in the sources without a file fails when it is
        // loaded, and a file missing from the qrc fails at the entry check.
        names << pictureFiles(sourceDir() + QStringLiteral("/zelvoprint/Resources/pic"));
        names.removeDuplicates();
        for (const QString& name : names)
            QTest::newRow(qPrintable(name)) << name;
    }
    void printToolPictureIsListed()
    {
        QFETCH(QString, name);
        QFile qrc(sourceDir() + QStringLiteral("/zelvoprint/Resources/zelvoprint.qrc"));
        QVERIFY(qrc.open(QIODevice::ReadOnly));
        // The entry is matched as exact text, so one with an alias attribute or spaces inside the
        // tag would not be found.
        QVERIFY2(qrc.readAll().contains(QStringLiteral("<file>pic/%1</file>").arg(name).toUtf8()),
            qPrintable(name + " is not listed in zelvoprint.qrc"));
        QVERIFY(
            !QImage(sourceDir() + QStringLiteral("/zelvoprint/Resources/pic/") + name).isNull());
    }
};

QTEST_MAIN(tst_resources)
#include "tst_resources.moc"
