#include "PreVideoDlg.h"

#include "Codepage.h"
#include "Folivant.h"
#include "ProgramFolder.h"
#include "ProgramState.h"
#include "Prompts.h"
#include "QInitFileSetting.h"
#include "WindowBus.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

PreVideoDlg::PreVideoDlg(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setWindowTitle(tr("视频预览"));
    setWindowFlags(Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    CreateControls();
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette palette(QColor(200, 200, 200));
    setPalette(palette);
    setMinimumSize(1000, 700);
}

PreVideoDlg::~PreVideoDlg()
{
    PreviewRunning = false;
}

// The controls the capture link needs; the live view and the rest of the dialog build on them.
void PreVideoDlg::CreateControls()
{
    Settings = std::make_unique<QInitFileSetting>();
    PrefixEdit = new QLineEdit(QStringLiteral("zelvo"), this);
    CaptureButton = new QPushButton(tr("拍照"), this);
    DeskewBox = new QCheckBox(tr("纠偏"), this);
    BlackEdgeBox = new QCheckBox(tr("去黑边"), this);
    ResolutionList = new QComboBox(this);
    FileTypeList = new QComboBox(this);
}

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

void PreVideoDlg::sendFolderMessage()
{
    if (!MainWindowPtr || MainWindowPtr->CaptureProgramWindow == 0)
        return;
    // The GBK form of the folder without a terminating zero. A folder longer than the old
    // 259-byte buffer is sent whole: cutting it would name another folder.
    WindowBus::SendCopyData(MainWindowPtr->CaptureProgramWindow, MainWindowPtr->WindowId(),
        FolderMessageTag, ToGbk(ScanFolder));
}

int PreVideoDlg::NextNumberIn(const QString& folder, const QString& prefix,
    const QString& extension, int suffixLength)
{
    const QDir dir(folder);
    const QStringList names = dir.entryList({ prefix + QLatin1Char('*') + extension },
        QDir::Files | QDir::NoSymLinks | QDir::Hidden, QDir::NoSort);
    int largest = -1;
    const int expected = prefix.size() + suffixLength + extension.size();
    for (const QString& name : names) {
        if (name.size() != expected)
            continue;
        const int number = name.mid(prefix.size(), suffixLength).toInt();
        largest = qMax(largest, number);
    }
    return largest + 1;
}

void PreVideoDlg::modifyFileNumber()
{
    const QString prefix = PrefixEdit->text();
    if (prefix.isEmpty() || FileExtension.isEmpty())
        return;
    NextFileNumber = NextNumberIn(ScanFolder, prefix, FileExtension, SuffixLength);
}

void PreVideoDlg::StopPreview()
{
    // The in-program live view is not built; with no view there is nothing to stop.
    if (!PreviewView || !PreviewRunning)
        return;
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
