// Snapshots of the live view: the requested frame, cropped, straightened and cut free of black
// edges as the dialog asks, written whole or not at all and added to the first list.
#include "VideoWidget.h"

#include "AskInfoDlg.h"
#include "CVxListView.h"
#include "CustomEvents.h"
#include "CustomizeViewer.h"
#include "Folivant.h"
#include "Geometry.h"
#include "JpegBands.h"
#include "Language.h"
#include "LiveFrame.h"
#include "PicDataItem.h"
#include "PictureFileWriter.h"
#include "PixListViewer.h"
#include "PixWidget.h"
#include "PreVideoDlg.h"
#include "ProgramState.h"
#include "Prompts.h"
#include "WriteFailureText.h"
#include "ZelvoDllLoader.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QTransform>

#include <functional>
#include <utility>

namespace {

CVxListView* firstList()
{
    if (!MainWindowPtr || !MainWindowPtr->FileListPanel)
        return nullptr;
    return MainWindowPtr->FileListPanel->FirstList;
}

// The copy of a picture that the device library reads, in a private folder of its own that goes
// with the object.
class LibraryCopy {
public:
    explicit LibraryCopy(const QImage& picture)
    {
        if (!dir.isValid())
            return;
        const QString name = dir.filePath(QStringLiteral("snapshot.jpg"));
        QImageWriter writer(name, "jpg");
        writer.setQuality(95);
        if (writer.write(picture))
            path = name;
    }
    QString path;

private:
    QTemporaryDir dir;
};

// A snapshot's file. A frame as JPEG is encoded in bands on the cores there are: the same picture
// in a fraction of the time. Anything else is written as every picture is. encoded() runs once
// the encoding no longer needs the cores, before the file goes to the disk.
WriteResult writeSnapshotFile(const QImage& picture, const QString& path,
    const QByteArray& format, int quality, const std::function<void()>& encoded)
{
    const QByteArray name
        = (format.isEmpty() ? QFileInfo(path).suffix().toLatin1() : format).toLower();
    if (name == "jpg" || name == "jpeg") {
        const QByteArray bytes
            = Imaging::EncodeJpegInBands(picture, quality, QThread::idealThreadCount());
        if (!bytes.isEmpty()) {
            encoded();
            return WriteFileAtomically(path, bytes);
        }
    }
    encoded();
    return WritePictureFileAs(picture, path, format, quality);
}

} // namespace

void VideoWidget::RequestSnapshot(const QString& path)
{
    if (path.isEmpty())
        return;
    SnapshotPath = path;
    if (!IsRunning()) {
        // No frame will come: the request ends here.
        if (Dialog)
            Dialog->EnableCaptureButton();
        return;
    }
    SnapshotRequested = true;
}

void VideoWidget::endSnapshotRequest()
{
    if (SnapshotRequested.exchange(false) && Dialog)
        Dialog->EnableCaptureButton();
}

bool VideoWidget::saveSnapshot(SnapshotFrameEvent* e)
{
    if (savingSnapshot) {
        // Its overwrite question is open or its file is being written: this frame waits until
        // that one has ended.
        QPointer<VideoWidget> self(this);
        const QImage picture = e->Picture;
        QTimer::singleShot(50, this, [self, picture] {
            if (self)
                QCoreApplication::postEvent(self, new SnapshotFrameEvent(picture));
        });
        return false;
    }
    savingSnapshot = true;
    const QString path = SnapshotPath;
    LatestFrame = e->Picture;
    LiveCropRect = NormalizeRect(LiveCropRect);
    QImage picture = LatestFrame;
    if (LiveCropRect.width() > 10 && LiveCropRect.height() > 10) {
        const QRect part = ViewRectToFrame(LiveCropRect, size(), picture.size());
        // A rectangle drawn beside the picture keeps all of it.
        if (!part.isEmpty())
            picture = picture.copy(part);
    }
    if (writeSnapshot(picture, path))
        return true;
    savingSnapshot = false;
    if (Dialog)
        Dialog->EnableCaptureButton();
    return false;
}

bool VideoWidget::writeSnapshot(QImage picture, const QString& path)
{
    const QFileInfo existing(path);
    const bool replacing = existing.exists() || existing.isSymLink();
    if (replacing) {
        AskInfoDlg ask(tr("是否要覆盖同名文件？"));
        if (Prompts::exec(&ask) != 1)
            return false;
    }
    if (Dialog && Dialog->DeskewBox && Dialog->DeskewBox->isChecked()) {
        const float angle = GetSkewAngle(picture);
        if (angle != 0.0f)
            picture = picture.transformed(QTransform().rotate(angle), Qt::SmoothTransformation)
                          .convertToFormat(QImage::Format_RGB32);
    }
    if (Dialog && Dialog->BlackEdgeBox && Dialog->BlackEdgeBox->isChecked())
        RemoveBlackEdges(picture);

    // The file is encoded and written beside the GUI thread. While it goes to the disk, the GUI
    // thread scales the copy the central view paints: the picture shows as soon as its file is
    // there.
    const QByteArray format = CaptureFileFormat.toLocal8Bit();
    const int quality = CaptureJpegQuality;
    snapshotWrite.reset(QThread::create([this, picture, path, format, quality, replacing] {
        // An exception must not leave this thread: it would end the program and its edits.
        WriteResult written;
        try {
            written = writeSnapshotFile(picture, path, format, quality, [&] {
                QMetaObject::invokeMethod(
                    this, [this, picture] { scaleSnapshotForShowing(picture); },
                    Qt::QueuedConnection);
            });
        } catch (const std::exception& e) {
            written = WriteResult::failed(WriteFailure::Failed, QString::fromLocal8Bit(e.what()));
        }
        // Said on standard error if the window is gone before the result reaches it.
        if (!written)
            unreportedWriteFailure = path + QStringLiteral(": ") + written.detail;
        QMetaObject::invokeMethod(
            this, [=] { finishSnapshot(path, picture, replacing, written); }, Qt::QueuedConnection);
    }));
    writingSnapshot = true;
    snapshotWrite->start();
    return true;
}

void VideoWidget::scaleSnapshotForShowing(const QImage& picture)
{
    if (MainWindowPtr && MainWindowPtr->CentralView)
        snapshotShownCopy = MainWindowPtr->CentralView->Editor()->ScaledForShowing(picture);
}

void VideoWidget::finishSnapshot(
    const QString& path, const QImage& picture, bool replaced, const WriteResult& written)
{
    snapshotWrite->wait();
    snapshotWrite.reset();
    writingSnapshot = false;
    unreportedWriteFailure.clear(); // told below
    const QPixmap shownCopy = std::exchange(snapshotShownCopy, QPixmap());
    if (!written) {
        // The old picture, if any, is still there as it was.
        if (written.failure == WriteFailure::DiskFull)
            Prompts::information(nullptr, tr("错误"), tr("磁盘空间不够，请整理磁盘！"));
        else
            Prompts::information(nullptr, tr("错误"),
                WithWriteFailure(
                    LanguageText(QStringLiteral("STRING_WENJIAN_BAOCUN_SHIBAI")), written));
    } else {
        // The list shows the new entry in the editor at once: the frame in memory stands for
        // the file.
        if (MainWindowPtr && MainWindowPtr->CentralView)
            MainWindowPtr->CentralView->Editor()->TakeWrittenPicture(path, picture, shownCopy);
        listSnapshot(path, replaced);
    }
    savingSnapshot = false;
    if (Dialog)
        Dialog->EnableCaptureButton();
}

void VideoWidget::listSnapshot(const QString& path, bool replaced)
{
    CVxListView* list = firstList();
    if (!list)
        return;
    QString name = path;
    name.remove(CurFolderPath + QLatin1Char('/'));
    // The file replaced has gone with the rename; its entry goes now, so the list names it once.
    if (replaced) {
        for (int i = list->Count() - 1; i >= 0; --i) {
            if (list->GetItemPath(i) != path)
                continue;
            PicDataItem* record = list->GetItemData(i);
            list->RemoveEntryAt(i, false);
            delete record;
        }
    }
    list->AddFile(path, name);
}

float VideoWidget::GetSkewAngle(const QImage& picture)
{
    if (!ZelvoDllLoader().isLoaded())
        return 0.0f;
    const LibraryCopy copy(picture);
    float angle = 0.0f;
    if (copy.path.isEmpty()
        || ZelvoDllLoader::GetDeskewAngle(copy.path, &angle) != ZelvoDllLoader::Result::Done)
        return 0.0f;
    return angle;
}

void VideoWidget::RemoveBlackEdges(QImage& picture)
{
    if (!ZelvoDllLoader().isLoaded()) {
        Prompts::warning(this, tr("提示"), tr("加载失败"));
        return;
    }
    const LibraryCopy copy(picture);
    if (copy.path.isEmpty())
        return;
    // Whole picture unless the library finds less.
    int box[4] = { 0, 0, picture.width() - 1, picture.height() - 1 };
    if (ZelvoDllLoader::AutoCropImage(copy.path, box) != ZelvoDllLoader::Result::Done)
        return;
    const QRect keep = CropBoxToRect(box, picture.size());
    if (!keep.isEmpty() && keep != picture.rect())
        picture = picture.copy(keep);
}
