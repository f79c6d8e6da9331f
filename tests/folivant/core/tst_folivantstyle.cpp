#include "FolivantStyle.h"

#include <QImage>
#include <QListWidget>
#include <QPainter>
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
        QImage blank(40, 40, QImage::Format_ARGB32);
        blank.fill(Qt::white);
        QTreeWidget tree;
        QCOMPARE(focusFrameOn(&tree), blank);
        QListWidget list;
        QVERIFY(focusFrameOn(&list) != blank);
    }
};

QTEST_MAIN(TestFolivantStyle)
#include "tst_folivantstyle.moc"
