#include "PixWidget.h"

#include "AnnotationLayerWidget.h"
#include "ColorModes.h"
#include "CustomizeViewer.h"
#include "FilePropertyDlg.h"
#include "Folivant.h"
#include "Language.h"
#include "PicDataItem.h"
#include "PictureCompleteness.h"
#include "PictureReader.h"
#include "ProgramState.h"
#include "Prompts.h"
#include "TextFit.h"
#include "ZelvoDllLoader.h"

#include <QColorSpace>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QSlider>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sys/stat.h>

PixWidget::PixWidget(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setAutoFillBackground(true);
    // The picture covers the editor; the background is filled only while there is none.
    setAttribute(Qt::WA_OpaquePaintEvent);
    layer = new AnnotationLayerWidget(this);
}

PixWidget::~PixWidget()
{
    delete ownedRecord;
    // The name dialog belongs to the main window; without one it is the editor's own.
    if (nameDialog && !nameDialog->parent())
        delete nameDialog.data();
}

// Built when a name is first asked for, not with the window.
FilePropertyDlg* PixWidget::NameDialog()
{
    if (!nameDialog) {
        nameDialog = new FilePropertyDlg(MainWindowPtr);
        nameDialog->hide();
    }
    return nameDialog.data();
}

QWidget* PixWidget::messageParent() const
{
    if (view)
        return view;
    return MainWindowPtr ? MainWindowPtr->CentralView : nullptr;
}

// A picture beyond the image reader's allocation limit is refused with a message before any pixel
// is decoded.
void PixWidget::tellTooLarge()
{
    Prompts::information(messageParent(), LanguageText(QStringLiteral("STRING_TISHI")),
        LanguageFullText(QStringLiteral("STRING_TUPIAN_TAIDA_WUFA_DAKAI")));
}

namespace {

// Which file a path names and which version of it: a file replaced (renamed over) or rewritten
// since has another stamp. Empty for a file that cannot be looked at.
QByteArray fileStamp(const QString& path)
{
    const QByteArray version = Imaging::FileVersion(path);
    return version.isEmpty() ? version : version + ':' + QFile::encodeName(path);
}

// The file a path names now, by what a copy or a replacement changes: device and inode, size,
// modification time. Empty for a file that cannot be looked at.
QByteArray fileIdentity(const QString& path)
{
    struct stat info { };
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0)
        return QByteArray();
    return QByteArray::number(qulonglong(info.st_dev)) + ':'
        + QByteArray::number(qulonglong(info.st_ino)) + ':'
        + QByteArray::number(qlonglong(info.st_size)) + ':'
        + QByteArray::number(qlonglong(info.st_mtim.tv_sec)) + '.'
        + QByteArray::number(qlonglong(info.st_mtim.tv_nsec));
}

bool sameFile(const QString& a, const QString& b)
{
    if (QDir::cleanPath(QFileInfo(a).absoluteFilePath())
        == QDir::cleanPath(QFileInfo(b).absoluteFilePath()))
        return true;
    struct stat first { };
    struct stat second { };
    return ::stat(QFile::encodeName(a).constData(), &first) == 0
        && ::stat(QFile::encodeName(b).constData(), &second) == 0 && first.st_dev == second.st_dev
        && first.st_ino == second.st_ino;
}

} // namespace

bool PixWidget::isOwnFile(const QString& target) const
{
    return !path.isEmpty() && !target.isEmpty() && sameFile(target, path);
}

bool PixWidget::ownFileStillAsRead() const
{
    return !shownIdentity.isEmpty() && fileIdentity(path) == shownIdentity;
}

// A file's size and modification time: the part of its identity that a copy keeps.
static QByteArray copiedPart(const QByteArray& identity)
{
    const QList<QByteArray> parts = identity.split(':');
    return parts.size() == 4 ? parts[2] + ':' + parts[3] : QByteArray();
}

// The shown file was moved to path. A move across folders copies it, keeping its size and time:
// the copy is still the file the picture was read from, and a save into it asks nothing about a
// changed file.
void PixWidget::adoptMovedCopy()
{
    const QByteArray moved = fileIdentity(path);
    if (shownIdentity.isEmpty() || moved.isEmpty() || moved == shownIdentity
        || copiedPart(moved) != copiedPart(shownIdentity))
        return;
    if (checkedIdentity == shownIdentity)
        checkedIdentity = moved;
    if (toldIncomplete == shownIdentity)
        toldIncomplete = moved;
    shownIdentity = moved;
}

// What the shown picture was read from: identity is the file's before the read, so a file that
// changed while it was read never counts as the one read.
void PixWidget::noteFileRead(const QByteArray& identity)
{
    shownIdentity = identity;
    if (identity.isEmpty()) {
        readIncomplete = false;
        return;
    }
    // The reader says it of what it decoded; a picture the device library read is looked at here.
    if (identity != checkedIdentity) {
        checkedIdentity = identity;
        checkedIncomplete = !Imaging::PictureFileIsComplete(path);
    }
    readIncomplete = checkedIncomplete;
}

// Reads the current file upright (a camera's or phone's orientation tag applied); a missing or
// broken file just gives an empty picture. The file as it is on disk is decoded once: until it
// changes, the picture comes from the copy kept in memory.
QImage PixWidget::readPicture()
{
    if (path.isEmpty())
        return QImage();
    const QByteArray stamp = fileStamp(path);
    if (!stamp.isEmpty() && stamp == originalStamp)
        return original;
    // The picture read last, when nothing shows it any more, lends its memory to the next one of
    // its size: memory in use fills without page faults.
    Imaging::ReadOptions options;
    if (original.isDetached())
        options.recycle = std::move(original);
    original = QImage();
    originalStamp.clear();
    const QByteArray identity = fileIdentity(path);
    Imaging::PictureRead read = Imaging::ReadPicture(path, std::move(options));
    if (read.failure == Imaging::ReadFailure::TooLarge) {
        tellTooLarge();
        return QImage();
    }
    checkedIdentity = identity;
    checkedIncomplete = !read.complete;
    if (!read.image.isNull() && stamp == fileStamp(path)) {
        original = read.image;
        originalStamp = stamp;
    }
    return std::move(read.image);
}

// The device library reads the file itself, so the picture is decoded once. Without the library
// or its function the picture stays as read; a library that gives no result leaves it empty.
QImage PixWidget::adaptivePicture()
{
    if (path.isEmpty())
        return QImage();
    if (Imaging::InspectPicture(path).failure == Imaging::ReadFailure::TooLarge) {
        tellTooLarge();
        return QImage();
    }
    QImage result;
    switch (ZelvoDllLoader::AdaptiveThresh(path, &result)) {
    case ZelvoDllLoader::Result::Done:
    case ZelvoDllLoader::Result::Failed:
        return result;
    case ZelvoDllLoader::Result::PathNotEncodable:
        // The mode cannot work on this picture; it must not look on while the plain one shows.
        Prompts::information(messageParent(), LanguageText(QStringLiteral("STRING_TISHI")),
            LanguageText(QStringLiteral("STRING_LUJING_WUFA_ZISHIYING_FAZHI")));
        switchModesOff();
        break;
    case ZelvoDllLoader::Result::NoLibrary:
    case ZelvoDllLoader::Result::NoFunction:
        break;
    }
    return readPicture();
}

void PixWidget::switchModesOff()
{
    thresholdOn = grayOn = reverseOn = adaptiveOn = false;
    if (MainWindowPtr)
        MainWindowPtr->UncheckColorModeActions();
}

void PixWidget::forgetOriginal()
{
    original = QImage();
    originalStamp.clear();
}

void PixWidget::TakeWrittenPicture(
    const QString& file, const QImage& pixels, const QPixmap& shownCopy)
{
    const QByteArray stamp = fileStamp(file);
    if (stamp.isEmpty() || pixels.isNull())
        return;
    original = pixels;
    originalStamp = stamp;
    checkedIdentity = fileIdentity(file);
    checkedIncomplete = false;
    writtenCopy = shownCopy;
    writtenCopyFrom = pixels.cacheKey();
}

QPixmap PixWidget::ScaledForShowing(const QImage& pixels) const
{
    // As the first paint after ReloadPicture computes it: the fitted size through the reset zoom
    // and the view's own transform.
    qreal zoom = CustomizeViewer::ResetScale;
    if (view)
        zoom *= std::hypot(view->transform().m11(), view->transform().m12());
    const QSize fit = ColorModes::FitSize(pixels.size());
    const QSize size
        = QSize(qRound(zoom * fit.width()), qRound(zoom * fit.height())).boundedTo(pixels.size());
    if (size.isEmpty() || size == pixels.size())
        return QPixmap();
    return QPixmap::fromImage(pixels.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

// The picture as read, in memory the colour mode may write: the buffer of the last mode when it
// fits (a 12 MP page is then copied into memory in use, not into fresh memory, which costs more
// than the mode itself), else a new copy. The file as read stays for the next change.
QImage PixWidget::modeCanvas(const QImage& source)
{
    if (workBuffer.isDetached() && workBuffer.size() == source.size()
        && workBuffer.format() == source.format()
        && workBuffer.bytesPerLine() == source.bytesPerLine()) {
        QImage canvas = std::move(workBuffer);
        workBuffer = QImage();
        std::memcpy(canvas.bits(), source.constBits(), size_t(source.sizeInBytes()));
        return canvas;
    }
    workBuffer = QImage();
    QImage canvas = Imaging::NewPictureImage(source.size(), source.format());
    if (canvas.isNull() || canvas.bytesPerLine() != source.bytesPerLine()
        || source.colorCount() > 0)
        return source.copy();
    std::memcpy(canvas.bits(), source.constBits(), size_t(source.sizeInBytes()));
    canvas.setDotsPerMeterX(source.dotsPerMeterX());
    canvas.setDotsPerMeterY(source.dotsPerMeterY());
    canvas.setColorSpace(source.colorSpace());
    return canvas;
}

void PixWidget::ReloadPicture(bool keepView)
{
    shapesBurntIn = false;
    // The buffer shown so far may be written again.
    picture = QPixmap();
    const QByteArray identity = fileIdentity(path);
    QImage image;
    if (adaptiveOn && !reverseOn && !thresholdOn && !grayOn) {
        workBuffer = QImage();
        image = adaptivePicture();
    } else {
        image = readPicture();
        if (image.isNull() || !AnyColorModeOn()) {
            workBuffer = QImage();
        } else {
            image = modeCanvas(image);
            if (reverseOn)
                InvertImage(image);
            else if (thresholdOn)
                ThresholdImage(image, threshold);
            else if (grayOn)
                GrayImage(image);
            workBuffer = image;
        }
    }
    const qint64 shownFrom = image.cacheKey();
    picture = QPixmap::fromImage(std::move(image));
    if (shownFrom == writtenCopyFrom && !writtenCopy.isNull()) {
        scaledPicture = writtenCopy;
        scaledFrom = picture.cacheKey();
    }
    writtenCopy = QPixmap();
    writtenCopyFrom = 0;
    if (picture.width() == 0) {
        // Nothing to fit; the old picture must not linger on screen either.
        shownIdentity.clear();
        readIncomplete = false;
        unreadable = !path.isEmpty();
        // A turn of the view made before the reload is not left on the note either.
        if (!keepView && view)
            view->ResetView();
        update();
        return;
    }
    unreadable = false;
    noteFileRead(identity);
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
        if (view)
            view->ShowPictureTop();
    } else {
        setGeometry(x(), y(), width(), fit.height());
    }
    update();
    if (readIncomplete && toldIncomplete != shownIdentity) {
        toldIncomplete = shownIdentity;
        Prompts::warning(messageParent(), LanguageText(QStringLiteral("STRING_TISHI")),
            LanguageText(QStringLiteral("STRING_TUPIAN_DUQU_BUWANZHENG")));
    }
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
    // From its left end in either reading direction: its right part lies past the frame.
    thresholdLabel->setAlignment(Qt::AlignAbsolute | Qt::AlignLeft | Qt::AlignVCenter);
    // The label reaches past the frame's right edge; "255" keeps to the part inside the frame line.
    KeepTextWhole(thresholdLabel, group->width() - 2 - thresholdLabel->x());
    connect(thresholdSlider, &QSlider::valueChanged, this, &PixWidget::setChangeThresh);
    KeepTitleWhole(&dialog);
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
    toldIncomplete.clear(); // shown anew: an incomplete file says so again
    ReloadPicture(false);
}

void* PixWidget::GetCurItemData() { return ownedRecord; }

void PixWidget::addRemarkAreaSlot(float factor)
{
    RemarkAreaFactor = factor;
    ReloadPicture(true);
}

void PixWidget::LoadFromFile(const QString& file)
{
    picture = QPixmap::fromImage(Imaging::ReadPicture(file).image);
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
    if (picture.isNull()) {
        painter.fillRect(rect(), palette().brush(backgroundRole()));
        if (unreadable) {
            // At the size of the window's own texts, whatever the view's zoom.
            const qreal zoom
                = std::hypot(painter.deviceTransform().m11(), painter.deviceTransform().m12());
            QFont note = font();
            note.setPointSizeF(note.pointSizeF() * 1.2 / std::max(zoom, 0.1));
            painter.setFont(note);
            painter.setPen(palette().color(QPalette::WindowText));
            painter.drawText(rect().adjusted(width() / 10, 0, -width() / 10, 0),
                Qt::AlignCenter | Qt::TextWordWrap,
                LanguageText(QStringLiteral("STRING_TUPIAN_WUFA_DUQU")) + QLatin1Char('\n')
                    + QFileInfo(path).fileName());
        }
        return;
    }
    // The size the editor takes on screen, through the view's zoom and turn.
    const QTransform t = painter.deviceTransform();
    const QSize onScreen(qRound(std::hypot(t.m11(), t.m12()) * width()),
        qRound(std::hypot(t.m21(), t.m22()) * height()));
    const QPixmap& shown = pictureForPaint(onScreen);
    // Shown unturned at its own size (the scaled copy always is), it is copied pixel for pixel: the
    // painter's whole mapping to the device becomes a shift by whole pixels.
    if (shown.size() == onScreen && t.type() <= QTransform::TxScale
        && painter.device()->devicePixelRatio() == 1) {
        const QPointF at = t.map(QPointF(0, 0));
        const QTransform beyondWorld = painter.worldTransform().inverted() * t;
        painter.setWorldTransform(
            QTransform::fromTranslate(qRound(at.x()), qRound(at.y())) * beyondWorld.inverted());
        painter.drawPixmap(QPoint(0, 0), shown);
        return;
    }
    if (&shown != &picture)
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRect(0, 0, width(), height()), shown);
}

// A picture shown smaller than its size is drawn from a smoothly scaled copy, so the text of a
// page stays readable; the copy is made once per zoom. Shown at its size or larger, the picture
// is drawn as it is.
const QPixmap& PixWidget::pictureForPaint(const QSize& devicePixels)
{
    const QSize size = devicePixels.boundedTo(picture.size());
    if (picture.isNull() || size.isEmpty() || size == picture.size()) {
        scaledPicture = QPixmap();
        scaledFrom = 0;
        return picture;
    }
    if (scaledFrom != picture.cacheKey() || scaledPicture.size() != size) {
        scaledPicture = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaledFrom = picture.cacheKey();
    }
    return scaledPicture;
}

void PixWidget::resizeEvent(QResizeEvent* event)
{
    layer->setGeometry(rect());
    QWidget::resizeEvent(event);
}
