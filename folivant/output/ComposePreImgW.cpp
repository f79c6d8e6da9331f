/*
 * Shows a composed picture in a green frame and saves it as a JPEG with a record file beside it.
 * SetPreview() supplies the picture and sizes the widget; nothing is painted before that.
 * saveSlot() builds both paths from the folder given to SetSaveFolder(), so that must be set
 * first. It then writes the files, updates the list and emits the signal.
 */
#include "ComposePreImgW.h"

#include "CVxListView.h"
#include "ComposeFiles.h"
#include "ComposeSaving.h"
#include "FolderNameDlg.h"
#include "PicDataItem.h"
#include "Prompts.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>

ComposePreImgW::ComposePreImgW(QWidget* parent)
    : QWidget(parent)
{
    setPalette(QPalette(Qt::white));
    setAutoFillBackground(true);
    NameDlg = new FolderNameDlg(tr("File name"), this);
    NameDlg->hide();
}

void ComposePreImgW::SetPreview(const QImage& picture)
{
    PreviewPicture = picture;
    Filled = true;
    // The picture is drawn at 20, 20, so the extra 50 leaves 30 pixels free on the right and
    // below.
    setFixedSize(picture.width() + 50, picture.height() + 50);
    update();
}

void ComposePreImgW::SetSaveFolder(const QString& folder) { SaveFolder = folder; }

void ComposePreImgW::paintEvent(QPaintEvent*)
{
    if (!Filled)
        return;
    QPainter painter(this);
    painter.drawImage(20, 20, PreviewPicture);
    painter.setPen(QPen(QColor(0, 255, 0), 2));
    // Both corners count as inside the rectangle. A picture of 100 x 80 covers 20 to 119 and 20 to
    // 99, and the frame runs from (18, 18) to (121, 101), clear of its pixels.
    painter.drawRect(QRect(
        QPoint(18, 18), QPoint(20 + PreviewPicture.width() + 1, 20 + PreviewPicture.height() + 1)));
}

void ComposePreImgW::saveSlot()
{
    QString name;
    QString sidePath;
    QString pictureName;
    QString picturePath;
    // Asks until a name is free or overwriting is accepted; any answer but Yes and Cancel goes
    // back to the name. Nothing has been written yet, so leaving here changes no file.
    for (;;) {
        if (!ComposeSaving::AskName(NameDlg, nullptr, name))
            return;
        const QString base = name + QStringLiteral("(组合)");
        sidePath = SaveFolder + QLatin1Char('/') + base + QLatin1Char('.') + SideFileSuffix;
        pictureName = base + QStringLiteral(".jpg");
        picturePath = SaveFolder + QLatin1Char('/') + pictureName;
        if (!QFileInfo::exists(sidePath) && !QFileInfo::exists(picturePath))
            break;
        const ComposeSaving::Overwrite answer = ComposeSaving::AskOverwrite();
        if (answer == ComposeSaving::Overwrite::Cancel)
            return;
        if (answer == ComposeSaving::Overwrite::Yes)
            break;
    }

    PicDataItem record;
    record.SideFilePath = sidePath;
    record.PictureName = pictureName;
    record.ImageFormat = QStringLiteral("JPG");
    record.QuestionType = 4;

    // The picture first, at the image library's default quality; the record only beside a
    // picture that was written.
    QByteArray bytes;
    // The JPEG is encoded in memory first, so an encoder failure comes up before the file on disk
    // is touched.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    ComposeOutcome outcome;
    if (PreviewPicture.isNull() || !writer.write(PreviewPicture)) {
        outcome.fail(ComposeOutcome::Failure::WriteFailed, picturePath,
            WriteResult::failed(WriteFailure::Failed, writer.errorString()));
    } else if (const WriteResult written = WriteFileAtomically(picturePath, bytes); !written) {
        outcome.fail(ComposeOutcome::Failure::WriteFailed, picturePath, written);
    } else if (!WritePicDataItemFile(sidePath, record)) {
        outcome.fail(ComposeOutcome::Failure::WriteFailed, sidePath);
    }
    // A failure leaves before the list is changed and the signal sent.
    if (!outcome.ok()) {
        Prompts::information(this, tr("错误"),
            ComposeSaving::FailureText(outcome, tr("磁盘空间不够， 请整理磁盘！")));
        return;
    }
    // There may be no list; the files are saved all the same and the signal still goes out.
    if (CVxListView* list = ComposeSaving::SecondList()) {
        // After an overwrite the list may already name this picture, so old entries go before the
        // new one is added.
        ComposeSaving::ForgetEntries(list, QString(), pictureName);
        list->AddFile(sidePath, pictureName);
    }
    emit curFileChangedSignal();
}
