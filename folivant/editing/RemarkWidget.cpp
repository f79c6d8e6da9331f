#include "RemarkWidget.h"

#include "CVxSlider.h"
#include "CustomizeViewer.h"
#include "Folivant.h"
#include "Language.h"
#include "PictureReader.h"
#include "PixWidget.h"
#include "PreVideoDlg.h"
#include "ProcessLauncher.h"
#include "ProgramState.h"
#include "Prompts.h"
#include "TextFit.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

namespace {

QString text(const char* key) { return LanguageText(QString::fromLatin1(key)); }

// Whether the central view shows a picture an answer can go on.
bool pictureShown()
{
    if (!MainWindowPtr || !MainWindowPtr->CentralView)
        return true; // no view to ask: the owner decides where the picture goes
    return !MainWindowPtr->CentralView->Editor()->Picture().isNull();
}

} // namespace

RemarkWidget::RemarkWidget(QWidget* parent)
    : QWidget(parent, Qt::WindowFlags())
{
    setWindowTitle(tr("插入批注与答案"));
    setWindowFlags(
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(430, 50);

    InsertButton = new QPushButton(tr("插入答案图片"), this);
    ShootButton = new QPushButton(tr("拍摄答案图片"), this);
    FolderButton = new QPushButton(tr("打开目录"), this);
    HeightLabel = new QLabel(tr("高度"), this);
    HeightSlider = new CVxSlider(this, 2);

    connect(InsertButton, &QPushButton::clicked, this, &RemarkWidget::insertImgSlot);
    connect(ShootButton, &QPushButton::clicked, this, &RemarkWidget::snapSlot);
    connect(FolderButton, &QPushButton::clicked, this, &RemarkWidget::openFolder);
    connect(HeightSlider, &CVxSlider::valueChanged2, this, &RemarkWidget::AddRemarkAreaSignal);

    HeightSlider->SetRange(1.2f, 4.0f);
    HeightSlider->setValue(2.0f);
}

QString RemarkWidget::RemarkFolder() { return PreVideoDlg::AnnotationFolder(); }

void RemarkWidget::resizeEvent(QResizeEvent*)
{
    // One row; each control starts 10 pixels after the last column of the one before it, and
    // the slider on the label's last column.
    InsertButton->setGeometry(10, 10, 80, 35);
    ShootButton->setGeometry(99, 10, 80, 35);
    FolderButton->setGeometry(188, 10, 80, 35);
    HeightLabel->setGeometry(277, 10, 25, 35);
    HeightSlider->setGeometry(301, 10, 120, 35);
    for (QWidget* text : { static_cast<QWidget*>(InsertButton), static_cast<QWidget*>(ShootButton),
             static_cast<QWidget*>(FolderButton) })
        KeepTextWhole(text);
    KeepTextWhole(HeightLabel, HeightSlider->x() - HeightLabel->x());
}

bool RemarkWidget::MakeRemarkFolder(QWidget* parent)
{
    if (QDir().mkpath(RemarkFolder()))
        return true;
    tellFolderUnavailable(parent);
    return false;
}

void RemarkWidget::tellFolderUnavailable(QWidget* parent)
{
    Prompts::information(parent, text("STRING_TISHI"),
        text("STRING_PIZHU_WENJIANJIA_WUFA_DAKAI") + QLatin1Char('\n') + RemarkFolder());
}

void RemarkWidget::insertImgSlot()
{
    // An answer on no picture would be an invisible edit that the next picture asks to save.
    if (!pictureShown()) {
        Prompts::information(this, text("STRING_TISHI"), text("STRING_QING_XIAN_DAKAI_TUPIAN"));
        return;
    }
    // Without the folder the dialog starts elsewhere; the user can still pick a picture.
    QDir().mkpath(RemarkFolder());
    const QString file = Prompts::getOpenFileName(
        this, tr("打开文件"), RemarkFolder(), tr("Images (*.png *.bmp *.jpg *.tiff )"));
    if (file.isEmpty())
        return;
    QImage picture = Imaging::ReadPicture(file).image;
    if (picture.isNull()) {
        Prompts::information(this, text("STRING_TISHI"),
            text("STRING_DAAN_TUPIAN_WUFA_DUQU") + QLatin1Char('\n') + file);
        return;
    }
    emit AddRemarkImageSignal(QPixmap::fromImage(std::move(picture)));
}

// The capture program saves the answer into the remark folder; the next folder the tree
// announces becomes the capture folder again.
void RemarkWidget::snapSlot()
{
    if (!makeRemarkFolder())
        return;
    if (!MainWindowPtr)
        return;
    if (MainWindowPtr->PreviewDialog)
        MainWindowPtr->PreviewDialog->setCurFolderSlot(RemarkFolder());
    MainWindowPtr->openPreview();
}

void RemarkWidget::openFolder()
{
    if (!makeRemarkFolder())
        return;
    ShellOpen::Open(RemarkFolder(), this, [this] { tellFolderUnavailable(this); });
}
