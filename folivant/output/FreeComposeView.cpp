/*
 * Puts the free canvas in a scroll area with a row of buttons and a name label below it. The
 * buttons are connected straight to the canvas's slots and its signal comes back to the label, so
 * the window keeps no picture state itself; resizeEvent places all children by hand.
 */
#include "FreeComposeView.h"

#include "ComposeSaving.h"
#include "FreeComposeWidget.h"
#include "TextFit.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

FreeComposeView::FreeComposeView(QWidget* parent)
    : QWidget(parent)
{
    setWindowFlags(Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    setFixedSize(800, 600);
    setWindowTitle(tr("组合图片"));

    // Created without a parent: setWidget below makes the scroll area its owner.
    Canvas = new FreeComposeWidget;
    CanvasArea = new QScrollArea(this);
    CanvasArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    CanvasArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    CanvasArea->setWidget(Canvas);
    ComposeButton = new QPushButton(tr("组合"), this);
    ClearButton = new QPushButton(tr("清空"), this);
    DeleteItemButton = new QPushButton(tr("删除图片"), this);
    DeleteBlankButton = new QPushButton(tr("删除空白"), this);
    for (QPushButton* button : { ComposeButton, ClearButton, DeleteItemButton, DeleteBlankButton })
        KeepTextWhole(button);
    NameLabel = new QLabel(this);

    connect(ComposeButton, &QPushButton::clicked, Canvas, &FreeComposeWidget::composeSlot);
    connect(DeleteItemButton, &QPushButton::clicked, Canvas, &FreeComposeWidget::deleteItemSlot);
    connect(DeleteBlankButton, &QPushButton::clicked, Canvas, &FreeComposeWidget::deleteEmptySlot);
    connect(ClearButton, &QPushButton::clicked, Canvas, &FreeComposeWidget::clearItemsSlot);
    connect(
        Canvas, &FreeComposeWidget::curItemChangedSignal, this, &FreeComposeView::curItemChanged);
}

void FreeComposeView::ClearItems() { Canvas->clearItemsSlot(); }

void FreeComposeView::curItemChanged(const QString& name) { NameLabel->setText(name); }

void FreeComposeView::resizeEvent(QResizeEvent* e)
{
    const int w = width();
    const int h = height();
    const QSize page = ComposeSaving::PageSize();
    CanvasArea->setGeometry(0, 0, w, int(0.9 * h));
    // The 20 pixels leave room for the vertical scroll bar, since the horizontal one is off. The
    // height gives one page in proportion: at width 800 and a 1000x1400 page, 780 * 1400 / 1000 =
    // 1092. A page width of zero gives height 0 instead of a division by zero.
    Canvas->setGeometry(
        0, 0, w - 20, page.width() > 0 ? (w - 20) * page.height() / page.width() : 0);
    // The buttons start at 5, 25, 45 and 65 percent of the width and take 15 each, leaving gaps of
    // 5; the label fills the rest from 85.
    ComposeButton->setGeometry(int(0.05 * w), int(0.93 * h), int(0.15 * w), int(0.05 * h));
    DeleteItemButton->setGeometry(int(0.25 * w), int(0.93 * h), int(0.15 * w), int(0.05 * h));
    DeleteBlankButton->setGeometry(int(0.45 * w), int(0.93 * h), int(0.15 * w), int(0.05 * h));
    ClearButton->setGeometry(int(0.65 * w), int(0.93 * h), int(0.15 * w), int(0.05 * h));
    NameLabel->setGeometry(int(0.85 * w), int(0.92 * h), int(0.15 * w), int(0.06 * h));
    QWidget::resizeEvent(e);
}
