#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>

#include <condition_variable>
#include <mutex>
#include <thread>

// Automatic deskew of a live video. A page under a fixed camera keeps its angle while it lies
// still, and measuring it costs several frames' time, so the angle and the page are measured on
// the first frame and afterwards again about once a second, or as soon as the picture changed
// much, on a thread of their own; every frame is turned by the angle last found and only the
// page's part of it is turned and kept.
class DeskewTracker {
public:
    DeskewTracker() = default;
    ~DeskewTracker(); // waits for a measurement under way
    DeskewTracker(const DeskewTracker&) = delete;
    DeskewTracker& operator=(const DeskewTracker&) = delete;

    // The frame straightened and cut to the page (Format_RGB32). One thread at a time.
    QImage straighten(const QImage& frame);
    // Forgets the angle found so far: the next frame is measured afresh.
    void restart();
    // Measurements finished since the tracker was made.
    int measurementCount() const;

    // Frames between two measurements of an unchanged picture (a second of video).
    static constexpr int RemeasureFrames = 30;

private:
    struct Fit {
        double angle = 0; // degrees, as Deskew::Rotate takes them
        QRect page; // in the turned frame; empty: all of it
        QSize frameSize;
    };
    static Fit measure(const QImage& frame, const Fit* previous);
    void run(); // the measuring thread

    // Caller's thread only.
    QByteArray lastSamples; // of the frame last measured
    int framesSinceMeasure = 0;

    mutable std::mutex mutex;
    std::condition_variable wake;
    std::thread worker;
    bool stopping = false;
    bool hasFit = false;
    Fit fit;
    int generation = 0; // bumped by restart(): what an older measurement found is dropped
    QImage job; // the frame waiting to be measured
    int jobGeneration = 0;
    bool busy = false;
    int measured = 0;
};
