// Cutting the selected region of the shown picture into a new JPEG file in the current folder.
#include "PixWidget.h"

#include "AnnotationLayerWidget.h"
#include "AskInfoDlg2.h"
#include "CVxListView.h"
#include "CenterOnScreen.h"
#include "FilePropertyDlg.h"
#include "Folivant.h"
#include "Language.h"
#include "NameValidator.h"
#include "PicDataItem.h"
#include "PictureFileWriter.h"
#include "PixListViewer.h"
#include "ProgramState.h"
#include "Prompts.h"
#include "RegionMapping.h"
#include "WriteFailureText.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

namespace {

QString text(const char* key) { return LanguageText(QString::fromLatin1(key)); }

constexpr int MaxCutNameChars = 20;

// Why a typed name cannot name the cut, or an empty text. Names the lists would hide (a leading
// dot) are refused like names no file may have.
QString cutNameProblem(const QString& name)
{
    if (name.size() > MaxCutNameChars)
        return text("STRING_MINGZIGUOCHANG_ZUIDUO_20GE_ZI");
    if (const NameProblem problem = ValidateName(name); problem != NameProblem::None)
        return NameProblemText(problem);
    if (name.startsWith(QLatin1Char('.')))
        return text("STRING_MINGCHENG_BUNENG_YI_DIAN_KAITOU");
    return QString();
}

// The region's pixels: a view into the picture's own rows where its format allows (no copy of a
// large region), else a copy. The view lives only as long as the picture's image.
QImage regionOf(const QImage& image, const QRect& pixels)
{
    if (image.depth() % 8 != 0)
        return image.copy(pixels);
    const uchar* first = image.constScanLine(pixels.top()) + pixels.left() * (image.depth() / 8);
    return QImage(first, pixels.width(), pixels.height(), image.bytesPerLine(), image.format());
}

CVxListView* firstList()
{
    if (!MainWindowPtr || !MainWindowPtr->FileListPanel)
        return nullptr;
    return MainWindowPtr->FileListPanel->FirstList;
}

// The list names the new file once: an entry of the file it replaced goes first. The file itself
// stays; it is the new picture.
void listCut(const QString& target, const QString& fileName)
{
    CVxListView* list = firstList();
    if (!list)
        return;
    for (int i = list->Count() - 1; i >= 0; --i) {
        if (list->GetItemPath(i) != target)
            continue;
        PicDataItem* record = list->GetItemData(i);
        list->RemoveEntryAt(i, false);
        delete record;
    }
    list->AddFile(target, fileName);
}

} // namespace

void PixWidget::slotCutMenuSave()
{
    const QString title = text("STRING_TISHI");
    // Modify in the overwrite question starts again, with the name just typed in the dialog.
    for (;;) {
        if (RegionToPicture(layer->GetRegionRect(), size(), picture.size()).isEmpty()) {
            Prompts::information(messageParent(), title, text("STRING_QING_XUANZE_QUYU"));
            return;
        }
        if (CurFolderPath.isEmpty()) {
            Prompts::information(
                messageParent(), title, text("STRING_QING_XIAN_XUANZE_WENJIANJIA"));
            return;
        }
        FilePropertyDlg* dialog = NameDialog();
        dialog->setWindowTitle(text("STRING_SHEZHI_WENJIANMING"));
        dialog->NameLabel->setText(text("STRING_MINGCHENG"));
        dialog->OkButton->setText(text("STRING_QUEDIGN"));
        dialog->NoButton->setText(text("STRING_QUXIAO"));
        CenterOnScreen(dialog);
        if (Prompts::exec(dialog) != 1) {
            layer->ClearRegion();
            return;
        }
        const QString name = dialog->GetFileName();
        if (const QString problem = cutNameProblem(name); !problem.isEmpty()) {
            Prompts::warning(messageParent(), title, problem);
            return;
        }
        const QString fileName = name + QStringLiteral(".jpg");
        const QString target = CurFolderPath + QLatin1Char('/') + fileName;
        // The pixels as shown: the colour mode applied, the annotation shapes not.
        const QRect pixels = RegionToPicture(layer->GetRegionRect(), size(), picture.size());
        if (pixels.isEmpty())
            continue; // the picture changed while the dialog was open
        const QImage whole = picture.toImage();
        const QImage crop = regionOf(whole, pixels);

        const QFileInfo existing(target);
        if (existing.exists() || existing.isSymLink()) {
            AskInfoDlg2 ask(text("STRING_SHIFOU_FUGAI_TONGMING_WENJIAN"), messageParent());
            ask.setWindowTitle(title);
            const int answer = Prompts::exec(&ask);
            if (answer == 2)
                continue;
            if (answer != 1)
                return;
        }
        // The old file goes only when the new one is complete: the write replaces it whole.
        if (const WriteResult written = WritePictureFile(crop, target, QString()); !written) {
            Prompts::information(messageParent(), tr("错误"),
                WithWriteFailure(tr("文件保存失败，请检查文件名是否含有特殊字符！"), written));
            return;
        }
        // The list shows the new entry in the editor at once: its pixels need no decoding.
        TakeWrittenPicture(target, crop.copy());
        listCut(target, fileName);
        layer->ClearRegion();
        return;
    }
}
