#pragma once

#include "ComposeWorker.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <memory>

class FolderNameDlg;
class FreeCoposeItem;
class InfoDlg;
class TSQThread;

// The name of the last free composite and the path of its picture's side file, set by the
// canvas's compose command.
extern QString FreeComposeName;
extern QString FreeComposeSidePath;

// Runs the canvas's worker (argument: the canvas).
void FreeComposeThreadProc(void* canvas);

// The free canvas: a stack of pages as wide as the canvas, on which dropped pictures are placed
// by the mouse, blank bands removed, and the whole saved as one picture and as pages.
class FreeComposeWidget : public QWidget {
    Q_OBJECT
public:
    explicit FreeComposeWidget(QWidget* parent = nullptr);
    // A running worker is cancelled and waited for.
    ~FreeComposeWidget() override;

    void AddItem(const QString& path, const QPoint& point);
    int ItemAt(const QPoint& point) const;
    void RemoveBlankArea(const QRect& area, bool shrink);
    void SetBlankArea(const QRect& area) { BlankArea = area; }
    QRect BlankAreaRect() const { return BlankArea; }
    // Removes every page that holds no picture; returns the pages left.
    QList<QRect> RemoveEmptyPages();
    QPoint ToPagePoint(const QRect& rect) const;

    int Count() const { return int(Items.size()); }
    FreeCoposeItem* Item(int i) const { return Items.value(i); }
    int Current() const { return CurrentIndex; }
    InfoDlg* WaitWindow() const { return Wait; }
    FolderNameDlg* NameDialog() const { return NameDlg; }
    bool IsSaving() const;

signals:
    void curItemChangedSignal(const QString& name);

public slots:
    void deleteItemSlot();
    void clearItemsSlot();
    void deleteEmptySlot();
    void composeSlot();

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
    friend void FreeComposeThreadProc(void* canvas);
    QList<QRect> itemRects() const;
    void finishSave(bool done);

    QList<FreeCoposeItem*> Items;
    int CurrentIndex = -1;
    bool Pressed = false;
    QPoint PressPoint;
    QPoint ItemOrigin;
    QRect BlankArea;
    FolderNameDlg* NameDlg = nullptr;
    InfoDlg* Wait = nullptr;
    TSQThread* Thread = nullptr;
    FreeComposePlan Plan;
    std::unique_ptr<ComposeRun> Run;
    // The old long picture of the name being replaced.
    QString ReplacedPicture;
};
