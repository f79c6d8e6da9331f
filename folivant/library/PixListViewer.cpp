#include "PixListViewer.h"

#include "CVxListView.h"
#include "PixListToolWidget.h"
#include "ProgramState.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>

namespace {

int Truncated(double v) { return int(v); }

} // namespace

PixListViewer::PixListViewer(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    FirstList = new CVxListView(this);
    FirstList->SetPrimaryList(true);
    FilterPanel = new PixListToolWidget(this);
    FilterPanel->hide();
    FirstList->SetPropertyFilterEnabled(true);
    SecondList = new CVxListView(this);
    SecondList->SetPrimaryList(false);
    SecondList->SetPropertyFilterEnabled(false);
    SecondList->hide();
    CaptionLabel = new QLabel(tr("裁剪后文件"), this);
    QPalette captionPalette = CaptionLabel->palette();
    captionPalette.setColor(QPalette::WindowText, QColor(50, 50, 255));
    CaptionLabel->setPalette(captionPalette);
    CaptionLabel->hide();
    SecondListShown = true;
    FilterPanelShown = false;
    connect(
        FirstList, &CVxListView::signalHitItemIndex, SecondList, &CVxListView::ClearSelectItems);
    connect(
        SecondList, &CVxListView::signalHitItemIndex, FirstList, &CVxListView::ClearSelectItems);
}

void PixListViewer::SetSecondListVisible(bool visible)
{
    SecondListShown = visible;
    LayOutChildren();
}

void PixListViewer::SetFilterPanelVisible(bool visible)
{
    FilterPanelShown = visible;
    PropertyFilterOn = visible && FilterPanel->PropertyGroup->isChecked();
}

void PixListViewer::SetCaptionText(const QString& text) { CaptionLabel->setText(text); }

void PixListViewer::SetFilterEnabled(bool on) { FilterPanel->SetGroupEnabled(on); }

void PixListViewer::LayOutChildren()
{
    const int w = width();
    const int h = height();
    const QRect filterRect(0, 0, w, Truncated(0.15 * h));
    const QRect captionRect(0, Truncated(0.61 * h), w, 20);
    const QRect secondRect(0, Truncated(0.61 * h + 20), w, Truncated(0.39 * h - 23));
    if (SecondListShown && FilterPanelShown) {
        FilterPanel->setGeometry(filterRect);
        FirstList->setGeometry(0, Truncated(0.15 * h), w, Truncated(0.45 * h));
        CaptionLabel->setGeometry(captionRect);
        SecondList->setGeometry(secondRect);
        SecondList->show();
        CaptionLabel->show();
        FilterPanel->show();
    } else if (SecondListShown) {
        FirstList->setGeometry(0, 10, w, Truncated(0.6 * h));
        CaptionLabel->setGeometry(captionRect);
        SecondList->setGeometry(secondRect);
        FilterPanel->hide();
        SecondList->show();
        CaptionLabel->show();
    } else if (FilterPanelShown) {
        FilterPanel->setGeometry(filterRect);
        FirstList->setGeometry(0, Truncated(0.15 * h), w, Truncated(0.85 * h));
        SecondList->hide();
        CaptionLabel->hide();
        FilterPanel->show();
    } else {
        FirstList->setGeometry(0, 10, w, h - 20);
        FilterPanel->hide();
        SecondList->hide();
        CaptionLabel->hide();
    }
}

void PixListViewer::resizeEvent(QResizeEvent* e)
{
    FilterPanel->setGeometry(0, 0, width(), Truncated(0.15 * height()));
    LayOutChildren();
    QWidget::resizeEvent(e);
}

void PixListViewer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(QColor(0, 0, 255), 3));
    const int y = Truncated(0.15 * height() - 3);
    painter.drawLine(0, y, width(), y);
}
