// The capture dialog: its controls and layout, the capture folder and its message to the capture
// program, and the start and end of the live preview.
#include "PreVideoDlg.h"

#include "CVxLineEditBox.h"
#include "CaptureLayout.h"
#include "Codepage.h"
#include "Folivant.h"
#include "Language.h"
#include "ProgramFolder.h"
#include "ProgramState.h"
#include "Prompts.h"
#include "QInitFileSetting.h"
#include "TextFit.h"
#include "VideoView.h"
#include "VideoWidget.h"
#include "WindowBus.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTimer>

#include <algorithm>
#include <climits>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// Between a label's text and the field beside it.
constexpr int kLabelGap = 3;

// A list of camera sizes: "2592 X 1944" reads left to right also in a right-to-left window,
// where it would show as "X 1944 2592". A painter takes the application's direction, not the
// widget's, so the chosen entry is drawn here.
class SizeList : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        painter.setLayoutDirection(Qt::LeftToRight);
        painter.setPen(palette().color(QPalette::Text));
        QStyleOptionComboBox opt;
        initStyleOption(&opt);
        painter.drawComplexControl(QStyle::CC_ComboBox, opt);
        painter.drawControl(QStyle::CE_ComboBoxLabel, opt);
    }
};

} // namespace

PreVideoDlg::PreVideoDlg(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setWindowTitle(tr("视频预览"));
    setWindowFlags(Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    CreateControls();
    ConnectControls();
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette palette(QColor(200, 200, 200));
    setPalette(palette);
    setMinimumSize(1000, 700);
}

PreVideoDlg::~PreVideoDlg() { PreviewRunning = false; }

void PreVideoDlg::CreateControls()
{
    Settings = std::make_unique<QInitFileSetting>();
    PreviewView = new VideoView(this);

    auto button = [this](const QString& text) { return new QPushButton(text, this); };
    RotateClockwiseButton = button(tr("顺时针转90度"));
    RotateAnticlockwiseButton = button(tr("逆时针转90度"));
    ZoomInButton = button(tr("放大"));
    ZoomOutButton = button(tr("缩小"));
    SelectButton = button(tr("框选"));
    SelectButton->setCheckable(true);
    MoveButton = button(tr("移动"));
    MoveButton->setCheckable(true);
    MoveButton->setChecked(true);
    FlipButton = button(tr("翻转"));
    FlipButton->hide();

    auto box = [this](const QString& caption) {
        auto* b = new CVxLineEditBox(this, 0, 50);
        b->SetCaption(caption);
        return b;
    };
    BrightnessBox = box(tr("亮度"));
    ContrastBox = box(tr("对比度"));
    SaturationBox = box(tr("饱和度"));
    SharpnessBox = box(tr("锐度"));
    QualityBox = box(tr("拍摄质量"));
    ExposureBox = box(tr("曝光度"));
    DeskewBox = new QCheckBox(tr("纠偏"), this);
    BlackEdgeBox = new QCheckBox(tr("去黑边"), this);
    ThresholdBox = box(tr("阈值"));
    ThresholdBox->hide();

    ColorModeLabel = new QLabel(tr("图像类型"), this);
    ColorModeList = new QComboBox(this);
    NameRuleLabel = new QLabel(tr("命名规则"), this);
    NameRuleList = new QComboBox(this);
    ResolutionLabel = new QLabel(tr("分辨率"), this);
    ResolutionList = new SizeList(this);
    ResolutionList->setLayoutDirection(Qt::LeftToRight);
    FileTypeLabel = new QLabel(tr("文件类型"), this);
    FileTypeList = new QComboBox(this);
    FileNameLabel = new QLabel(LanguageText(QStringLiteral("STRING_WENJIANMING")), this);
    PrefixLabel = new QLabel(tr("前缀"), this);
    PrefixEdit = new QLineEdit(QStringLiteral("zelvo"), this);
    SuffixLengthLabel = new QLabel(tr("后缀长度"), this);
    SuffixLengthEdit = new QLineEdit(QStringLiteral("5"), this);
    StepLabel = new QLabel(tr("步长"), this);
    StepEdit = new QLineEdit(QStringLiteral("1"), this);
    NumberValidator = new QIntValidator(1, 8, this);
    SuffixLengthEdit->setValidator(NumberValidator);
    StepEdit->setValidator(NumberValidator);
    connect(PrefixEdit, &QLineEdit::textChanged, this, &PreVideoDlg::modifyFileNumber);
    connect(SuffixLengthEdit, &QLineEdit::textChanged, this, &PreVideoDlg::setSuffixLen);
    connect(StepEdit, &QLineEdit::textChanged, this, &PreVideoDlg::setStep);

    CaptureButton = button(tr("拍照"));
    BurstButton = button(tr("连拍"));
    SaveAsButton = button(tr("另存为"));
    SaveAsButton->hide();
}

void PreVideoDlg::ConnectControls()
{
    connect(RotateClockwiseButton, &QPushButton::clicked, this, &PreVideoDlg::rotateL90Slot);
    connect(RotateAnticlockwiseButton, &QPushButton::clicked, this, &PreVideoDlg::rotateR90Slot);
    connect(ZoomInButton, &QPushButton::clicked, PreviewView, &VideoView::ZoomIn);
    connect(ZoomOutButton, &QPushButton::clicked, PreviewView, &VideoView::ZoomOut);
    connect(SelectButton, &QPushButton::clicked, this, &PreVideoDlg::cutSlot);
    connect(MoveButton, &QPushButton::clicked, this, &PreVideoDlg::moveSlot);
    connect(FlipButton, &QPushButton::clicked, this, &PreVideoDlg::overTurnSlot);
    connect(BrightnessBox, &CVxLineEditBox::valueChangedSignal, this, &PreVideoDlg::setBrightSlot);
    connect(ContrastBox, &CVxLineEditBox::valueChangedSignal, this, &PreVideoDlg::setContrastSlot);
    connect(
        SaturationBox, &CVxLineEditBox::valueChangedSignal, this, &PreVideoDlg::setSaturationSlot);
    connect(
        SharpnessBox, &CVxLineEditBox::valueChangedSignal, this, &PreVideoDlg::setSharpnessSlot);
    connect(
        QualityBox, &CVxLineEditBox::valueChangedSignal, this, &PreVideoDlg::setFileQualitySlot);
    connect(ExposureBox, &CVxLineEditBox::valueChangedSignal, this, &PreVideoDlg::setExposureSlot);
    connect(ColorModeList, &QComboBox::currentIndexChanged, this, &PreVideoDlg::setImageColor);
    connect(ThresholdBox, &CVxLineEditBox::valueChangedSignal, this,
        &PreVideoDlg::setThresholdValueSlot);
    connect(ResolutionList, &QComboBox::currentTextChanged, this, &PreVideoDlg::setResolutionSlot);
    connect(FileTypeList, &QComboBox::currentTextChanged, this, &PreVideoDlg::setFileTypeSlot);
    connect(CaptureButton, &QPushButton::clicked, this, &PreVideoDlg::snapSlot);
    connect(SaveAsButton, &QPushButton::clicked, this, &PreVideoDlg::saveAsSlot);
    connect(NameRuleList, &QComboBox::currentIndexChanged, this, &PreVideoDlg::setNameRule);
    for (QComboBox* list : { ColorModeList, NameRuleList, ResolutionList, FileTypeList })
        connect(
            list, &QComboBox::currentIndexChanged, this, [this, list] { ShowEntriesWhole(list); });
}

void PreVideoDlg::resizeEvent(QResizeEvent* e)
{
    ApplyLayout();
    QWidget::resizeEvent(e);
}

void PreVideoDlg::closeEvent(QCloseEvent* e)
{
    StopPreview();
    QWidget::closeEvent(e);
}

void PreVideoDlg::ApplyLayout()
{
    CaptureLayout c = ComputeCaptureLayout(width(), height());
    // The suffix-length and step labels start a gap after the field on their left, which the
    // column leaves them two pixels from.
    c.SuffixLengthLabel.setLeft(
        qMax(c.SuffixLengthLabel.left(), c.PrefixEdit.right() + 1 + kLabelGap));
    c.StepLabel.setLeft(qMax(c.StepLabel.left(), c.SuffixLengthEdit.right() + 1 + kLabelGap));
    const std::pair<QWidget*, QRect> places[] = {
        { PreviewView, c.Preview },
        { RotateClockwiseButton, c.RotateClockwise },
        { RotateAnticlockwiseButton, c.RotateAnticlockwise },
        { ZoomInButton, c.ZoomIn },
        { ZoomOutButton, c.ZoomOut },
        { SelectButton, c.Select },
        { MoveButton, c.Move },
        { FlipButton, c.Flip },
        { BrightnessBox, c.Brightness },
        { ContrastBox, c.Contrast },
        { SaturationBox, c.Saturation },
        { SharpnessBox, c.Sharpness },
        { QualityBox, c.Quality },
        { ExposureBox, c.Exposure },
        { ColorModeLabel, c.ColorModeLabel },
        { ColorModeList, c.ColorModeList },
        { ThresholdBox, c.Threshold },
        { ResolutionLabel, c.ResolutionLabel },
        { ResolutionList, c.ResolutionList },
        { FileTypeLabel, c.FileTypeLabel },
        { FileTypeList, c.FileTypeList },
        { DeskewBox, c.Deskew },
        { BlackEdgeBox, c.BlackEdge },
        { NameRuleLabel, c.NameRuleLabel },
        { NameRuleList, c.NameRuleList },
        { FileNameLabel, c.FileNameLabel },
        { PrefixLabel, c.PrefixLabel },
        { PrefixEdit, c.PrefixEdit },
        { SuffixLengthLabel, c.SuffixLengthLabel },
        { SuffixLengthEdit, c.SuffixLengthEdit },
        { StepLabel, c.StepLabel },
        { StepEdit, c.StepEdit },
        { CaptureButton, c.Capture },
        { BurstButton, c.Burst },
        { SaveAsButton, c.SaveAs },
    };
    for (const auto& [widget, place] : places)
        widget->setGeometry(place);

    // The texts keep to what their neighbours leave them, in every language, and a few pixels
    // short of the field beside them: a right-to-left text ends at its label's right edge.
    const auto beside = [](const QRect& label, const QRect& field) {
        return field.left() - label.left() - kLabelGap;
    };
    const std::pair<QWidget*, int> texts[] = {
        { RotateClockwiseButton, -1 },
        { RotateAnticlockwiseButton, -1 },
        { ZoomInButton, -1 },
        { ZoomOutButton, -1 },
        { SelectButton, -1 },
        { MoveButton, -1 },
        { FlipButton, -1 },
        { ColorModeLabel, beside(c.ColorModeLabel, c.ColorModeList) },
        { ResolutionLabel, beside(c.ResolutionLabel, c.ResolutionList) },
        { FileTypeLabel, beside(c.FileTypeLabel, c.FileTypeList) },
        { DeskewBox, beside(c.Deskew, c.BlackEdge) },
        { BlackEdgeBox, -1 },
        { NameRuleLabel, beside(c.NameRuleLabel, c.NameRuleList) },
        { FileNameLabel, beside(c.FileNameLabel, c.PrefixLabel) },
        { PrefixLabel, beside(c.PrefixLabel, c.PrefixEdit) },
        { SuffixLengthLabel, beside(c.SuffixLengthLabel, c.SuffixLengthEdit) },
        { StepLabel, beside(c.StepLabel, c.StepEdit) },
        { CaptureButton, -1 },
        { BurstButton, -1 },
        { SaveAsButton, -1 },
    };
    // The prefix and step labels leave their edits room for a word of two Chinese characters.
    // A longer word goes on the free band above its edit, where it reads as the edit's caption,
    // and the file-name label keeps the whole row up to the prefix edit.
    const int bandTop = c.NameRuleList.bottom() + 1;
    const bool prefixAbove = !FitsBeside(PrefixLabel, beside(c.PrefixLabel, c.PrefixEdit));
    const bool stepAbove = !FitsBeside(StepLabel, beside(c.StepLabel, c.StepEdit));
    const auto captionAbove = [&](QLabel* label, const QRect& place, const QRect& edit) {
        label->setGeometry(
            QRect(QPoint(place.left(), bandTop), QPoint(edit.right(), place.top() - 1)));
        label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    };
    if (prefixAbove)
        captionAbove(PrefixLabel, c.PrefixLabel, c.PrefixEdit);
    else
        PrefixLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (stepAbove)
        captionAbove(StepLabel, c.StepLabel, c.StepEdit);
    else
        StepLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    for (QComboBox* list : { ColorModeList, NameRuleList, ResolutionList, FileTypeList })
        ShowEntriesWhole(list);

    for (auto [widget, room] : texts) {
        if (widget == PrefixLabel && prefixAbove)
            room = -1;
        if (widget == StepLabel && stepAbove)
            room = -1;
        if (widget == FileNameLabel && (prefixAbove || PrefixLabel->isHidden()))
            room = beside(c.FileNameLabel, c.PrefixEdit);
        // Only the part no neighbour covers is the widget's own, in either reading direction.
        if (room >= 0 && room < widget->width())
            widget->resize(room, widget->height());
        else if (room > widget->width())
            widget->resize(room, widget->height());
        KeepTextWhole(widget);
    }
}

void PreVideoDlg::ShowEntriesWhole(QComboBox* list)
{
    // The open list is as wide as its widest entry; the closed one, which the layout keeps narrow,
    // names a current entry it cannot show whole in its tool tip.
    int widest = 0;
    for (int i = 0; i < list->count(); ++i)
        widest = qMax(widest, list->fontMetrics().horizontalAdvance(list->itemText(i)));
    list->view()->setMinimumWidth(widest + 16);
    QStyleOptionComboBox opt;
    opt.initFrom(list);
    const QRect field = list->style()->subControlRect(
        QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, list);
    const QString current = list->currentText();
    list->setToolTip(
        list->fontMetrics().horizontalAdvance(current) > field.width() ? current : QString());
}

void PreVideoDlg::Retext()
{
    FileNameLabel->setText(LanguageText(QStringLiteral("STRING_WENJIANMING")));
    ApplyLayout();
    // The literal texts may follow the switch after this: laid out again once they have.
    QMetaObject::invokeMethod(
        this, [this] { ApplyLayout(); }, Qt::QueuedConnection);
}

bool PreVideoDlg::FitsBeside(QLabel* label, int room) const
{
    const QVariant whole = label->property(kWholeTextProperty);
    const QString text = whole.isValid() ? whole.toString() : label->text();
    QFont f = font();
    f.setPointSizeF(qMax(7.0, QFontInfo(f).pointSizeF() - 1.5));
    return QFontMetrics(f).horizontalAdvance(text) <= room;
}

// --- Capture folder ----------------------------------------------------------------------------

QString PreVideoDlg::AnnotationFolder()
{
    // Not translated: every language finds the answers the others saved.
    return WritableFolder() + QStringLiteral("/WorkPath/批注与编辑文件夹");
}

void PreVideoDlg::setCurFolderSlot(const QString& folder)
{
    const QString previous = ScanFolder;
    ScanFolder = CaptureIntoCurrentFolder ? folder : AnnotationFolder();
    if (ScanFolder == previous)
        return;
    modifyFileNumber();
    sendFolderMessage();
}

void PreVideoDlg::setSavePathSlotByClassify(const QString&) { }

void PreVideoDlg::sendFolderMessage()
{
    if (!MainWindowPtr || MainWindowPtr->CaptureProgramWindow == 0)
        return;
    // The GBK form of the folder without a terminating zero. A folder longer than the old
    // 259-byte buffer is sent whole: cutting it would name another folder. Posted, not waited for:
    // a capture program that does not answer must not hold up the folder tree.
    WindowBus::PostCopyData(MainWindowPtr->CaptureProgramWindow, MainWindowPtr->WindowId(),
        FolderMessageTag, ToGbk(ScanFolder));
}

qint64 PreVideoDlg::NextNumberIn(
    const QString& folder, const QString& prefix, const QString& extension, int suffixLength)
{
    const QDir dir(folder);
    const QStringList names = dir.entryList({ prefix + QLatin1Char('*') + extension },
        QDir::Files | QDir::NoSymLinks | QDir::Hidden, QDir::NoSort);
    qint64 largest = -1;
    const int expected = prefix.size() + suffixLength + extension.size();
    for (const QString& name : names) {
        if (name.size() != expected)
            continue;
        const QString digits = name.mid(prefix.size(), suffixLength);
        bool counted = false;
        const qint64 number = digits.toLongLong(&counted);
        // Digits too many to count: no number can follow them.
        if (!counted && !digits.isEmpty()
            && std::all_of(digits.cbegin(), digits.cend(),
                [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }))
            return NoNextNumber;
        largest = qMax(largest, counted ? number : 0);
    }
    return largest < 0 ? 0 : NumberAfter(largest, 1);
}

qint64 PreVideoDlg::NumberAfter(qint64 number, int step)
{
    qint64 next = 0;
    if (number < 0 || __builtin_add_overflow(number, qint64(step), &next))
        return NoNextNumber;
    return next;
}

void PreVideoDlg::modifyFileNumber()
{
    const QString prefix = PrefixEdit->text();
    if (prefix.isEmpty() || FileExtension.isEmpty())
        return;
    NextFileNumber = NextNumberIn(ScanFolder, prefix, FileExtension, SuffixLength);
}

// --- Preview -----------------------------------------------------------------------------------

bool PreVideoDlg::HasCamera() { return PreviewView && PreviewView->LiveView->HasCamera(); }

void PreVideoDlg::StartPreview()
{
    if (!PreviewView || !PreviewView->LiveView || PreviewRunning)
        return;
    if (!PreviewView->LiveView->StartVideo()) {
        Prompts::information(this, tr("错误"), tr("开始预览失败，请检查设备！"));
        close();
        return;
    }
    PreviewRunning = true;
    Settings->Load();
    ApplyCaptureSettings();
}

void PreVideoDlg::applyPictureControl(CVxLineEditBox* box, int property, int* stored, bool restore)
{
    VideoWidget* live = PreviewView->LiveView;
    int minimum = INT_MIN, maximum = INT_MIN;
    const int current = live->GetVideoProperty(property, &minimum, &maximum);
    if (minimum != INT_MIN) {
        box->SetRange(float(minimum), float(maximum));
        // The box shows what the camera does: a value kept from an earlier preview goes to the
        // camera, else the record takes the camera's own.
        if (restore && *stored >= minimum && *stored <= maximum)
            live->SetVideoProperty(property, *stored);
        else
            *stored = current;
    }
    box->setValue(float(*stored));
}

void PreVideoDlg::ApplyCaptureSettings()
{
    VideoWidget* live = PreviewView->LiveView;
    const bool restore = QFileInfo::exists(QInitFileSetting::FilePath());
    applyPictureControl(BrightnessBox, 0, &Settings->Bright, restore);
    applyPictureControl(ContrastBox, 1, &Settings->Contrast, restore);
    applyPictureControl(SaturationBox, 3, &Settings->Saturation, restore);
    applyPictureControl(SharpnessBox, 4, &Settings->Sharpness, restore);

    QualityBox->SetRange(1, 100);
    Settings->PixQuality = qBound(1, Settings->PixQuality, 100);
    QualityBox->setValue(float(Settings->PixQuality));
    CaptureJpegQuality = Settings->PixQuality;

    int minimum = INT_MIN, maximum = INT_MIN;
    live->GetCameraProperty(4, &minimum, &maximum);
    if (minimum != INT_MIN)
        ExposureBox->SetRange(float(minimum), float(maximum));
    ExposureBox->setValue(-5);
    live->SetExposure(-5, 2);

    ThresholdBox->SetRange(0, 255);
    Settings->ThresholdValue = qBound(0, Settings->ThresholdValue, 255);
    ThresholdBox->setValue(float(Settings->ThresholdValue));
    CaptureThreshold = std::uint8_t(Settings->ThresholdValue);

    // A list filled from empty makes its first entry current, which reaches its slot: the camera
    // restarts at the first size, and JPG, colour and auto-increment are chosen.
    for (QComboBox* list : { ResolutionList, FileTypeList, ColorModeList, NameRuleList })
        list->clear();
    QStringList formats;
    live->GetFormats(formats);
    ResolutionList->addItems(formats);
    FileTypeList->addItems({ QStringLiteral("JPG"), QStringLiteral("PNG"), QStringLiteral("BMP"),
        QStringLiteral("TIF") });
    ColorModeList->addItems({ tr("彩色"), tr("灰度"), tr("黑白") });
    NameRuleList->addItems({ tr("自动递增命名"), tr("手动命名"), tr("按条码识别结果命名") });
    for (QComboBox* list : { ResolutionList, FileTypeList, ColorModeList, NameRuleList })
        ShowEntriesWhole(list);
}

void PreVideoDlg::StopPreview()
{
    if (!PreviewView || !PreviewView->LiveView || !PreviewRunning)
        return;
    if (!PreviewView->LiveView->StopVideo()) {
        Prompts::information(this, tr("错误"), tr("停止预览失败，请检查设备！"));
        close();
        return;
    }
    PreviewRunning = false;
    Settings->Save();
    // Nothing is shown until the next start brings its own frames. The stream's threads freed
    // their frames into the allocator's pools, which keep them for frames that will not come
    // now unless asked to hand them back: now, and once the frames still queued have gone.
    PreviewView->LiveView->LatestFrame = QImage();
    PreviewView->LiveView->DisplayFrame = QImage();
#ifdef __GLIBC__
    malloc_trim(0);
    QTimer::singleShot(0, this, [] { malloc_trim(0); });
#endif
}

void PreVideoDlg::PreviewFailed()
{
    StopPreview();
    if (PreviewView && PreviewView->LiveView->IsRunning())
        PreviewView->LiveView->StopVideo();
    EnableCaptureButton();
    close();
}

void PreVideoDlg::ClearFormatLists()
{
    ResolutionList->clear();
    FileTypeList->clear();
}

void PreVideoDlg::EnableCaptureButton()
{
    if (CaptureButton)
        CaptureButton->setEnabled(true);
}
