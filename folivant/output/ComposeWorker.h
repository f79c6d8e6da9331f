#pragma once

#include "ComposeFiles.h"
#include "ComposeLayout.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

#include <atomic>

// What a compose worker shares with its window: the window sets cancel, the worker leaves the
// outcome, which the window reads after the worker's last event.
struct ComposeRun {
    std::atomic<bool> cancel { false };
    ComposeOutcome outcome;
};

// The compose list's run, planned on the GUI thread: the pictures stacked into the long picture
// and packed into pages.
struct ComposePlan {
    QStringList paths;
    QList<QSize> sizes; // upright pixel sizes when dropped; empty for an unreadable entry
    QSize pageSize;
    QList<QList<ComposeLayout::Placement>> pages;
    QList<int> tops; // of each picture in the long picture
    QSize longSize;
    bool longPicture = false; // whether the long picture is written
    QString pagePath;
    QString picturePath;

    // Plans the run for these pictures.
    static ComposePlan Make(const QStringList& paths, const QList<QSize>& sizes,
        const QSize& pageSize, const QString& pagePath, const QString& picturePath);
    // Steps the worker reports: one per picture, one for the long picture.
    int Steps() const { return int(paths.size()) + (longPicture ? 1 : 0); }
};

// The free canvas's run, planned on the GUI thread after its empty pages were removed: each
// picture at its own size in page pixels.
struct FreeComposePlan {
    struct Item {
        QString path;
        QRect rect; // in page pixels: its top-left corner and its pixel size when dropped
    };
    QList<Item> items;
    QSize pageSize;
    QList<int> pageTops; // in page pixels
    int compositeHeight = 0;
    bool longPicture = false;
    QString pagePath;
    QString picturePath;

    int Steps() const
    {
        return int(ComposeLayout::CompositeBands(pageTops, pageSize.height(), compositeHeight)
                       .size())
            + (longPicture ? 1 : 0);
    }
};

// The long picture of the pictures as the compose list writes it; null when it is too large or a
// picture cannot be read.
QImage StackPictures(const QStringList& paths, const QList<QSize>& sizes);

// Write the files of the plan, posting ProgressEvent after each step and, at the end, done (1004
// or 1006) or ComposeFailedEvent (1008) to receiver. Run on the worker thread.
void ComposeWorker(const ComposePlan& plan, ComposeRun& run, QObject* receiver);
void FreeComposeWorker(const FreeComposePlan& plan, ComposeRun& run, QObject* receiver);
