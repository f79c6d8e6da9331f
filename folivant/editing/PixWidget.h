#pragma once

#include "AtomicFile.h"

#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

class AnnotationLayerWidget;
class CustomizeViewer;
class FilePropertyDlg;
class PicDataItem;
class QLabel;
class QSlider;

// The picture editor: shows one picture file fitted into its own rectangle, with at most one
// colour mode (invert, grey, threshold, adaptive threshold) applied anew each time the file is
// read, and the annotation layer over it. Saving burns the mode and the shapes into a file.
class PixWidget : public QWidget {
    Q_OBJECT
public:
    explicit PixWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~PixWidget() override;

    // The view that shows this editor: it places the editor and parents its message boxes.
    void SetView(CustomizeViewer* owner) { view = owner; }
    AnnotationLayerWidget* Layer() const { return layer; }
    FilePropertyDlg* NameDialog();
    const QPixmap& Picture() const { return picture; }

    void ReloadPicture(bool keepView);
    void ReloadKeepingView() { ReloadPicture(true); }
    // A picture file was just written whole from these pixels: when it is shown next, they stand
    // for the file as read (until the file changes), it is neither decoded nor scanned for
    // completeness again, and shownCopy (from ScaledForShowing) serves its first paint.
    void TakeWrittenPicture(
        const QString& file, const QImage& pixels, const QPixmap& shownCopy = QPixmap());
    // The copy of pixels that the editor paints when it shows them anew (fitted, the view reset),
    // made while the file is still being written; null when the picture is shown as it is.
    QPixmap ScaledForShowing(const QImage& pixels) const;
    QString GetCurItemPath() const { return path; }
    // The shown file, or a folder above it, was renamed or moved: the editor follows it and
    // keeps its edits.
    void FollowMovedPath(const QString& from, const QString& to);
    // The shown file, or a folder above it, was deleted: a picture without edits is no longer
    // shown; one with edits stays until the next picture is shown, which offers to save them
    // under a new name.
    void ForgetDeletedPath(const QString& deleted);
    // Shows nothing: no file, no edits.
    void Clear();

    void DoThreshold(bool on);
    void DoGray(bool on);
    void DoReverse(bool on);
    void ShowThresholdDialog();

    bool IsThresholdOn() const { return thresholdOn; }
    bool IsGrayOn() const { return grayOn; }
    bool IsReverseOn() const { return reverseOn; }
    bool IsAdapThresholdOn() const { return adaptiveOn; }
    // The shown picture was read from a file cut short (a copy or capture still writing it): it
    // says so when shown, and a save over its own file asks first.
    bool IsReadIncomplete() const { return readIncomplete; }
    bool AnyColorModeOn() const { return thresholdOn || grayOn || reverseOn || adaptiveOn; }
    qint16 Threshold() const { return threshold; }

    // Saving (the picture at its own size, mode and shapes burnt in).
    bool SaveCurrent();
    bool SaveToFile(const QString& target);
    // False only when the user wanted the edits saved and the write failed (they are kept).
    bool SaveChangedImage(const QString& target);
    bool SaveOverOwnFile();
    // Another write over the shown picture's own file (target) would put a picture read incomplete
    // in its place: asks whether to replace it, to write under another name (target becomes that
    // name) or to stop (false).
    bool ConfirmIncompleteFileWrite(QString& target);
    // A file written beside the shown one joins the first list, under the name the list shows.
    void ListNewFile(const QString& target);
    static QString FormatForExtension(const QString& path);
    // Writes the picture as every save does, without a question or a message; a failure (nothing
    // written, the old file as it was) says why. The shapes are burnt into the shown picture itself
    // (a large picture is never held twice), so it shows them until the next ReloadPicture, which
    // every save runs.
    WriteResult WriteEditedPicture(const QString& target);

    // The colour modes as the editor applies them to a picture read from path.
    static void InvertImage(QImage& image);
    static void GrayImage(QImage& image);
    static void ThresholdImage(QImage& image, qint16 threshold);
    static void AdaptiveThresholdImage(QImage& image, const QString& path);

public slots:
    void SetCurItemData(void* data);
    void SetCurItemData2(const QString& path);
    void* GetCurItemData();
    void slotCutMenuSave();
    void slotRectOCR();
    void addRemarkAreaSlot(float factor);
    void setChangeThresh(int value);
    void DoAdapThreshold(bool on);
    void LoadFromFile(const QString& file);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void tellTooLarge();
    QImage readPicture();
    void forgetOriginal();
    QImage modeCanvas(const QImage& source);
    QImage adaptivePicture();
    void switchModesOff();
    const QPixmap& pictureForPaint(const QSize& devicePixels);
    void restoreAfterFailedSave();
    void afterSuccessfulSave(bool reload);
    bool saveToFile(const QString& target, bool reloadAfter);
    QString askOtherName();
    bool ownFileGone() const;
    QString askNameElsewhere();
    bool isOwnFile(const QString& target) const;
    bool ownFileStillAsRead() const;
    bool confirmOwnFileWrite(QString& target);
    bool confirmReplacing(QString& target, bool fileReadIncomplete);
    void noteFileRead(const QByteArray& identity);
    void adoptMovedCopy();
    QWidget* messageParent() const;

    AnnotationLayerWidget* layer = nullptr;
    QPointer<FilePropertyDlg> nameDialog; // the main window's child, when there is one
    QPixmap picture;
    QObject* ownedRecord = nullptr;
    QString path;
    QPointer<PicDataItem> currentRecord; // the list deletes records it no longer shows
    bool thresholdOn = false;
    bool grayOn = false;
    bool reverseOn = false;
    qint16 threshold = 128;
    bool adaptiveOn = false;
    QSlider* thresholdSlider = nullptr;
    QLabel* thresholdLabel = nullptr;
    CustomizeViewer* view = nullptr;
    bool shapesBurntIn = false; // the picture carries the shapes of a save until it is read again
    // The picture smoothly scaled to the size it last took on screen, while that is smaller than
    // the picture: scaling 12 MP for every paint would make panning crawl.
    QPixmap scaledPicture;
    qint64 scaledFrom = 0;
    // The scaled copy made for a picture just written, and the pixels it was made from.
    QPixmap writtenCopy;
    qint64 writtenCopyFrom = 0;
    // The file as last read, before any colour mode, and the file's identity then: a mode change
    // or a threshold step starts from it instead of decoding the file again.
    QImage original;
    QByteArray originalStamp;
    // The memory the colour mode was last applied in, shared with the shown picture.
    QImage workBuffer;
    // The file (device, inode, size, modification time) as it was when the shown picture was read:
    // a save over it checks that it is still that file.
    QByteArray shownIdentity;
    bool readIncomplete = false;
    // The shown file gave no picture: the editor says so where the picture would be.
    bool unreadable = false;
    // Which file was last checked for completeness, and with what result: a mode change or a
    // threshold step does not scan it again.
    QByteArray checkedIdentity;
    bool checkedIncomplete = false;
    // The file whose incompleteness was last told, so a mode change does not tell it again.
    QByteArray toldIncomplete;
};
