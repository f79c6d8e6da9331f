#pragma once

#include <QEvent>
#include <QImage>
#include <QStringList>

// Every custom event type of the main program, in one place so no two collide. All are posted
// through the Qt event queue, which deletes them after delivery.
namespace CustomEvents {
constexpr QEvent::Type SnapshotFrameEvent = QEvent::Type(1001);     // live view: frame for a snapshot
constexpr QEvent::Type LiveFrameEvent = QEvent::Type(1002);         // live view: any other frame
constexpr QEvent::Type PdfDoneEvent = QEvent::Type(1003);           // PDF worker wrote its file
constexpr QEvent::Type ComposeDoneEvent = QEvent::Type(1004);       // compose worker wrote its files
constexpr QEvent::Type OcrProgramStartedEvent = QEvent::Type(1005); // the OCR program was started
constexpr QEvent::Type FreeComposeDoneEvent = QEvent::Type(1006);   // free-compose worker is done
constexpr QEvent::Type RemoveEmptyPageEvent = QEvent::Type(1007);   // free-compose canvas: empty page
constexpr QEvent::Type ComposeFailedEvent = QEvent::Type(1008);     // a compose worker failed to write
constexpr QEvent::Type DeleteMovedFilesEvent = QEvent::Type(1009);  // list: delete the files just moved
constexpr QEvent::Type ProgressEvent = QEvent::Type(1010);          // a long job finished a step
constexpr QEvent::Type PdfFailedEvent = QEvent::Type(1011);         // PDF worker failed or was cancelled
} // namespace CustomEvents

// 1009 with the exact source paths that a drop copied completely; the list deletes only those.
// Targets, when given, holds where each one was copied to, in the same order.
class DeleteMovedFilesEvent : public QEvent {
public:
    explicit DeleteMovedFilesEvent(const QStringList& paths = {}, const QStringList& targets = {})
        : QEvent(CustomEvents::DeleteMovedFilesEvent)
        , Paths(paths)
        , Targets(targets)
    {
    }
    QStringList Paths;
    QStringList Targets;
};

// 1010: a long job has finished Done of its Total steps; the owner shows it in its wait window
// (InfoDlg::SetCount), whose Cancel the job checks before its next step.
class ProgressEvent : public QEvent {
public:
    ProgressEvent(int done, int total)
        : QEvent(CustomEvents::ProgressEvent)
        , Done(done)
        , Total(total)
    {
    }
    int Done;
    int Total;
};

// 1001 and 1002: a camera frame as the live view shows it, carried by value from the camera's
// thread to the live view.
class SnapshotFrameEvent : public QEvent {
public:
    explicit SnapshotFrameEvent(const QImage& picture)
        : QEvent(CustomEvents::SnapshotFrameEvent)
        , Picture(picture)
    {
    }
    QImage Picture;
};

class LiveFrameEvent : public QEvent {
public:
    explicit LiveFrameEvent(const QImage& picture)
        : QEvent(CustomEvents::LiveFrameEvent)
        , Picture(picture)
    {
    }
    QImage Picture;
};
