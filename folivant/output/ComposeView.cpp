/*
 * Builds the compose window and passes its buttons on to the compose list, which does the real
 * work. Saving goes from saveComposeSlot to the list's own check and then its saveSlot, while
 * deleting and clearing are connected straight to the list. Sizes are set by hand in resizeEvent
 * as fractions of the window.
 */
#include "ComposeView.h"

#include "ComposePreImgW.h"
#include "ComposeWidget.h"
#include "TextFit.h"

#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>

ComposeView::ComposeView(QWidget* parent)
    : QWidget(parent)
{
    setWindowFlags(Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    setWindowTitle(tr("组合图片"));
    setFixedSize(500, 620);

    ListArea = new QScrollArea(this);
    ListArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    PreviewArea = new QScrollArea(this);
    List = new ComposeWidget(this);
    ListArea->setWidget(List);
    PreviewButton = new QPushButton(tr("组合"), this);
    ClearButton = new QPushButton(tr("清空"), this);
    SaveButton = new QPushButton(tr("组合"), this);
    DeleteButton = new QPushButton(tr("删除"), this);
    for (QPushButton* button : { PreviewButton, ClearButton, SaveButton, DeleteButton })
        KeepTextWhole(button);
    Tabs = new QTabWidget(this);
    // Made without a parent; setWidget on the next line gives it to the scroll area, which then
    // owns it.
    PreviewPane = new ComposePreImgW;
    PreviewArea->setWidget(PreviewPane);

    Tabs->addTab(ListArea, tr("组合元素"));
    PreviewArea->hide();
    PreviewButton->hide();

    connect(PreviewButton, &QPushButton::clicked, this, &ComposeView::composeSlot);
    connect(SaveButton, &QPushButton::clicked, this, &ComposeView::saveComposeSlot);
    connect(DeleteButton, &QPushButton::clicked, List, &ComposeWidget::deleteItemSlot);
    connect(ClearButton, &QPushButton::clicked, List, &ComposeWidget::clearItemsSlot);
    // Connected after addTab, so the change signal from adding the first tab does not reach
    // tabChanged, which would disable SaveButton at index 0.
    connect(Tabs, &QTabWidget::currentChanged, this, &ComposeView::tabChanged);
    connect(PreviewPane, &ComposePreImgW::curFileChangedSignal, this,
        &ComposeView::curFileChangedSignal);
}

// This folder reaches the preview pane only; the list saves into CurFolderPath.
void ComposeView::SetSaveFolder(const QString& folder) { PreviewPane->SetSaveFolder(folder); }

void ComposeView::ClearItems() { List->clearItemsSlot(); }

void ComposeView::composeSlot()
{
    if (!List->Compose())
        return;
    Tabs->setCurrentIndex(1);
    PreviewPane->SetPreview(List->GetComposite());
}

void ComposeView::saveComposeSlot()
{
    // With an empty list the message appears once, as saveSlot, which checks again, is then not
    // reached.
    if (List->Compose())
        List->saveSlot();
}

void ComposeView::tabChanged(int index)
{
    const bool listShown = index == 0;
    PreviewButton->setEnabled(listShown);
    SaveButton->setEnabled(!listShown);
    DeleteButton->setEnabled(listShown);
    ClearButton->setEnabled(listShown);
}

void ComposeView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(80, 80, 80));
}

void ComposeView::resizeEvent(QResizeEvent* e)
{
    const int w = width();
    const int h = height();
    Tabs->setGeometry(0, 0, w, int(0.9 * h));
    ListArea->setGeometry(0, 0, w, h);
    PreviewArea->setGeometry(0, 0, w, int(0.9 * h));
    // Once the list has fixed its own height, setGeometry can change its width but not that
    // height.
    List->setGeometry(0, 0, w, h);
    PreviewPane->setGeometry(0, 0, w, int(0.9 * h));
    // At the fixed size of 500 by 620 the three buttons are 75 by 31, at y 576 and x 70, 215 and
    // 355, below the tabs, which end at 558.
    SaveButton->setGeometry(int(0.14 * w), int(0.93 * h), int(0.15 * w), int(0.05 * h));
    DeleteButton->setGeometry(int(0.43 * w), int(0.93 * h), int(0.15 * w), int(0.05 * h));
    ClearButton->setGeometry(int(0.71 * w), int(0.93 * h), int(0.15 * w), int(0.05 * h));
    QWidget::resizeEvent(e);
}
