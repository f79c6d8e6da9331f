// Texts kept whole in fixed places: never drawn below a readable size, on more lines before a much
// smaller font, elided only with the whole text as tool tip.
#include "TextFit.h"

#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

// Fonts come in whole pixels: 7 pt is what it rounds down to.
int smallestReadablePixels(const QWidget* w) { return qFloor(7.0 * w->logicalDpiY() / 72.0); }

} // namespace

class TestTextFit : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(9);
        QApplication::setFont(font);
    }

    void fittedWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("button");
        QTest::addColumn<bool>("elided");
        QTest::addColumn<bool>("wrapped");
        // A word too long for any readable size: elided, whole in the tool tip.
        QTest::newRow("label, no room") << "Präfix" << QSize(20, 21) << false << true << false;
        // Room for two lines, and for one in the smallest font: wrapped in a larger font (a width
        // of 0 is the text's own in 7 pt).
        QTest::newRow("label, two lines")
            << "Capture answer picture" << QSize(0, 34) << false << false << true;
        // A short word in a small button: where the style draws text, not the sizing margins.
        QTest::newRow("small button") << "Auswahl" << QSize(44, 26) << true << false << false;
    }
    void fittedWhole()
    {
        QFETCH(QString, text);
        QFETCH(QSize, size);
        QFETCH(bool, button);
        QFETCH(bool, elided);
        QFETCH(bool, wrapped);
        QWidget window;
        window.resize(300, 100);
        QWidget* w = button ? static_cast<QWidget*>(new QPushButton(text, &window))
                            : static_cast<QWidget*>(new QLabel(text, &window));
        if (size.width() == 0) {
            QFont small = QApplication::font();
            small.setPointSizeF(7);
            size.setWidth(QFontMetrics(small).horizontalAdvance(text) + 2);
        }
        w->setGeometry(QRect(QPoint(10, 10), size));
        window.show();
        KeepTextWhole(w);
        QCoreApplication::processEvents();

        QVERIFY(QFontInfo(w->font()).pixelSize() >= smallestReadablePixels(w));
        const QString shown
            = button ? static_cast<QPushButton*>(w)->text() : static_cast<QLabel*>(w)->text();
        QCOMPARE(shown.contains(QChar(0x2026)), elided);
        QCOMPARE(w->toolTip(), elided ? text : QString());
        if (auto* label = qobject_cast<QLabel*>(w))
            QCOMPARE(label->wordWrap(), wrapped);
        if (wrapped)
            QVERIFY(QFontInfo(w->font()).pointSizeF() > 7.5);
    }

    // A button that a layout gives a height whatever its text needs (its height policy ignores
    // its size) gets no more lines than that height holds, also after the height shrank.
    void linesFitAHeightTheLayoutSets()
    {
        QWidget window;
        window.resize(300, 200);
        auto* group = new QGroupBox(&window);
        group->setGeometry(10, 10, 150, 100);
        auto* grid = new QGridLayout(group);
        grid->setContentsMargins(4, 0, 4, 1);
        grid->setSpacing(0);
        auto* left = new QRadioButton(QStringLiteral("Mastered"), group);
        auto* right = new QRadioButton(QStringLiteral("Not mastered"), group);
        for (QRadioButton* b : { left, right }) {
            b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
            grid->addWidget(b, 0, b == left ? 0 : 1);
        }
        window.show();
        KeepTextWhole(right);
        for (const int height : { 100, 20 }) {
            group->resize(150, height);
            QCoreApplication::processEvents();
            const int lines = right->text().count(QLatin1Char('\n')) + 1;
            QVERIFY2(QFontMetrics(right->font()).height() * lines <= right->height() + 2,
                qPrintable(QStringLiteral("%1 in %2 px").arg(right->text()).arg(right->height())));
            QVERIFY(QFontInfo(right->font()).pixelSize() >= smallestReadablePixels(right));
        }
    }
};

QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
