#pragma once

#include <QSize>
#include <QString>

class CVxListView;
class FolderNameDlg;
class InfoDlg;
class QWidget;
struct ComposeOutcome;

// What the save commands of the compose list, the compose preview and the free canvas share on
// the GUI thread: the name, the overwrite question, the wait window and the report.
namespace ComposeSaving {

// Longest name the user may give a composite.
inline constexpr int kMaxNameChars = 20;

// The page: a camera picture turned upright (the main window's picture size, width and height
// exchanged).
QSize PageSize();

// Runs the name dialog (centred, emptied) and checks the name. False when the user gave none or
// the name was refused; the refusal has been shown with boxParent as parent.
bool AskName(FolderNameDlg* dialog, QWidget* boxParent, QString& name);

enum class Overwrite { Yes, Cancel, Modify };
// Asks whether to overwrite files of the same name.
Overwrite AskOverwrite();

// Shows the wait window, centred, with the count at 0 of steps and its Cancel button.
void ShowWaitWindow(InfoDlg* wait, int steps);

// The message for a failed run that was not cancelled; diskFull is the window's own text for a
// full disk.
QString FailureText(const ComposeOutcome& outcome, const QString& diskFull);

// The file lists of the main window (null without one).
CVxListView* FirstList();
CVxListView* SecondList();
// Drops the list's entries of this path, or of this name when path is empty, without touching
// any file.
void ForgetEntries(CVxListView* list, const QString& path, const QString& name = QString());
// Puts the file at the top of the first list, once.
void PutFirstInFirstList(const QString& path, const QString& name);

// The long picture of a name the user agreed to replace (empty when there was none).
QString PictureToReplace(const QString& picturePath);
// After a run that wrote only the pages: the old long picture of the name goes too, so no half of
// the old pair stays beside the new pages. Returns what the done message adds: nothing, or that
// the old picture could not be removed and was kept.
QString RemoveReplacedPicture(const QString& picturePath);

} // namespace ComposeSaving
