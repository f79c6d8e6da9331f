#include "ComposeDropReader.h"

#include "ComposeLayout.h"
#include "PictureReader.h"

#include <QMetaObject>
#include <QObject>
#include <QThread>

#include <algorithm>

namespace {

// Decoding is the work: more readers than cores only share them, and each may hold a whole
// picture that cannot be decoded scaled (a large PNG).
constexpr int kMostReaders = 4;

} // namespace

std::function<void(int)> ComposeDropReader::BeforeEachRead;

DroppedPicture DroppedPicture::Read(const QString& path, int listWidth)
{
    DroppedPicture dropped;
    dropped.path = path;
    QSize size;
    dropped.check = ComposePicture::Inspect(path, size);
    if (dropped.check != ComposePicture::Check::Readable)
        return dropped;
    const QList<ComposeLayout::Row> rows = ComposeLayout::LayoutRows({ size }, listWidth);
    if (!rows.isEmpty()) {
        // Its header was checked above: read once, at the list's size.
        Imaging::ReadOptions options;
        options.scaledTo = rows.first().picture.size();
        dropped.picture = Imaging::ReadPicture(path, options).image;
        if (dropped.picture.isNull()) {
            // Gone or broken since its header was read: unreadable, as the list counts it.
            dropped.check = ComposePicture::Check::Unreadable;
            return dropped;
        }
    }
    dropped.size = size;
    return dropped;
}

ComposeDropReader::ComposeDropReader(const QStringList& paths, int listWidth)
    : paths(paths)
    , listWidth(listWidth)
    , pictures(size_t(paths.size()))
{
    pool.setMaxThreadCount(std::clamp(QThread::idealThreadCount(), 1, kMostReaders));
}

ComposeDropReader::~ComposeDropReader()
{
    cancel();
    wait();
}

void ComposeDropReader::start(QObject* context, std::function<void(int)> progress)
{
    const int readers = std::min(pool.maxThreadCount(), count());
    for (int i = 0; i < readers; ++i)
        pool.start([this, context, progress] { readNext(context, progress); });
}

void ComposeDropReader::readNext(QObject* context, const std::function<void(int)>& progress)
{
    for (int i = next++; i < count() && !cancelled; i = next++) {
        if (BeforeEachRead)
            BeforeEachRead(i);
        pictures[size_t(i)] = DroppedPicture::Read(paths.at(i), listWidth);
        const int done = ++read;
        QMetaObject::invokeMethod(
            context, [progress, done] { progress(done); }, Qt::QueuedConnection);
    }
}
