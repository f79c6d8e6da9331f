#include "FolivantRemark.h"

#include "CustomizeViewer.h"
#include "Folivant.h"
#include "PreVideoDlg.h"
#include "ProcessLauncher.h"
#include "Prompts.h"
#include "RemarkWidget.h"
#include "WindowBus.h"

#include <QFileInfo>

void CreateRemarkPanel(Folivant* window)
{
    window->RemarkPanel = new RemarkWidget(window);
    window->RemarkPanel->hide();
    QObject::connect(window->RemarkPanel, &RemarkWidget::AddRemarkImageSignal, window->CentralView,
        &CustomizeViewer::SetRemarkPixSlot);
    QObject::connect(window->RemarkPanel, &RemarkWidget::AddRemarkAreaSignal, window->CentralView,
        &CustomizeViewer::AddRemarkAreaSlot);
}

void ShowRemarkPanel(Folivant* window)
{
    if (!window->RemarkPanel)
        return;
    window->RemarkPanel->move(850, 600);
    window->RemarkPanel->show();
}

void OpenCapturePreview(Folivant* window)
{
    if (window->CaptureProgramWindow != 0) {
        WindowBus::RaiseWindow(window->CaptureProgramWindow);
        return;
    }
    const QString folder = window->PreviewDialog ? window->PreviewDialog->ScanFolder : QString();
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        Prompts::information(
            window, Folivant::tr("提示"), Folivant::tr("当前扫描路径不存在, 请先创建扫描路径！"));
        return;
    }
    ProcessLauncher::StartCompanion(QStringLiteral("zelvoSample"),
        { folder + QStringLiteral("/|") + QString::number(window->WindowId()) });
}
