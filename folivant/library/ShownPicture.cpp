/*
 * Passes a file's move or deletion on to the main window's picture editor, and does nothing while
 * there is no main window, central view or editor.
 */
#include "ShownPicture.h"

#include "CustomizeViewer.h"
#include "Folivant.h"
#include "PixWidget.h"
#include "ProgramState.h"

namespace ShownPicture {

static PixWidget* editor()
{
    if (!MainWindowPtr || !MainWindowPtr->CentralView)
        return nullptr;
    return MainWindowPtr->CentralView->Editor();
}

void Moved(const QString& path, const QString& newPath)
{
    if (PixWidget* e = editor())
        e->FollowMovedPath(path, newPath);
}

void Deleted(const QString& path)
{
    if (PixWidget* e = editor())
        e->ForgetDeletedPath(path);
}

} // namespace ShownPicture
