// The editor's answers to renames, moves and deletes of the shown file by the folder tree and
// the file list.
#include "PixWidget.h"

#include "AnnotationLayerWidget.h"
#include "Folivant.h"
#include "ProgramState.h"

static bool isAtOrBelow(const QString& path, const QString& place)
{
    return !place.isEmpty() && path.startsWith(place)
        && (path.size() == place.size() || path.at(place.size()) == QLatin1Char('/'));
}

void PixWidget::FollowMovedPath(const QString& from, const QString& to)
{
    if (isAtOrBelow(path, from))
        path = to + path.mid(from.size());
}

void PixWidget::ForgetDeletedPath(const QString& deleted)
{
    if (path.isEmpty() || !isAtOrBelow(path, deleted))
        return;
    layer->ClearShapes();
    thresholdOn = grayOn = reverseOn = adaptiveOn = false;
    if (MainWindowPtr)
        MainWindowPtr->UncheckColorModeActions();
    path.clear();
    picture = QPixmap();
    update();
}
