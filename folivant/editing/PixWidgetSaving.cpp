// The picture editor's saves: the picture at its own pixel size with the colour mode it shows,
// the annotation shapes drawn again over it through a painter scaled from the editor's size.
#include "PixWidget.h"

#include "AnnotationLayerWidget.h"
#include "AskInfoDlg2.h"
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
#include "SaveDialogs.h"
#include "WriteFailureText.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace {

constexpr double InchesPerMetre = 0.0254;
constexpr int QuestionWidth = 420;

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
            // Fonts are sized in points, which a painter turns into pixels at its device's
            // resolution: the picture takes the layer's while the shapes are drawn, so a text
            // lands as large as it was shown, whatever resolution the file records.
            const int fileDpmX = image.dotsPerMeterX();
            const int fileDpmY = image.dotsPerMeterY();
            image.setDotsPerMeterX(qRound(layer->logicalDpiX() / InchesPerMetre));
            image.setDotsPerMeterY(qRound(layer->logicalDpiY() / InchesPerMetre));
            {
                QPainter painter(&image);
                painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
                painter.setRenderHint(QPainter::Antialiasing, true);
                layer->DrawShapes(painter, image.width(), image.height());
            }
            image.setDotsPerMeterX(fileDpmX);
            image.setDotsPerMeterY(fileDpmY);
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

// The name dialog for another name in the own file's folder, with the own extension: the full
// name, or an empty one when the user cancels, types a name no file may have, or declines to
// replace another file of that name.
QString PixWidget::askOtherName()
{
    int cut = path.lastIndexOf(QLatin1Char('/'));
    if (cut < 0)
        cut = path.lastIndexOf(QLatin1Char('\\'));
    const QString folder = path.left(cut + 1);
    const QString name = path.mid(cut + 1);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot > 0 ? name.mid(dot) : QString();
    const QString base = dot > 0 ? name.left(dot) : name;

    FilePropertyDlg* dialog = NameDialog();
    CenterOnScreen(dialog);
    dialog->NameEdit->setText(base);
    if (Prompts::exec(dialog) != 1)
        return QString();
    const QString entered = dialog->GetFileName();
    const NameProblem problem = ValidateName(entered);
    if (problem != NameProblem::None) {
        Prompts::information(messageParent(), text("STRING_CUOWU"), NameProblemText(problem));
        return QString();
    }
    // The name with its extension is the one asked about: another file of that name is never
    // replaced unasked.
    const QString target = folder + entered + extension;
    const QFileInfo existing(target);
    if ((existing.exists() || existing.isSymLink())
        && Prompts::question(messageParent(), fullText("STRING_TISHI"),
               fullText("STRING_SHIFOU_FUGAI_TONGMING_WENJIAN"), QMessageBox::Yes | QMessageBox::No,
               QMessageBox::No)
            != QMessageBox::Yes)
        return QString();
    return target;
}

// The shown picture's file is no longer there (deleted, or moved away by another program): its
// edits can only be kept under a new name.
bool PixWidget::ownFileGone() const
{
    const QFileInfo own(path);
    return !path.isEmpty() && !own.exists() && !own.isSymLink();
}

// A name anywhere for the edited picture, from the save dialog that starts in the current folder
// with the picture's own name; empty when the user cancels.
QString PixWidget::askNameElsewhere()
{
    return Prompts::getSaveFileName(messageParent(), text("STRING_BAOCUN_WENJIAN_"),
        SaveDialogs::CurrentFolder() + QLatin1Char('/') + QFileInfo(path).fileName(),
        QCoreApplication::translate("Folivant", "Images (*.jpg *.bmp *.png *.tif)"));
}

// A write over the own file goes ahead only while the file is the one the shown picture was read
// from, read whole; otherwise the user chooses to replace it, to save under another name (target
// becomes that name) or to stop (false).
bool PixWidget::confirmOwnFileWrite(QString& target) { return confirmReplacing(target, false); }

bool PixWidget::ConfirmIncompleteFileWrite(QString& target)
{
    return confirmReplacing(target, true);
}

bool PixWidget::confirmReplacing(QString& target, bool fileReadIncomplete)
{
    while (isOwnFile(target)) {
        const bool changed = !fileReadIncomplete && !ownFileStillAsRead();
        if (!changed && !readIncomplete && !fileReadIncomplete)
            return true;
        AskInfoDlg2 ask(text(changed ? "STRING_TUPIAN_WENJIAN_YI_BIANGENG"
                                     : "STRING_TUPIAN_BUWANZHENG_SHIFOU_FUGAI"),
            messageParent());
        ask.setWindowTitle(text("STRING_TISHI"));
        ask.OKButton->setText(text("STRING_FUGAI"));
        ask.ModifyButton->setText(text("STRING_LINGCUNWEI"));
        ask.TextLabel->setWordWrap(true);
        ask.setMinimumSize(0, 0);
        ask.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        ask.resize(QuestionWidth, ask.heightForWidth(QuestionWidth));
        switch (Prompts::exec(&ask)) {
        case 1:
            return true;
        case 2:
            target = askOtherName();
            if (target.isEmpty())
                return false;
            break; // the same name again is asked about again
        default:
            return false;
        }
    }
    return true;
}

// A new file in the shown folder joins the first list, under the name the list shows for it.
void PixWidget::ListNewFile(const QString& target)
{
    if (!MainWindowPtr || !MainWindowPtr->FileListPanel || !MainWindowPtr->FileListPanel->FirstList)
        return;
    QString shown = target;
    const QString capture = captureFolder();
    if (!capture.isEmpty())
        shown.remove(capture + QLatin1Char('/'), Qt::CaseSensitive);
    CVxListView* list = MainWindowPtr->FileListPanel->FirstList;
    list->AddFile(target, shown);
    list->update();
}

bool PixWidget::SaveCurrent()
{
    QString target;
    const bool gone = ownFileGone();
    if (gone) {
        // Nothing to replace, and perhaps no folder left to name another file in.
        target = askNameElsewhere();
        if (target.isEmpty())
            return false;
    } else {
        const auto answer = Prompts::question(messageParent(), fullText("STRING_TISHI"),
            fullText("STRING_SHIFOU_FUGAI_TONGMING_WENJIAN"),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        if (answer == QMessageBox::Yes) {
            target = path;
        } else if (answer == QMessageBox::No) {
            target = askOtherName();
            if (target.isEmpty())
                return false;
        } else {
            return false;
        }
    }
    if (!confirmOwnFileWrite(target))
        return false;

    if (const WriteResult written = WriteEditedPicture(target); !written) {
        restoreAfterFailedSave();
        Prompts::information(messageParent(), text("STRING_CUOWU"),
            WithWriteFailure(text("STRING_WENJIAN_BAOCUN_SHIBAI"), written));
        return false;
    }
    Prompts::information(messageParent(), text("STRING_TISHI"), text("STRING_BAOCUN_WANCHENG"));
    if (gone) {
        // The picture lives on in the new file; the list shows it when it lies in its folder.
        path = target;
        afterSuccessfulSave(true);
        if (QFileInfo(target).absolutePath()
            == QFileInfo(SaveDialogs::CurrentFolder()).absoluteFilePath())
            ListNewFile(target);
        return true;
    }
    afterSuccessfulSave(true);
    if (target != path)
        ListNewFile(target);
    return true;
}

bool PixWidget::SaveToFile(const QString& target) { return saveToFile(target, true); }

bool PixWidget::saveToFile(const QString& target, bool reloadAfter)
{
    if (target.isEmpty())
        return false;
    QString file = target;
    if (!confirmOwnFileWrite(file))
        return false;
    if (const WriteResult written = WriteEditedPicture(file); !written) {
        restoreAfterFailedSave();
        Prompts::information(
            messageParent(), tr("error"), WithWriteFailure(tr("The file save failed！"), written));
        return false;
    }
    Prompts::information(
        messageParent(), fullText("STRING_TISHI"), fullText("STRING_BAOCUN_WANCHENG"));
    afterSuccessfulSave(reloadAfter);
    if (file != target)
        ListNewFile(file);
    return true;
}

bool PixWidget::SaveChangedImage(const QString& target)
{
    if (!layer->HasShapes() && !AnyColorModeOn())
        return true;
    const auto answer = Prompts::question(messageParent(), text("STRING_SHIFOU_BAOCUN"),
        text("STRING_SHIFOU_BAOCUN_DANGQIAN_YIBIANJI_TUPIAN"), QMessageBox::Yes | QMessageBox::No);
    // A save the user asked for that failed keeps the edits; the failure box has been shown.
    // The caller shows the next picture, so the saved one is not read again. The edits of a
    // picture whose file is gone go under a new name: over the old one they would bring back a
    // file the user removed.
    if (answer == QMessageBox::Yes) {
        const QString file = isOwnFile(target) && ownFileGone() ? askNameElsewhere() : target;
        if (file.isEmpty() || !saveToFile(file, false))
            return false;
    }
    layer->ClearShapes();
    switchModesOff();
    return true;
}

bool PixWidget::SaveOverOwnFile()
{
    // Without a question there is no way to hear that the file changed or was read cut short.
    if (!ownFileStillAsRead() || readIncomplete)
        return false;
    if (!WriteEditedPicture(path)) {
        restoreAfterFailedSave();
        return false;
    }
    afterSuccessfulSave(true);
    return true;
}
