/*
 * Builds the remark panel and connects its two signals to the central view, then places and shows
 * it on request. CentralView must exist before the panel is created, because the connections need
 * their receiver.
 */
#include "FolivantRemark.h"

#include "CustomizeViewer.h"
#include "Folivant.h"
#include "RemarkWidget.h"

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
