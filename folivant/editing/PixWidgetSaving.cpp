// The picture editor's saves: the picture at its own pixel size with the colour mode it shows,
// the annotation shapes drawn again over it through a painter scaled from the editor's size.
#include "PixWidget.h"

#include "AnnotationLayerWidget.h"
#include "CVxListView.h"
#include "CenterOnScreen.h"
#include "ColorModes.h"
#include "CustomizeViewer.h"
#include "FilePropertyDlg.h"
#include "Folivant.h"
#include "Language.h"
#include "NameValidator.h"
#include "PictureFileWriter.h"
#include "PixListViewer.h"
#include "PreVideoDlg.h"
#include "ProgramState.h"
#include "Prompts.h"
#include "WriteFailureText.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>

namespace {

QString text(const char* key) { return LanguageText(QString::fromLatin1(key)); }
QString fullText(const char* key) { return LanguageFullText(QString::fromLatin1(key)); }

// The capture folder, whose prefix the list leaves out of the names it shows.
QString captureFolder()
{
    return MainWindowPtr && MainWindowPtr->PreviewDialog ? MainWindowPtr->PreviewDialog->ScanFolder : QString();
}

// How a file of this format holds a grey or a black-and-white picture at its smallest: a fourth or
// a 32nd of the bytes to compress and write, with the same pixels read back.
enum class GreyForm { None, Grey8, OneBit };
GreyForm greyForm(const QString& target, bool blackAndWhite)
{
    const QString suffix = QFileInfo(target).suffix().toLower();
    static const QStringList oneBit { QStringLiteral("png"), QStringLiteral("tif"),
        QStringLiteral("tiff"), QStringLiteral("bmp") };
    static const QStringList grey8 { QStringLiteral("jpg"), QStringLiteral("jpeg"),
        QStringLiteral("pgm") };
    if (oneBit.contains(suffix))
        return blackAndWhite ? GreyForm::OneBit : GreyForm::Grey8;
    return grey8.contains(suffix) ? GreyForm::Grey8 : GreyForm::None;
}

} // namespace

WriteResult PixWidget::WriteEditedPicture(const QString& target)
{
    if (target.isEmpty() || picture.isNull())
        return WriteResult::failed(WriteFailure::Failed, QStringLiteral("nothing to write"));
    layer->ClearSelection();
    const bool hasShapes = layer->HasShapes();
    QImage image = picture.toImage();
    if (hasShapes) {
        // The shapes are drawn into the shown picture's own memory (a 12 MP page is never held
        // twice for a save); the file read, or the mode's buffer, lets go of it first.
        picture = QPixmap();
        const bool inWorkBuffer = image.constBits() == workBuffer.constBits();
        if (inWorkBuffer)
            workBuffer = QImage();
        else if (image.constBits() == original.constBits())
            forgetOriginal();
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
            painter.setRenderHint(QPainter::Antialiasing, true);
            layer->DrawShapes(painter, image.width(), image.height());
        }
        shapesBurntIn = true;
        picture = QPixmap::fromImage(image);
        if (inWorkBuffer)
            workBuffer = image; // its pixels are written anew before the next mode uses it
    }
    // A grey or black-and-white picture without coloured shapes is written as grey.
    if (!hasShapes && (grayOn || thresholdOn || adaptiveOn)) {
        switch (greyForm(target, thresholdOn || adaptiveOn)) {
        case GreyForm::OneBit:
            image = ColorModes::BlackAndWhite(image);
            break;
        case GreyForm::Grey8:
            image = ColorModes::GreyPlane(image);
            break;
        case GreyForm::None:
            break;
        }
    }
    return WritePictureFile(image, target, path);
}

// The file is as it was; reading it again takes the burnt shapes off the shown picture while the
// shapes themselves stay on the layer.
void PixWidget::restoreAfterFailedSave()
{
    if (shapesBurntIn)
        ReloadPicture(true);
}

// The colour mode is in the written file now: left on, it would show the saved picture with the
// mode applied twice and offer to write it again (over the original, after a save under another
// name). A picture with no change since its save is never offered for saving.
void PixWidget::afterSuccessfulSave(bool reload)
{
    layer->ClearShapes();
    switchModesOff();
    if (reload)
        ReloadPicture(false);
    RemarkAreaFactor = 2.5f;
}

QString PixWidget::FormatForExtension(const QString& file)
{
    const QString tail = file.right(4);
    if (tail == QLatin1String(".jpg"))
        return QStringLiteral("JPG");
    if (tail == QLatin1String(".png"))
        return QStringLiteral("PNG");
    if (tail == QLatin1String(".bmp"))
        return QStringLiteral("BMP");
    if (tail == QLatin1String(".tif"))
        return QStringLiteral("TIFF");
    return QString();
}

bool PixWidget::SaveCurrent()
{
    const auto answer = Prompts::question(messageParent(), fullText("STRING_TISHI"),
        fullText("STRING_SHIFOU_FUGAI_TONGMING_WENJIAN"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QString target;
    if (answer == QMessageBox::Yes) {
        target = path;
    } else if (answer == QMessageBox::No) {
        int cut = path.lastIndexOf(QLatin1Char('/'));
        if (cut < 0)
            cut = path.lastIndexOf(QLatin1Char('\\'));
        const QString folder = path.left(cut + 1);
        const QString name = path.mid(cut + 1);
        const int dot = name.lastIndexOf(QLatin1Char('.'));
        const QString extension = dot > 0 ? name.mid(dot) : QString();
        const QString base = dot > 0 ? name.left(dot) : name;

        if (!nameDialog)
            return false;
        CenterOnScreen(nameDialog);
        nameDialog->NameEdit->setText(base);
        if (Prompts::exec(nameDialog) != 1)
            return false;
        const QString entered = nameDialog->GetFileName();
        const NameProblem problem = ValidateName(entered);
        if (problem != NameProblem::None) {
            Prompts::information(messageParent(), text("STRING_CUOWU"), NameProblemText(problem));
            return false;
        }
        target = folder + entered + extension;
        // Another name never replaces an existing file unasked.
        if (QFileInfo::exists(target)
            && Prompts::question(messageParent(), fullText("STRING_TISHI"),
                   fullText("STRING_SHIFOU_FUGAI_TONGMING_WENJIAN"), QMessageBox::Yes | QMessageBox::No)
                != QMessageBox::Yes)
            return false;
    } else {
        return false;
    }

    if (const WriteResult written = WriteEditedPicture(target); !written) {
        restoreAfterFailedSave();
        Prompts::information(messageParent(), text("STRING_CUOWU"),
            WithWriteFailure(text("STRING_WENJIAN_BAOCUN_SHIBAI"), written));
        return false;
    }
    Prompts::information(messageParent(), text("STRING_TISHI"), text("STRING_BAOCUN_WANCHENG"));
    afterSuccessfulSave(true);
    if (target != path && MainWindowPtr && MainWindowPtr->FileListPanel
        && MainWindowPtr->FileListPanel->FirstList) {
        QString shown = target;
        const QString capture = captureFolder();
        if (!capture.isEmpty())
            shown.remove(capture + QLatin1Char('/'), Qt::CaseSensitive);
        CVxListView* list = MainWindowPtr->FileListPanel->FirstList;
        list->AddFile(target, shown);
        list->update();
    }
    return true;
}

bool PixWidget::SaveToFile(const QString& target) { return saveToFile(target, true); }

bool PixWidget::saveToFile(const QString& target, bool reloadAfter)
{
    if (target.isEmpty())
        return false;
    if (const WriteResult written = WriteEditedPicture(target); !written) {
        restoreAfterFailedSave();
        Prompts::information(
            messageParent(), tr("error"), WithWriteFailure(tr("The file save failed！"), written));
        return false;
    }
    Prompts::information(
        messageParent(), fullText("STRING_TISHI"), fullText("STRING_BAOCUN_WANCHENG"));
    afterSuccessfulSave(reloadAfter);
    return true;
}

bool PixWidget::SaveChangedImage(const QString& target)
{
    if (!layer->HasShapes() && !AnyColorModeOn())
        return true;
    const auto answer = Prompts::question(messageParent(), text("STRING_SHIFOU_BAOCUN"),
        text("STRING_SHIFOU_BAOCUN_DANGQIAN_YIBIANJI_TUPIAN"), QMessageBox::Yes | QMessageBox::No);
    // A save the user asked for that failed keeps the edits; the failure box has been shown.
    // The caller shows the next picture, so the saved one is not read again.
    if (answer == QMessageBox::Yes && !saveToFile(target, false))
        return false;
    layer->ClearShapes();
    switchModesOff();
    return true;
}

bool PixWidget::SaveOverOwnFile()
{
    if (!WriteEditedPicture(path)) {
        restoreAfterFailedSave();
        return false;
    }
    afterSuccessfulSave(true);
    return true;
}
