#pragma once

#include "ComposeWorker.h"

#include <QImage>
#include <QList>
#include <QStringList>
#include <QWidget>

#include <memory>

class CoposeItem;
class FolderNameDlg;
class InfoDlg;
class TSQThread;

// The name of the last composite and its picture's path, set by the list's save command.
extern QString ComposeName;
extern QString ComposePicturePath;

// Runs the compose list's worker (argument: the list).
void ComposeThreadProc(void* list);

// The compose list: dropped pictures, one row each, ordered by dragging one entry onto another,
// saved as one long picture and as pages.
class ComposeWidget : public QWidget {
    Q_OBJECT
public:
    explicit ComposeWidget(QWidget* parent = nullptr);
    // A running worker is cancelled and waited for.
    ~ComposeWidget() override;

    void AppendFile(const QString& path);
    void InsertFile(int index, const QString& path);
    int ItemAt(const QPoint& point) const;
    void LayoutItems();
    int MeasureItems();

    // Checks that there is something to compose (with the list's message when not).
    bool Compose();
    // The long picture of the entries, read now from their files; null when too large.
    QImage GetComposite();

    int Count() const { return int(Items.size()); }
    CoposeItem* Item(int i) const { return Items.value(i); }
    int Current() const { return CurrentIndex; }
    int Hover() const { return HoverIndex; }
    int Widest() const { return WidestPicture; }
    int StackHeight() const { return StackedHeight; }
    InfoDlg* WaitWindow() const { return Wait; }
    FolderNameDlg* NameDialog() const { return NameDlg; }
    // Whether a save runs (its wait window is up).
    bool IsSaving() const;

    // The format a drag out of the list carries besides the path, naming the list it came from.
    static QString EntryFormat();
    QByteArray EntryToken() const;

public slots:
    void deleteItemSlot();
    void clearItemsSlot();
    void saveSlot();

protected:
    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dragLeaveEvent(QDragLeaveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    friend void ComposeThreadProc(void* list);
    // Makes an entry; a picture too large to compose is refused with a message (null).
    CoposeItem* makeItem(const QString& path);
    CoposeItem* acceptItem(CoposeItem* item);
    // Adds the dropped files, read beside the GUI thread (before the entry at target, or at the
    // end when it is -1).
    void addDroppedFiles(const QStringList& paths, int target);
    void changed();
    void applyHeightRule();
    void finishSave(bool done);

    int WidestPicture = 0;
    int StackedHeight = 0;
    int HoverIndex = -1;
    bool Pressed = false;
    int CurrentIndex = -1;
    QList<CoposeItem*> Items;
    FolderNameDlg* NameDlg = nullptr;
    TSQThread* Thread = nullptr;
    InfoDlg* Wait = nullptr;
    // The run the worker works on; its data is a copy, never touched while it runs.
    ComposePlan Plan;
    std::unique_ptr<ComposeRun> Run;
    // The old long picture of the name being replaced.
    QString ReplacedPicture;
    // Dropped files are being read: another drop of files waits for none.
    bool ReadingDrop = false;
};
