// The capture dialog's slots: turning and zoom modes, picture controls, colour mode, resolution,
// file type, naming, and taking pictures.
#include "PreVideoDlg.h"

#include "CVxLineEditBox.h"
#include "Language.h"
#include "NameValidator.h"
#include "ProgramState.h"
#include "Prompts.h"
#include "QInitFileSetting.h"
#include "VideoView.h"
#include "VideoWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QString text(const char* key) { return LanguageText(QString::fromLatin1(key)); }

} // namespace

void PreVideoDlg::cutSlot()
{
    // The view's mode and both buttons change together here and in moveSlot, so exactly one of the
    // two is checked after either slot.
    PreviewView->CutSlot();
    SelectButton->setChecked(true);
    MoveButton->setChecked(false);
}

void PreVideoDlg::moveSlot()
{
    PreviewView->MoveSlot();
    SelectButton->setChecked(false);
    MoveButton->setChecked(true);
}

void PreVideoDlg::rotateL90Slot()
{
    // CaptureRotation runs in a ring from 1 to 4. This slot steps up, so 4 + 1 = 5 wraps to 1;
    // rotateR90Slot steps down, so 1 - 1 = 0 wraps to 4. One press of each therefore cancels out.
    const int next = CaptureRotation + 1;
    CaptureRotation = next > 4 ? 1 : next;
}

void PreVideoDlg::rotateR90Slot()
{
    const int next = CaptureRotation - 1;
    CaptureRotation = next < 1 ? 4 : next;
}

void PreVideoDlg::overTurnSlot() { }

void PreVideoDlg::setBrightSlot(const float& value, bool)
{
    // The fraction is dropped, and the camera and Settings get the same whole number. The unnamed
    // flag is ignored here and in the sibling slots, so a value that is not final is applied and
    // stored like a final one.
    PreviewView->LiveView->SetVideoProperty(0, int(value));
    Settings->Bright = int(value);
}

void PreVideoDlg::setContrastSlot(const float& value, bool)
{
    PreviewView->LiveView->SetVideoProperty(1, int(value));
    Settings->Contrast = int(value);
}

void PreVideoDlg::setSaturationSlot(const float& value, bool)
{
    PreviewView->LiveView->SetVideoProperty(3, int(value));
    Settings->Saturation = int(value);
}

void PreVideoDlg::setSharpnessSlot(const float& value, bool)
{
    PreviewView->LiveView->SetVideoProperty(4, int(value));
    Settings->Sharpness = int(value);
}

void PreVideoDlg::setFileQualitySlot(const float& value, bool)
{
    // Quality is no camera property: it goes to the shared CaptureJpegQuality and to Settings, and
    // the live view is not told.
    CaptureJpegQuality = int(value);
    Settings->PixQuality = int(value);
}

void PreVideoDlg::setGrayScaleSlot(int state)
{
    // A partially checked state matches neither branch and leaves the flag as it was.
    if (state == Qt::Unchecked)
        CaptureGrayOn = false;
    else if (state == Qt::Checked)
        CaptureGrayOn = true;
}

void PreVideoDlg::setThresholdSlot(int state)
{
    if (state == Qt::Unchecked)
        CaptureThresholdOn = false;
    else if (state == Qt::Checked)
        CaptureThresholdOn = true;
}

void PreVideoDlg::setThresholdValueSlot(const float& value, bool)
{
    // The mask keeps the low eight bits, so 0 to 255 pass unchanged; Settings keeps the whole
    // number.
    CaptureThreshold = std::uint8_t(int(value) & 0xff);
    Settings->ThresholdValue = int(value);
}

void PreVideoDlg::setExposureSlot(const float& value, bool)
{
    // Unlike the other picture values, the exposure goes to the live view alone and is not stored
    // in Settings.
    PreviewView->LiveView->SetExposure(int(value), 2);
}

void PreVideoDlg::setResolutionSlot(const QString& text)
{
    PreviewView->LiveView->ChangeResolution(text);
}

void PreVideoDlg::setFileTypeSlot(const QString& type)
{
    // A combo box reports an empty text when it is cleared; the last format and extension then
    // stay in force.
    if (type.isEmpty())
        return;
    // The format name and the extension are kept apart because they can differ: TIF is written as
    // format TIFF with the extension .tif. A type missing from this table changes neither.
    static const struct {
        const char* type;
        const char* format;
        const char* extension;
    } types[] = {
        { "JPG", "JPG", ".jpg" },
        { "BMP", "BMP", ".bmp" },
        { "PNG", "PNG", ".png" },
        { "TIF", "TIFF", ".tif" },
    };
    for (const auto& t : types) {
        if (type == QLatin1String(t.type)) {
            CaptureFileFormat = QString::fromLatin1(t.format);
            FileExtension = QString::fromLatin1(t.extension);
        }
    }
    // Numbers are counted per extension, so another file type can have another next number.
    modifyFileNumber();
}

void PreVideoDlg::setImageColor(int index)
{
    // A combo box without a selection reports -1, which must not switch the colour mode.
    if (index < 0 || index > 2)
        return;
    // Both flags come from one index, so at most one is on: 0 clears both, 1 sets grey, 2 sets
    // threshold. The threshold value box shows only for 2.
    CaptureGrayOn = index == 1;
    CaptureThresholdOn = index == 2;
    ThresholdBox->setVisible(index == 2);
}

void PreVideoDlg::setNameRule(int index)
{
    NameRule = index;
    // Only rule 0 builds a name from prefix and number, so the number controls are hidden for the
    // others.
    const bool numbered = index == 0;
    QWidget* const numberControls[]
        = { PrefixLabel, SuffixLengthLabel, SuffixLengthEdit, StepLabel, StepEdit };
    for (QWidget* w : numberControls)
        w->setVisible(numbered);
    // Without the prefix label the file-name label has the row up to the edit.
    ApplyLayout();
}

void PreVideoDlg::setSuffixLen()
{
    // An empty edit keeps the last length. Text that is no number converts to 0, and like any
    // value below 1 it becomes 1, which is written back so that the edit shows what is used.
    if (!SuffixLengthEdit->text().isEmpty()) {
        SuffixLength = SuffixLengthEdit->text().toInt();
        if (SuffixLength < 1) {
            SuffixLength = 1;
            SuffixLengthEdit->setText(QStringLiteral("1"));
        }
    }
    modifyFileNumber();
}

void PreVideoDlg::setStep()
{
    if (StepEdit->text().isEmpty())
        return;
    // The step has to be at least 1, since a step of 0 would leave the next picture with the same
    // number. An empty edit keeps the last step.
    NumberStep = StepEdit->text().toInt();
    if (NumberStep < 1) {
        NumberStep = 1;
        StepEdit->setText(QStringLiteral("1"));
    }
}

QString PreVideoDlg::SnapshotFileName(
    int rule, const QString& name, qint64 number, int suffixLength, const QString& extension)
{
    // The length is a minimum width: "page", 42, 5 and ".jpg" give page00042.jpg, while 123456
    // gives page123456.jpg with no digit lost.
    if (rule == 0)
        return name + QStringLiteral("%1").arg(number, suffixLength, 10, QLatin1Char('0'))
            + extension;
    if (rule == 1)
        return name + extension;
    return QString(); // naming by barcode takes no picture
}

// The message for a name the dialog cannot take, or an empty text. The two commands word "too
// long" differently: the capture button with its fixed text, save-as with the language's.
QString PreVideoDlg::snapshotNameProblem(const QString& name, bool keyedTooLong) const
{
    // The length is tested first, so a name that is both too long and otherwise invalid gets the
    // length message. 20 characters pass, 21 do not.
    if (name.size() > MaxNameChars)
        return keyedTooLong ? text("STRIGN_WENJIANMING_GUOCHANG_ZUIDUO _ZHINENG_SHURU_20GEZI")
                            : tr("名称过长！最多只能输入20个字符！");
    const NameProblem problem = ValidateName(name);
    return problem == NameProblem::None ? QString() : NameProblemText(problem);
}

void PreVideoDlg::snapSlot()
{
    // The button stays off while a picture is on its way. Each early return below must call
    // EnableCaptureButton, or the button would stay dead without a picture having been requested.
    CaptureButton->setEnabled(false);
    const QString name = PrefixEdit->text();
    if (name.isEmpty()) {
        Prompts::information(
            nullptr, text("STRING_CUOWU"), text("STRIGN_WENJIANMING_BUNENG_WEIKONG"));
        EnableCaptureButton();
        return;
    }
    if (const QString problem = snapshotNameProblem(name, false); !problem.isEmpty()) {
        Prompts::warning(nullptr, tr("提示"), problem);
        EnableCaptureButton();
        return;
    }
    // An empty capture folder names none: the picture would land beside the program.
    if (ScanFolder.isEmpty() || !QFileInfo(ScanFolder).isDir()) {
        Prompts::information(nullptr, tr("提示"), tr("当前扫描路径不存在, 请先创建扫描路径！"));
        EnableCaptureButton();
        return;
    }
    // Past the largest number that can be counted, a number would wrap round to a taken or a
    // negative one.
    if (NameRule == 0 && NextFileNumber == NoNextNumber) {
        Prompts::information(nullptr, tr("提示"), text("STRING_WENJIAN_BIANHAO_YIYONGJIN"));
        EnableCaptureButton();
        return;
    }
    const QString file
        = SnapshotFileName(NameRule, name, NextFileNumber, SuffixLength, FileExtension);
    // A rule other than 0 or 1 yields no file name, and so no picture and no message.
    if (file.isEmpty()) {
        EnableCaptureButton();
        return;
    }
    // The number moves on before the picture exists; a failed save does not take it back.
    if (NameRule == 0)
        NextFileNumber = NumberAfter(NextFileNumber, NumberStep);
    PreviewView->LiveView->RequestSnapshot(ScanFolder + QLatin1Char('/') + file);
}

void PreVideoDlg::saveAsSlot()
{
    const QString name = PrefixEdit->text();
    if (name.isEmpty()) {
        Prompts::information(
            nullptr, text("STRING_CUOWU"), text("STRIGN_WENJIANMING_BUNENG_WEIKONG"));
        return;
    }
    if (const QString problem = snapshotNameProblem(name, true); !problem.isEmpty()) {
        Prompts::warning(nullptr, text("STRING_TISHI"), problem);
        return;
    }
    // The user picks the folder here, so ScanFolder is neither used nor checked. A cancelled
    // choice returns an empty path and ends the command.
    const QString folder
        = Prompts::getExistingDirectory(this, text("STRING_DAKAI_WENJIANJIA"), QDir::homePath());
    if (folder.isEmpty())
        return;
    // The name is taken as it stands under every naming rule: no number is added, and
    // NextFileNumber does not move.
    PreviewView->LiveView->RequestSnapshot(folder + QLatin1Char('/') + name + FileExtension);
}
