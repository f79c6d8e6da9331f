/*
 * Compares what two styles paint with reference pictures, pixel by pixel. focusFrameOn lets
 * FolivantStyle draw a focus rectangle on a white image, which must stay blank for a tree and
 * change for a list. The other test renders the same group box and toolbar extension icons with
 * ApplicationStyle and with Fusion and expects equal images.
 */
#include "ApplicationStyle.h"
#include "FolivantStyle.h"

#include <QGroupBox>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionFocusRect>
#include <QTreeWidget>
#include <QtTest>

// What the style draws for a focus rectangle on the widget, on a white picture.
static QImage focusFrameOn(const QWidget* widget)
{
    FolivantStyle style;
    QImage image(40, 40, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionFocusRect option;
    option.rect = QRect(5, 5, 30, 30);
    // Styles such as Fusion paint the frame only when the focus came from the keyboard, so both
    // flags are set.
    option.state = QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    option.palette = widget->palette();
    option.backgroundColor = Qt::white;
    style.drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, widget);
    return image;
}

class TestFolivantStyle : public QObject {
    Q_OBJECT
private slots:
    void noFocusFrameInTrees()
    {
        // Same size, format and fill as the image in focusFrameOn, so equality means nothing was
        // drawn.
        QImage blank(40, 40, QImage::Format_ARGB32);
        blank.fill(Qt::white);
        QTreeWidget tree;
        QCOMPARE(focusFrameOn(&tree), blank);
        // The counter-check: without it, a helper that never draws would pass too.
        QListWidget list;
        QVERIFY(focusFrameOn(&list) != blank);
    }

    // The main program's style draws the pictures it reads itself as Fusion draws Qt's own.
    void applicationStyleLooksAsFusion_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("checkable");
        QTest::newRow("titled") << QStringLiteral("目录选择栏") << false;
        QTest::newRow("untitled") << QString() << false;
        QTest::newRow("checkable") << QStringLiteral("属性选择") << true;
    }

    void applicationStyleLooksAsFusion()
    {
        QFETCH(QString, title);
        QFETCH(bool, checkable);
        // setStyle does not take ownership, so the style must outlive the box; the box dies inside
        // the lambda. The common image format leaves only pixels to differ.
        auto render = [&](QStyle* style) {
            QGroupBox box(title);
            box.setCheckable(checkable);
            box.setStyle(style);
            box.resize(160, 90);
            return box.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        };
        // The factory hands ownership to the caller.
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
        ApplicationStyle style;
        QCOMPARE(render(&style), render(fusion.get()));
        for (auto icon : { QStyle::SP_ToolBarHorizontalExtensionButton,
                 QStyle::SP_ToolBarVerticalExtensionButton }) {
            for (const int size : { 8, 16, 32 }) {
                auto image = [icon, size](const QStyle& style) {
                    return style.standardIcon(icon)
                        .pixmap(size, size)
                        .toImage()
                        .convertToFormat(QImage::Format_ARGB32);
                };
                // Two null images would compare equal, so a missing icon has to be caught first.
                QVERIFY(!image(style).isNull());
                QCOMPARE(image(style), image(*fusion));
            }
        }
    }
};

QTEST_MAIN(TestFolivantStyle)
#include "tst_folivantstyle.moc"
