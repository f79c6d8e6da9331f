#include "LazyIcon.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QtTest>

class TestLazyIcon : public QObject {
    Q_OBJECT
private slots:
    // First, while no picture has been read by name: the program's own pictures, drawn before the
    // first paint, must not load every image plugin to be read, and read as Qt reads them.
    void ownPicturesReadWithoutImagePlugins()
    {
        const QStringList files = { QStringLiteral(":/Folivant/picture/operback.jpg"),
            QStringLiteral(":/Folivant/picture/folder.png") };
        QList<QImage> read;
        for (const QString& file : files)
            read << ReadPng(file).toImage();
        QImage drawn(24, 24, QImage::Format_ARGB32_Premultiplied);
        QPainter(&drawn).drawPixmap(
            0, 0, LazyIcon(QStringLiteral(":/Folivant/picture/cut.png")).pixmap(24, 24));
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        QVERIFY2(!maps.readAll().contains("/imageformats/"), "an image plugin was loaded");
        for (int i = 0; i < files.size(); ++i) {
            QVERIFY(!read.at(i).isNull());
            QCOMPARE(read.at(i).convertToFormat(QImage::Format_ARGB32_Premultiplied),
                QImage(files.at(i)).convertToFormat(QImage::Format_ARGB32_Premultiplied));
        }
    }

    // Drawn, measured and listed as the icon read at once from the same file.
    void sameAsTheIconReadAtOnce_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("tool icon") << ":/Folivant/picture/cut.png";
        QTest::newRow("window icon") << ":/Folivant/picture/zelvo.png";
    }
    void sameAsTheIconReadAtOnce()
    {
        QFETCH(QString, file);
        const QIcon eager(file);
        const QIcon lazy = LazyIcon(file);
        QVERIFY(!eager.isNull());
        QVERIFY(!lazy.isNull());
        QCOMPARE(lazy.availableSizes(), eager.availableSizes());
        for (const QSize size : { QSize(16, 16), QSize(35, 40), QSize(64, 64) }) {
            QCOMPARE(lazy.actualSize(size), eager.actualSize(size));
            for (const QIcon::Mode mode : { QIcon::Normal, QIcon::Disabled, QIcon::Active })
                QCOMPARE(lazy.pixmap(size, mode).toImage(), eager.pixmap(size, mode).toImage());
        }
        QImage drawnLazy(40, 40, QImage::Format_ARGB32_Premultiplied);
        QImage drawnEager(40, 40, QImage::Format_ARGB32_Premultiplied);
        for (QImage* target : { &drawnLazy, &drawnEager }) {
            target->fill(Qt::transparent);
            QPainter painter(target);
            (target == &drawnLazy ? lazy : eager).paint(&painter, QRect(2, 2, 36, 36));
        }
        QCOMPARE(drawnLazy, drawnEager);
    }

    // A file that is not there gives a null icon, which a tool button shows as its text.
    void missingFileIsNull()
    {
        const QIcon icon = LazyIcon(QStringLiteral(":/Folivant/picture/no-such-icon.png"));
        QVERIFY(icon.isNull());
        QVERIFY(icon.pixmap(32, 32).isNull());
    }
};

QTEST_MAIN(TestLazyIcon)
#include "tst_lazyicon.moc"
