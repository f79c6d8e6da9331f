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
    if (!isAtOrBelow(path, from))
        return;
    path = to + path.mid(from.size());
    adoptMovedCopy();
}

void PixWidget::ForgetDeletedPath(const QString& deleted)
{
    if (path.isEmpty() || !isAtOrBelow(path, deleted))
        return;
    if (!layer->HasShapes() && !AnyColorModeOn())
        Clear();
}

void PixWidget::Clear()
{
    layer->ClearShapes();
    thresholdOn = grayOn = reverseOn = adaptiveOn = false;
    if (MainWindowPtr)
        MainWindowPtr->UncheckColorModeActions();
    path.clear();
    picture = QPixmap();
    update();
}
