/*
 * Lays out a small fixed-size wait window and resizes it as its optional parts come and go. The
 * count bar and the Cancel button are created on first request and afterwards only shown or
 * hidden, and each such change ends in placeExtras(), which derives the height from what is not
 * hidden. Pressing Cancel only sets a flag and emits a signal: the window stays open until its
 * owner reacts.
 */
#include "InfoDlg.h"

#include "Language.h"
#include "TextFit.h"

#include <QLabel>
#include <QMovie>
#include <QProgressBar>
#include <QPushButton>

InfoDlg::InfoDlg(const QString& text, QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(tr("Message"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(200, 70);

    TextLabel = new QLabel(text, this);
    PictureLabel = new QLabel(this);
    Movie = new QMovie(QStringLiteral(":/Folivant/picture/Wait.gif"));
    PictureLabel->setMovie(Movie);
    // The animation belongs to the main program's pictures; elsewhere the text stands alone.
    if (!Movie->isValid())
        PictureLabel->hide();

    const int w = width();
    const int h = height();
    TextLabel->setGeometry(int(0.1 * w), 0, int(0.8 * w), int(0.5 * h));
    PictureLabel->setGeometry(int(0.15 * w), int(0.6 * h), int(0.7 * w), int(0.3 * h));
    KeepTextWhole(TextLabel);
}

// The movie was created without a parent, so Qt does not delete it with the child widgets.
InfoDlg::~InfoDlg() { delete Movie; }

void InfoDlg::SetCount(int done, int total)
{
    if (total < 1) {
        if (CountBar)
            CountBar->hide();
        placeExtras();
        return;
    }
    if (!CountBar) {
        CountBar = new QProgressBar(this);
        CountBar->setFormat(QStringLiteral("%v / %m"));
        CountBar->setAlignment(Qt::AlignCenter);
    }
    CountBar->setRange(0, total);
    // Clamped to the range, so 25 of 20 shows as 20 / 20.
    CountBar->setValue(qBound(0, done, total));
    CountBar->show();
    placeExtras();
}

void InfoDlg::SetCancelButton(bool on)
{
    if (on) {
        cancelled = false;
        if (!CancelButton) {
            CancelButton = new QPushButton(LanguageText(QStringLiteral("STRING_QUXIAO")), this);
            connect(CancelButton, &QPushButton::clicked, this, [this] {
                cancelled = true;
                // One press is enough: the button stays disabled until SetCancelButton(true)
                // enables it again and clears the flag.
                CancelButton->setEnabled(false);
                emit cancelRequested();
            });
        }
        CancelButton->setEnabled(true);
        CancelButton->show();
    } else if (CancelButton) {
        CancelButton->hide();
    }
    placeExtras();
}

// The count and the button stand below the original 200 x 70 window, which grows to hold them.
void InfoDlg::placeExtras()
{
    int h = 70;
    // isHidden() tells whether the part itself was hidden; isVisible() would be false for every
    // part while the window is not yet shown, and the space would be missing. With both parts the
    // bar sits at 70, the button at 96, and the height becomes 128.
    if (CountBar && !CountBar->isHidden()) {
        CountBar->setGeometry(20, h, 160, 20);
        h += 26;
    }
    if (CancelButton && !CancelButton->isHidden()) {
        CancelButton->setGeometry(60, h, 80, 26);
        h += 32;
    }
    setFixedSize(200, h);
}

void InfoDlg::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (Movie->isValid())
        Movie->start();
}

void InfoDlg::hideEvent(QHideEvent* event)
{
    Movie->stop();
    QWidget::hideEvent(event);
}
