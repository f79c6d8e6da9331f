/*
 * Straightens video frames with the last known angle and page while newer measurements run on a
 * worker thread. straighten measures the first frame itself, then hands over a single job at a
 * time when enough frames have passed or the picture changed. The worker publishes its result
 * under the mutex for later frames to use. A generation number lets restart discard a measurement
 * that is still under way.
 */
#include "DeskewTracker.h"

#include "Deskew.h"

#include <cmath>
#include <cstdlib>

namespace {

// A coarse grid of grey samples of a frame, enough to tell that the page moved or a hand came
// over it, and cheap enough for every frame.
constexpr int GridColumns = 64, GridRows = 36;

QByteArray gridSamples(const QImage& frame)
{
    QByteArray samples(GridColumns * GridRows, Qt::Uninitialized);
    // The lines are read as QRgb below, which needs 32 bits per pixel.
    const QImage image
        = frame.format() == QImage::Format_RGB32 || frame.format() == QImage::Format_ARGB32
        ? frame
        : frame.convertToFormat(QImage::Format_RGB32);
    char* out = samples.data();
    for (int row = 0; row < GridRows; ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(
            image.constScanLine((2 * row + 1) * image.height() / (2 * GridRows)));
        for (int column = 0; column < GridColumns; ++column)
            *out++ = char(qGray(line[(2 * column + 1) * image.width() / (2 * GridColumns)]));
    }
    return samples;
}

// More than one sample in thirty moved far in brightness: camera noise never does that.
bool changedMuch(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return true;
    int moved = 0;
    // Through uchar first, since a plain char may be signed and 200 would then count as -56.
    for (int i = 0; i < a.size(); ++i)
        if (std::abs(int(uchar(a[i])) - int(uchar(b[i]))) > 40)
            ++moved;
    // Of the 2304 samples, 77 must have moved: 77 * 30 is 2310, while 76 * 30 is only 2280.
    return moved * 30 > a.size();
}

} // namespace

DeskewTracker::~DeskewTracker()
{
    {
        // Set under the lock, so the worker cannot miss the wake-up between testing its condition
        // and going to sleep.
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    // The thread exists only once a repeated measurement was asked for.
    if (worker.joinable())
        worker.join();
}

DeskewTracker::Fit DeskewTracker::measure(const QImage& frame, const Fit* previous)
{
    Fit result;
    const double found = Deskew::FindSkewDegrees(frame);
    // Follow the page smoothly while it lies still, but jump when it was moved.
    if (!previous || std::abs(found - previous->angle) > 1.0)
        result.angle = found;
    else
        result.angle = 0.5 * previous->angle + 0.5 * found;
    // Searched at the smoothed angle, not the one just found, because the frames are turned by the
    // smoothed one and the rectangle is valid only for that turn.
    result.page = Deskew::PageAfterTurn(frame, result.angle);
    result.frameSize = frame.size();
    return result;
}

QImage DeskewTracker::straighten(const QImage& frame)
{
    if (frame.isNull())
        return frame;
    const QByteArray samples = gridSamples(frame);
    Fit current;
    bool known = false;
    {
        std::lock_guard<std::mutex> lock(mutex);
        // A frame of another size makes the stored page rectangle meaningless, so it is measured
        // afresh like a first frame.
        known = hasFit && fit.frameSize == frame.size();
        current = fit;
    }
    if (!known) {
        // The first frame waits for its angle, so no frame leaves unstraightened.
        current = measure(frame, nullptr);
        std::lock_guard<std::mutex> lock(mutex);
        fit = current;
        hasFit = true;
        ++measured;
        lastSamples = samples;
        framesSinceMeasure = 0;
    } else if (++framesSinceMeasure >= RemeasureFrames || changedMuch(samples, lastSamples)) {
        std::lock_guard<std::mutex> lock(mutex);
        // While the worker is busy neither the counter nor the samples are reset, so the request
        // is not lost: the next frame tests it again.
        if (!busy) {
            busy = true;
            job = frame;
            jobGeneration = generation;
            lastSamples = samples;
            framesSinceMeasure = 0;
            if (!worker.joinable())
                worker = std::thread([this] { run(); });
            wake.notify_one();
        }
    }
    // Runs outside the lock with the copied fit, so angle and page belong together even if the
    // worker publishes a new one meanwhile.
    return Deskew::RotatePart(frame, current.angle, current.page);
}

void DeskewTracker::restart()
{
    std::lock_guard<std::mutex> lock(mutex);
    ++generation;
    hasFit = false;
}

// Counts the results that were taken over; one dropped by run() is not included.
int DeskewTracker::measurementCount() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return measured;
}

void DeskewTracker::run()
{
    std::unique_lock<std::mutex> lock(mutex);
    while (true) {
        wake.wait(lock, [this] { return stopping || !job.isNull(); });
        if (stopping)
            return;
        const QImage frame = std::move(job);
        // The job must be null again, or the wait condition would hold at once and the same frame
        // be measured twice.
        job = QImage();
        const int forGeneration = jobGeneration;
        // After a restart the stored angle belongs to another picture and must not be blended into
        // the new one.
        const bool follows = hasFit && forGeneration == generation;
        const Fit previous = fit;
        // Measuring takes long, and straighten needs this lock for each frame.
        lock.unlock();
        const Fit found = measure(frame, follows ? &previous : nullptr);
        lock.lock();
        busy = false;
        // Kept only if there was no restart and the fit in force is for the same frame size; busy
        // is cleared before this in either case, so new jobs can follow.
        if (forGeneration == generation && hasFit && found.frameSize == fit.frameSize) {
            fit = found;
            ++measured;
        }
    }
}
