#include "LazyIcon.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QtTest>

class TestLazyIcon : public QObject {
    Q_OBJECT
private slots:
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
