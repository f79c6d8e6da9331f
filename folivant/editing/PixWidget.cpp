#include "PixWidget.h"

#include "AnnotationLayerWidget.h"
#include "ColorModes.h"
#include "CustomizeViewer.h"
#include "FilePropertyDlg.h"
#include "Folivant.h"
#include "Language.h"
#include "PicDataItem.h"
#include "ProgramState.h"
#include "Prompts.h"
#include "ZelvoDllLoader.h"

#include <QDialog>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QSlider>

PixWidget::PixWidget(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setAutoFillBackground(true);
    layer = new AnnotationLayerWidget(this);
    nameDialog = new FilePropertyDlg(MainWindowPtr);
    nameDialog->hide();
}

PixWidget::~PixWidget()
{
    delete ownedRecord;
    // The name dialog belongs to the main window; without one it is the editor's own.
    if (nameDialog && !nameDialog->parent())
        delete nameDialog.data();
}

FilePropertyDlg* PixWidget::NameDialog() const
{
    return nameDialog.data();
}

QWidget* PixWidget::messageParent() const
{
    if (view)
        return view;
    return MainWindowPtr ? MainWindowPtr->CentralView : nullptr;
}

// Reads the current file. A picture beyond the image reader's allocation limit is refused with a
// message before any pixel is decoded; a missing or broken file just gives an empty picture.
QImage PixWidget::readPicture()
{
    if (path.isEmpty())
        return QImage();
    QImageReader reader(path);
    const QSize size = reader.size();
    const qint64 limitBytes = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    if (size.isValid() && limitBytes > 0 && qint64(size.width()) * size.height() * 4 > limitBytes) {
        Prompts::information(messageParent(), LanguageText(QStringLiteral("STRING_TISHI")),
            LanguageFullText(QStringLiteral("STRING_TUPIAN_TAIDA_WUFA_DAKAI")));
        return QImage();
    }
    return reader.read();
}

void PixWidget::ReloadPicture(bool keepView)
{
    shapesBurntIn = false;
    QImage image = readPicture();
    if (!image.isNull()) {
        if (reverseOn)
            InvertImage(image);
        else if (thresholdOn)
            ThresholdImage(image, threshold);
        else if (grayOn)
            GrayImage(image);
        else if (adaptiveOn)
            AdaptiveThresholdImage(image, path);
    }
    picture = QPixmap::fromImage(std::move(image));
    if (picture.width() == 0) {
        // Nothing to fit; the old picture must not linger on screen either.
        update();
        return;
    }
    const QSize fit = ColorModes::FitSize(picture.size());
    QPointF p;
    if (view) {
        const QPoint c = view->rect().center();
        p = view->mapToScene(QPoint(c.x() - fit.width() / 2, c.y() - fit.height() / 2));
    }
    if (!keepView) {
        if (view)
            view->ResetView();
        setGeometry(int(p.x()), int(p.y()), fit.width(), fit.height());
    } else {
        setGeometry(x(), y(), width(), fit.height());
    }
    update();
}

void PixWidget::InvertImage(QImage& image) { ColorModes::Invert(image); }
void PixWidget::GrayImage(QImage& image) { ColorModes::Gray(image); }

void PixWidget::ThresholdImage(QImage& image, qint16 level)
{
    ColorModes::Threshold(image, quint8(level & 0xFF));
}

// The device library makes the black-and-white picture from the file itself. Without the library
// or its function the picture stays as read; a library that gives no result leaves it empty.
void PixWidget::AdaptiveThresholdImage(QImage& image, const QString& file)
{
    ZelvoDllLoader::AdaptiveThresh(file, &image);
}

void PixWidget::DoThreshold(bool on)
{
    thresholdOn = on;
    grayOn = reverseOn = adaptiveOn = false;
    ReloadPicture(false);
    if (on)
        ShowThresholdDialog();
}

void PixWidget::DoGray(bool on)
{
    grayOn = on;
    thresholdOn = reverseOn = adaptiveOn = false;
    ReloadPicture(false);
}

void PixWidget::DoReverse(bool on)
{
    reverseOn = on;
    thresholdOn = grayOn = adaptiveOn = false;
    ReloadPicture(false);
}

void PixWidget::DoAdapThreshold(bool on)
{
    adaptiveOn = on;
    thresholdOn = grayOn = reverseOn = false;
    ReloadPicture(false);
}

void PixWidget::ShowThresholdDialog()
{
    QDialog dialog;
    dialog.setWindowFlags(dialog.windowFlags()
        & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
            | Qt::WindowContextHelpButtonHint));
    dialog.setWindowTitle(LanguageText(QStringLiteral("STRING_FAZHI_SHEZHI")));
    dialog.setFixedSize(260, 80);
    dialog.move(300, 500);
    auto* group = new QGroupBox(LanguageText(QStringLiteral("STRING_FAZHI")), &dialog);
    group->setGeometry(5, 5, 250, 70);
    thresholdSlider = new QSlider(Qt::Horizontal, group);
    thresholdSlider->setGeometry(5, 20, 220, 30);
    thresholdSlider->setRange(1, 255);
    thresholdSlider->setValue(threshold);
    thresholdLabel = new QLabel(QString::number(threshold), group);
    thresholdLabel->setGeometry(230, 20, 25, 25);
    connect(thresholdSlider, &QSlider::valueChanged, this, &PixWidget::setChangeThresh);
    Prompts::exec(&dialog);
    // The controls go with the dialog.
    thresholdSlider = nullptr;
    thresholdLabel = nullptr;
}

void PixWidget::setChangeThresh(int value)
{
    threshold = qint16(value);
    if (thresholdLabel)
        thresholdLabel->setText(QString::number(threshold));
    ReloadPicture(false);
}

void PixWidget::SetCurItemData(void* data)
{
    if (!data) {
        delete ownedRecord;
        ownedRecord = nullptr;
        return;
    }
    auto* record = static_cast<PicDataItem*>(data);
    if (layer->HasShapes()) {
        const auto answer = Prompts::question(messageParent(),
            LanguageText(QStringLiteral("STRING_SHIFOU_BAOCUN")),
            LanguageText(QStringLiteral("STRING_SHIFOU_BAOCUN_DANGQIAN_YIBIANJI_TUPIAN")),
            QMessageBox::Yes | QMessageBox::No);
        // A save that did not happen keeps the shapes; a successful one has cleared them.
        if (answer == QMessageBox::Yes)
            SaveCurrent();
        else
            layer->ClearShapes();
    }
    currentRecord = record;
    // The side file's folder: its path without "/" + picture name without the format + "zelvodata".
    QString stem = record->PictureName;
    stem.remove(record->ImageFormat.toLower(), Qt::CaseSensitive);
    QString folder = record->SideFilePath;
    folder.remove(QLatin1Char('/') + stem + QStringLiteral("zelvodata"), Qt::CaseSensitive);
    CurItemFolderPath = folder;
    ReloadPicture(false);
}

void PixWidget::SetCurItemData2(const QString& file)
{
    if (file.isEmpty())
        return;
    path = file;
    ReloadPicture(false);
}

void* PixWidget::GetCurItemData()
{
    return ownedRecord;
}

// Recognising a region is not part of this editor yet; cutting one is in PixWidgetCut.cpp.
void PixWidget::slotRectOCR() { }

void PixWidget::addRemarkAreaSlot(float factor)
{
    RemarkAreaFactor = factor;
    ReloadPicture(true);
}

void PixWidget::LoadFromFile(const QString& file)
{
    picture = QPixmap(file);
}

// Editing input reaches the annotation layer through the central view; the editor swallows its own.
void PixWidget::mousePressEvent(QMouseEvent*) { }
void PixWidget::mouseReleaseEvent(QMouseEvent*) { }
void PixWidget::mouseDoubleClickEvent(QMouseEvent*) { }
void PixWidget::mouseMoveEvent(QMouseEvent*) { }
void PixWidget::wheelEvent(QWheelEvent*) { }

void PixWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(QRect(0, 0, width(), height()), picture);
}

void PixWidget::resizeEvent(QResizeEvent* event)
{
    layer->setGeometry(rect());
    QWidget::resizeEvent(event);
}
