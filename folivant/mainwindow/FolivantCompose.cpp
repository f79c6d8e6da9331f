// The compose windows of the main window: building them and the commands that show them.
#include "FolivantCompose.h"

#include "CVxListView.h"
#include "ComposeView.h"
#include "Folivant.h"
#include "FreeComposeView.h"
#include "MakePDFView.h"
#include "PixListViewer.h"

// Builds both compose windows up front and hidden, so the menu commands only show what already
// exists, and closing the main window empties them again. A file change signalled by ComposeWindow
// comes back to the main window, which then reloads its first picture list.
void CreateComposeWindows(Folivant* window)
{
    window->ComposeWindow = new ComposeView(window);
    window->ComposeWindow->setGeometry(170, 110, 500, 620);
    window->ComposeWindow->hide();
    window->FreeComposeWindow = new FreeComposeView(window);
    window->FreeComposeWindow->setGeometry(100, 60, 800, 600);
    window->FreeComposeWindow->hide();
    QObject::connect(window->ComposeWindow, &ComposeView::curFileChangedSignal, window,
        &Folivant::curPixChangedSlot);
}

void CloseComposeWindows(Folivant* window)
{
    if (window->ComposeWindow) {
        if (window->ComposeWindow->isVisible())
            window->ComposeWindow->close();
        // Outside the visibility test, so a hidden window is emptied too; the window object must
        // therefore survive close().
        window->ComposeWindow->ClearItems();
    }
    if (window->FreeComposeWindow) {
        if (window->FreeComposeWindow->isVisible())
            window->FreeComposeWindow->close();
        window->FreeComposeWindow->ClearItems();
    }
    if (window->PdfWindow) {
        if (window->PdfWindow->isVisible())
            window->PdfWindow->close();
        window->PdfWindow->ClearPdfSlot();
    }
}

void Folivant::picComposeSlot()
{
    if (!ComposeWindow)
        return;
    ComposeWindow->showNormal();
    // Taken afresh at each showing, so the save folder follows the folder the first list has now.
    if (FileListPanel)
        ComposeWindow->SetSaveFolder(FileListPanel->FirstList->GetFileFolder());
}

void Folivant::picCompose2Slot()
{
    if (FreeComposeWindow)
        FreeComposeWindow->showNormal();
}

void Folivant::curPixChangedSlot()
{
    // Setting the list's own folder again changes no path; it makes the list read the disk anew.
    if (FileListPanel)
        FileListPanel->FirstList->SetFileFolder(FileListPanel->FirstList->GetFileFolder());
}
