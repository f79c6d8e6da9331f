#include "PixListViewer.h"

#include "CVxListView.h"
#include "PixListToolWidget.h"
#include "ProgramState.h"
#include "TextFit.h"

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
    KeepTextWhole(CaptionLabel);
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

int PixListViewer::FilterPanelHeight()
{
    // The panel's share of the height, or more where its rows need more: a short dock would
    // squeeze them into each other.
    const int share = Truncated(0.15 * height());
    return FilterPanelShown ? qMax(share, FilterPanel->NeededHeight(width())) : share;
}

void PixListViewer::LayOutChildren()
{
    const int w = width();
    const int h = height();
    const int filterHeight = FilterPanelHeight();
    // What the panel takes beyond its share comes off the first list, which ends where it did.
    const int grown = filterHeight - Truncated(0.15 * h);
    const QRect filterRect(0, 0, w, filterHeight);
    const QRect captionRect(0, Truncated(0.61 * h), w, 20);
    const QRect secondRect(0, Truncated(0.61 * h + 20), w, Truncated(0.39 * h - 23));
    if (SecondListShown && FilterPanelShown) {
        FilterPanel->setGeometry(filterRect);
        FirstList->setGeometry(0, filterHeight, w, qMax(0, Truncated(0.45 * h) - grown));
        CaptionLabel->setGeometry(captionRect);
        SecondList->setGeometry(secondRect);
        SecondList->show();
        CaptionLabel->show();
        FilterPanel->show();
    } else if (SecondListShown) {
        // Ends where it does beside the filter panel: from 10 down, a list of 0.6 h would cover
        // the caption's top on any dock lower than 1000 pixels.
        FirstList->setGeometry(0, 10, w, Truncated(0.6 * h) - 10);
        CaptionLabel->setGeometry(captionRect);
        SecondList->setGeometry(secondRect);
        FilterPanel->hide();
        SecondList->show();
        CaptionLabel->show();
    } else if (FilterPanelShown) {
        FilterPanel->setGeometry(filterRect);
        FirstList->setGeometry(0, filterHeight, w, qMax(0, Truncated(0.85 * h) - grown));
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
    // Under the panel's lower edge, where it grew past its share too.
    const int y
        = FilterPanel->isVisible() ? FilterPanel->height() - 3 : Truncated(0.15 * height() - 3);
    painter.drawLine(0, y, width(), y);
}
