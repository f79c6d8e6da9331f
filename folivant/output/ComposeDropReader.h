#pragma once

#include "ComposePicture.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <vector>

class QObject;

// A dropped picture as the compose list takes it: its upright size, whether it can be composed,
// and its copy scaled to the row it gets in a list of the width it was read for.
struct DroppedPicture {
    QString path;
    ComposePicture::Check check = ComposePicture::Check::Unreadable;
    QSize size; // empty unless readable
    QImage picture; // null when the picture has no row

    // Reads one picture; safe on any thread.
    static DroppedPicture Read(const QString& path, int listWidth);
};

// Reads the pictures of a drop beside the GUI thread, several at a time, so the list's window
// stays alive and can say how far the reading is. The results keep the order of the paths.
class ComposeDropReader {
public:
    ComposeDropReader(const QStringList& paths, int listWidth);
    // Cancels and waits for the pictures being read.
    ~ComposeDropReader();
    ComposeDropReader(const ComposeDropReader&) = delete;
    ComposeDropReader& operator=(const ComposeDropReader&) = delete;

    // Starts reading. progress runs on context's thread with the number read so far, after each
    // picture; the last call has count() read. context must stay until wait() has returned;
    // calls still queued when it goes are dropped.
    void start(QObject* context, std::function<void(int read)> progress);
    // Pictures not yet begun are left unread.
    void cancel() { cancelled = true; }
    // Waits until no picture is being read any more.
    void wait() { pool.waitForDone(); }
    int count() const { return int(paths.size()); }
    // Every picture, in the order of the paths; only once all are read and wait() has returned.
    const std::vector<DroppedPicture>& results() const { return pictures; }

    // Tests: runs on the reading thread before each picture is read (index into the paths).
    static std::function<void(int index)> BeforeEachRead;

private:
    void readNext(QObject* context, const std::function<void(int)>& progress);

    QStringList paths;
    int listWidth;
    std::vector<DroppedPicture> pictures;
    std::atomic<int> next { 0 };
    std::atomic<int> read { 0 };
    std::atomic<bool> cancelled { false };
    QThreadPool pool;
};
