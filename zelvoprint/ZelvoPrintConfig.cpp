// The settings file, the settings form and the window's texts and looks.

#include "ZelvoPrint.h"

#include "Language.h"
#include "LanguageCodes.h"
#include "ProfileIni.h"
#include "ProgramFolder.h"
#include "Prompts.h"
#include "QtTranslation.h"
#include "SystemLanguage.h"
#include "TextFit.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QSignalBlocker>
#include <QToolButton>

namespace {

// Carries the print settings between the file, the settings form and the members the window works
// with. Most form values are staged: members such as m_nPrintSize hold the committed value and
// their m_nPending twins the user's choice; OnSure commits the choice, OnCancel puts the controls
// back, and for exposure both also command the camera. CreateSettingsWindow fills the form from
// the committed members, so settings have to be loaded before it. ApplyLanguageTexts needs the
// form to exist and LoadLanguageTexts to have run.
const QString kDefaultCaptureFolderName = QStringLiteral("image");

// The same picture serves all three states; hover and pressed add a background colour, which shows
// where the picture is transparent.
QString buttonStyle(const QString& picture)
{
    const QString url = QStringLiteral("border-image: url(:/ZelvoPrint/Resources/pic/") + picture
        + QStringLiteral(");");
    return QStringLiteral("QPushButton{") + url + QStringLiteral("}QPushButton:hover{") + url
        + QStringLiteral(" background-color: rgb(255, 85, 127);}QPushButton:pressed{") + url
        + QStringLiteral("  background-color: rgb(0, 170, 255);}");
}

} // namespace

QString ZelvoPrint::RichTooltip(const QString& text)
{
    return QStringLiteral("<font color='blue' size='5' weight ='200'>") + text
        + QStringLiteral("</font>");
}

QString ZelvoPrint::PrintConfigReadPath() const
{
    return ReadableProgramFile(QString::fromLatin1(kPrintConfigFileName));
}

// The read path comes from ReadableProgramFile and this one from WritableFolder, so the two may
// differ: SavePrintConfig can load from one place and save to another.
QString ZelvoPrint::PrintConfigWritePath() const
{
    return WritableFolder() + QLatin1Char('/') + QString::fromLatin1(kPrintConfigFileName);
}

void ZelvoPrint::LoadPrintConfig()
{
    const QString path = PrintConfigReadPath();
    // Without a settings file the members keep the values they already had, and no default capture
    // folder is made here.
    if (!QFileInfo::exists(path))
        return;
    ProfileIni ini;
    ini.load(path); // an unreadable file reads as empty: every key missing
    const QString defaultFolder = WritableFolder() + QLatin1Char('/') + kDefaultCaptureFolderName;
    ReadPrintSettings(ini, *this, defaultFolder);
    // The default capture folder is the program's own: make it, so the first capture has a home.
    if (m_CurPrintImageSavePath == defaultFolder)
        QDir().mkpath(defaultFolder);
}

bool ZelvoPrint::SavePrintConfig()
{
    ProfileIni ini;
    // Starts from the file as it stands, so the driver group and hand edits stay.
    const bool read = ini.load(PrintConfigReadPath());
    const QString path = PrintConfigWritePath();
    // The chain stops at the first failure, so after a failed load nothing is written over the
    // existing settings. Each failure ends in the same warning, which names the write path.
    const bool saved = read && WritePrintSettings(ini, *this) && ini.save(path);
    if (!saved)
        Prompts::warning(nullptr, LanguageText(QStringLiteral("STRING_PRINT_TIPS")),
            LanguageText(QStringLiteral("STRING_WENJIAN_BAOCUN_SHIBAI")) + QLatin1Char('\n') + path);
    return saved;
}

void ZelvoPrint::UpdateCaptureExtension() { m_strSaveFileExt = CaptureExtension(m_iFileSaveType); }

void ZelvoPrint::CreateSettingsWindow()
{
    // Its own window, but the main window's child: it stays over it and opens over it.
    m_pConfigWidget = new QWidget(this, Qt::Window);
    configUi.setupUi(m_pConfigWidget);
    m_pConfigWidget->hide();

    auto& c = configUi;
    // The radio buttons and the exposure check box listen to clicked, which setChecked does not
    // emit, so filling in the form below does not run their slots. The print-number box uses
    // valueChanged, so its setValue can run OnSetPrintNum.
    connect(c.rB_A3, &QRadioButton::clicked, this, &ZelvoPrint::OnCbA3);
    connect(c.rB_A4_2, &QRadioButton::clicked, this, &ZelvoPrint::OnCbA4);
    connect(c.cB_AutoExposure, &QCheckBox::clicked, this, &ZelvoPrint::OnCbAutoExposure);
    connect(c.rB_A4, &QRadioButton::clicked, this, &ZelvoPrint::OnRbA4);
    connect(c.rB_A5, &QRadioButton::clicked, this, &ZelvoPrint::OnRbA5);
    connect(c.pB_Restore, &QPushButton::clicked, this, &ZelvoPrint::OnRestore);
    connect(c.pB_CheckDPI, &QPushButton::clicked, this, &ZelvoPrint::OnCheckDPI);
    connect(c.spB_PrintNum, &QSpinBox::valueChanged, this, &ZelvoPrint::OnSetPrintNum);
    connect(c.pB_Sure, &QPushButton::clicked, this, &ZelvoPrint::OnSure);
    connect(c.pB_Cancel, &QPushButton::clicked, this, &ZelvoPrint::OnCancel);
    connect(c.pB_SelectSavePath, &QPushButton::clicked, this, &ZelvoPrint::OnSelectSavePath);
    connect(c.pB_Help, &QPushButton::clicked, this, &ZelvoPrint::OnHelp);
    // Slider and spin box drive each other, and the echo ends because setValue with an unchanged
    // value emits nothing. Moving the slider to 5 sets the box to 5, whose signal sets the slider
    // to 5 again, and there it stops. One move can therefore reach setExposureValue twice.
    connect(c.Slider_Exposure, &QSlider::valueChanged, c.spinBox_exposure, &QSpinBox::setValue);
    connect(c.spinBox_exposure, &QSpinBox::valueChanged, c.Slider_Exposure, &QSlider::setValue);
    connect(c.Slider_Exposure, &QSlider::valueChanged, this, &ZelvoPrint::setExposureValue);
    connect(c.spinBox_exposure, &QSpinBox::valueChanged, this, &ZelvoPrint::setExposureValue);

    c.cB_AutoExposure->setChecked(m_nIsAutoExposure != 0);
    c.rB_Deskew->setChecked(m_nIsDeskew != 0);
    c.cB_IDCard->setChecked(m_nIsCombine != 0);
    c.cB_Original->setChecked(m_nIsOrignal != 0);
    c.rB_A4_2->setChecked(m_nPrintSize == 0);
    c.rB_A3->setChecked(m_nPrintSize != 0);
    c.spB_PrintNum->setValue(m_PrintNum);
    c.lineEdit_SavePath->setText(m_CurPrintImageSavePath);

    // The pending twins start equal to the committed values, so an untouched form counts as
    // unchanged. They are set after the setValue calls, whose slots may run.
    m_nPendingPrintNum = m_PrintNum;
    m_nPendingIsDeskew = m_nIsDeskew;
    m_nPendingPrintSize = m_nPrintSize;
    m_nPendingIsCombine = m_nIsCombine;
    m_nPendingIsOrignal = m_nIsOrignal;
    m_nPendingIsAutoExposure = m_nIsAutoExposure;
    m_nPendingExposureValue = m_nExposureValue;
}

void ZelvoPrint::OnConfigDlg()
{
    // Shown before it is measured, because the frame around a window is not reliably known until
    // the window is on screen.
    m_pConfigWidget->show();
    // Centred over the main window (where the user looks), kept on its screen.
    QRect frame = m_pConfigWidget->frameGeometry();
    frame.moveCenter(frameGeometry().center());
    if (const QScreen* shown = screen()) {
        const QRect room = shown->availableGeometry();
        // qMin keeps the right edge on the screen, and the outer qMax wins if both edges cannot
        // fit. With room from 0 to 1919 and a frame 600 wide, a left of 1500 becomes 1920 - 600 =
        // 1320; a frame 2000 wide gives -80, raised to 0. The + 1 is needed because QRect::right()
        // is the last pixel inside.
        frame.moveLeft(qMax(room.left(), qMin(frame.left(), room.right() + 1 - frame.width())));
        frame.moveTop(qMax(room.top(), qMin(frame.top(), room.bottom() + 1 - frame.height())));
    }
    m_pConfigWidget->move(frame.topLeft());
    m_pConfigWidget->raise();
    m_pConfigWidget->activateWindow();
}

// Copies the form into the pending members for OnSure and OnCancel. Exposure is not read here, so
// its pending flag and value must already be current when either of them runs. With neither size
// button checked, the pending size keeps its last value.
void ZelvoPrint::CollectSettingsForm()
{
    auto& c = configUi;
    m_nPendingIsDeskew = c.rB_Deskew->isChecked() ? 1 : 0;
    if (c.rB_A3->isChecked())
        m_nPendingPrintSize = 1;
    if (c.rB_A4_2->isChecked())
        m_nPendingPrintSize = 0;
    m_nPendingIsCombine = c.cB_IDCard->isChecked() ? 1 : 0;
    m_nPendingIsOrignal = c.cB_Original->isChecked() ? 1 : 0;
    m_nPendingPrintNum = c.spB_PrintNum->value();
}

void ZelvoPrint::OnSure()
{
    auto& c = configUi;
    CollectSettingsForm();
    if (m_nIsDeskew != m_nPendingIsDeskew) {
        m_nIsDeskew = m_nPendingIsDeskew;
        c.rB_Deskew->setChecked(m_nIsDeskew != 0);
        OnCbDeskew();
    }
    if (m_nPrintSize != m_nPendingPrintSize)
        m_nPrintSize = m_nPendingPrintSize;
    // The size is applied on each confirmation, changed or not.
    if (m_nPrintSize == 0)
        OnScanSizeA4();
    else
        OnScanSizeA3();
    if (m_nIsCombine != m_nPendingIsCombine) {
        m_nIsCombine = m_nPendingIsCombine;
        c.cB_IDCard->setChecked(m_nIsCombine != 0);
    }
    if (m_nIsOrignal != m_nPendingIsOrignal) {
        m_nIsOrignal = m_nPendingIsOrignal;
        c.cB_Original->setChecked(m_nIsOrignal != 0);
    }
    if (m_PrintNum != m_nPendingPrintNum)
        m_PrintNum = m_nPendingPrintNum;
    const bool flagChanged = m_nIsAutoExposure != m_nPendingIsAutoExposure;
    // The flag is committed before the values are compared, since valueChanged tests the new mode.
    // Example: automatic is on with 5 stored, and the user switches it off and sets 7; the flag
    // becomes 0, 7 is stored, and the last branch sends 7 to the camera. While automatic is on, a
    // differing pending value is not committed.
    m_nIsAutoExposure = m_nPendingIsAutoExposure;
    // A value set with automatic exposure staying off is what the camera runs with: it is kept.
    const bool valueChanged = m_nIsAutoExposure == 0 && m_nExposureValue != m_nPendingExposureValue;
    if (valueChanged)
        m_nExposureValue = m_nPendingExposureValue;
    if (flagChanged && m_nIsAutoExposure != 0)
        ZelvoDevice_SetCameraControl(m_hDevice, ZelvoControlExposure, 0, 1);
    else if (flagChanged || valueChanged)
        ZelvoDevice_SetCameraControl(m_hDevice, ZelvoControlExposure, m_nExposureValue, 0);
    m_pConfigWidget->hide();
}

void ZelvoPrint::OnCancel()
{
    auto& c = configUi;
    // Collecting first makes the pending members mirror the form, so each comparison below finds a
    // control that differs from its committed value, and only those are put back.
    CollectSettingsForm();
    if (m_nIsDeskew != m_nPendingIsDeskew)
        c.rB_Deskew->setChecked(m_nIsDeskew != 0);
    if (m_nPrintSize != m_nPendingPrintSize) {
        c.rB_A4_2->setChecked(m_nPrintSize == 0);
        c.rB_A3->setChecked(m_nPrintSize != 0);
    }
    if (m_nIsCombine != m_nPendingIsCombine)
        c.cB_IDCard->setChecked(m_nIsCombine != 0);
    if (m_nIsOrignal != m_nPendingIsOrignal)
        c.cB_Original->setChecked(m_nIsOrignal != 0);
    if (m_PrintNum != m_nPendingPrintNum)
        c.spB_PrintNum->setValue(m_PrintNum);
    // Exposure: the committed flag, value and enabled state come back, and the camera with them.
    const bool flagChanged = m_nIsAutoExposure != m_nPendingIsAutoExposure;
    const bool valueChanged = m_nExposureValue != m_nPendingExposureValue;
    if (valueChanged) {
        // With signals blocked, the setValue calls do not run setExposureValue, and the camera
        // gets its value once, further down. The link between slider and box is cut as well, so
        // both are set by hand.
        const QSignalBlocker sliderBlock(c.Slider_Exposure);
        const QSignalBlocker spinBlock(c.spinBox_exposure);
        c.Slider_Exposure->setValue(m_nExposureValue);
        c.spinBox_exposure->setValue(m_nExposureValue);
        m_nPendingExposureValue = m_nExposureValue;
    }
    if (flagChanged) {
        const bool automatic = m_nIsAutoExposure != 0;
        // setChecked emits no clicked, so OnCbAutoExposure does not run, and the enabled state of
        // slider and box is restored here.
        c.cB_AutoExposure->setChecked(automatic);
        c.Slider_Exposure->setEnabled(!automatic);
        c.spinBox_exposure->setEnabled(!automatic);
        m_nPendingIsAutoExposure = m_nIsAutoExposure;
    }
    if (flagChanged && m_nIsAutoExposure != 0)
        ZelvoDevice_SetCameraControl(m_hDevice, ZelvoControlExposure, 0, 1);
    else if (flagChanged || valueChanged)
        ZelvoDevice_SetCameraControl(m_hDevice, ZelvoControlExposure, m_nExposureValue, 0);
    m_pConfigWidget->hide();
}

void ZelvoPrint::OnRestore()
{
    m_ischangeDPI = 0;
    // Follows the size button as it stands in the form, confirmed or not.
    UseDefaultPageSizes(configUi.rB_A3->isChecked());
}

void ZelvoPrint::OnHelp()
{
    // The help ships as HTML beside the program; without a program to show it, say where it is.
    const QString help = m_strAppPath + QStringLiteral("/ZelvoPrint.html");
    // The path is captured by value, so the message can still use it if the callback runs after
    // OnHelp has returned.
    ShellOpenHook(help, this, [this, help] {
        Prompts::information(m_pConfigWidget, LanguageText(QStringLiteral("STRING_PRINT_TIPS")),
            LanguageText(QStringLiteral("STRING_BANGZHU_WUFA_DAKAI")) + QLatin1Char('\n') + help);
    });
}

void ZelvoPrint::OnSelectSavePath()
{
    const QString title = m_bLanguageLoaded
        ? LanguageText(QStringLiteral("STRING_BAOCUN_LUJING_BIAOTI"))
        : tr("保存路径");
    const QString folder = Prompts::getExistingDirectory(this, title, m_CurPrintImageSavePath);
    if (folder.isEmpty())
        return;
    // The folder takes effect at once, without a pending twin, so OnCancel does not bring the old
    // one back.
    m_CurPrintImageSavePath = folder;
    configUi.lineEdit_SavePath->setText(folder);
}

void ZelvoPrint::ApplyButtonStyles()
{
    ui.pB_Cut->setStyleSheet(buttonStyle(QStringLiteral("pB_Cut.png")));
    ui.pB_Memu->setStyleSheet(buttonStyle(QStringLiteral("paramset.png")));
    ui.pB_Print->setStyleSheet(buttonStyle(QStringLiteral("print.png")));
    ui.pB_ScanPrint->setStyleSheet(buttonStyle(QStringLiteral("DnBar_scan.png")));
    ui.pB_switchView->setStyleSheet(buttonStyle(QStringLiteral("pB_Scrn.png")));
}

void ZelvoPrint::LoadLanguageTexts()
{
    // -1 asks for the system's language, chosen as the main program chooses it.
    m_strLanguageCode = m_bLanguageIndex == -1 ? LanguageCodeForLanguageId(SystemLanguageId())
                                               : QString::number(m_bLanguageIndex);
    ApplyQtTranslation(m_strLanguageCode);
    // The flavour is set before LoadLanguage so that it is in force when the texts are read.
    SetLanguageReaderFlavor(LanguageReaderFlavor::ZelvoPrint);
    m_bLanguageLoaded = LoadLanguage(m_strLanguageCode);
}

void ZelvoPrint::ApplyLanguageTexts()
{
    if (!m_bLanguageLoaded)
        return;
    const auto T = [](const char* key) { return LanguageText(QString::fromLatin1(key)); };

    setWindowTitle(T("STRING_DAYING"));
    ui.label_Config->setText(T("STRING_PRINT_CONFIG"));
    ui.label_3->setText(T("STRING_PRINT_ADJUSTMENT"));
    // The captions for crop, preview and scan are those of the live view, the same ones
    // LeavePreview sets; applied during a preview, they would replace what EnterPreview wrote.
    ui.label_cut->setText(QString());
    ui.label_PreView->setText(T("STRING_DAYING_YULAN"));
    ui.label_Scan->setText(T("STRING_PRINT_SCAN"));
    ui.label_Print->setText(T("STRING_DAYING"));
    ui.cB_SelectAll->setText(T("STRING_PRINT_SELECTALL"));

    auto& c = configUi;
    m_pConfigWidget->setWindowTitle(T("STRING_PRINT_CONFIG"));
    c.label_Deskew->setText(T("STRING_PRINT_DESKEW"));
    c.rB_Deskew->setText(T("STRING_PRINT_AUTOCROP"));
    c.label_Size->setText(T("STRING_PRINT_SIZE"));
    c.cB_IDCard->setText(T("STRING_PRINT_IDCARDCOMBINE"));
    c.cB_Original->setText(T("STRING_PRINT_ORIGINAL"));
    c.label_PrintNum->setText(T("STRING_PRINT_NUM"));
    c.groupBox_Standardization->setTitle(T("STRING_PRINT_STANDARDIZATION"));
    c.label_StandardSize->setText(T("STRING_PRINT_STANDARDSIZE"));
    c.pB_CheckDPI->setText(T("STRING_PRINT_CHECKDPI"));
    c.pB_Restore->setText(T("STRING_PRINT_RESTORE"));
    c.label_SavePath->setText(T("STRING_BAOCUN_LUJING"));
    c.pB_SelectSavePath->setText(T("STRING_PRINT_SELECTPATH"));
    c.pB_Help->setText(T("STRING_PRINT_HELP"));
    c.cB_AutoExposure->setText(T("STRING_ZIDONG_BAOGUANG"));
    c.label_ExposureValue->setText(T("STRING_BAOGUANG_ZHI"));
    c.pB_Sure->setText(T("STRING_QUEREN"));
    c.pB_Cancel->setText(T("STRING_QUXIAO"));

    ui.pB_Memu->setToolTip(RichTooltip(T("STRING_PRINT_CONFIG")));
    ui.pB_Cut->setToolTip(RichTooltip(T("STRING_PRINT_CUT")));
    ui.pB_switchView->setToolTip(RichTooltip(T("STRING_DAYING_YULAN")));
    ui.pB_ScanPrint->setToolTip(RichTooltip(T("STRING_PRINT_SCAN")));
    ui.pB_Print->setToolTip(RichTooltip(T("STRING_DAYING")));

    // Every language's texts show whole in the forms' places.
    for (QWidget* form : { static_cast<QWidget*>(this), m_pConfigWidget }) {
        for (QWidget* text : form->findChildren<QWidget*>()) {
            const bool fits = qobject_cast<QLabel*>(text)
                || (qobject_cast<QAbstractButton*>(text) && !qobject_cast<QToolButton*>(text));
            // The settings window is a child of the main window, so findChildren on the main
            // window returns its widgets too. The window() test leaves each widget to the pass for
            // its own window, so none is fitted twice.
            if (fits && text->window() == form)
                KeepTextWhole(text);
        }
    }
}
