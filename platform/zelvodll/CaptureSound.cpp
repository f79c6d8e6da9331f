#include "CaptureSound.h"

#include "ProgramFolder.h"

#include <QFileInfo>
#include <QThreadPool>
#include <QUrl>

#include <atomic>
#include <functional>
#include <mutex>

#include <gst/gst.h>

namespace CaptureSound {

namespace {

GstElement* player = nullptr;
int plays = 0;

// Plays started; a stop meant for an earlier play leaves a newer one sounding.
std::atomic<int> generation { 0 };
// The player's state changes wait for its pipeline (a stop joins its threads), so they run on a
// worker, one at a time, and a capture does not wait for its sound.
std::mutex playerLock;

void onWorker(std::function<void()> task) { QThreadPool::globalInstance()->start(std::move(task)); }

// The bus of the player tells the end of the sound (or a failure, such as no sound output) on a
// GStreamer thread, which must not stop its own pipeline; a worker stops it, which also frees the
// sound device.
GstBusSyncReply onBusMessage(GstBus*, GstMessage* message, gpointer)
{
    const GstMessageType type = GST_MESSAGE_TYPE(message);
    if (type == GST_MESSAGE_EOS || type == GST_MESSAGE_ERROR) {
        const int ended = generation.load();
        onWorker([ended] {
            const std::lock_guard<std::mutex> lock(playerLock);
            if (player && generation.load() == ended)
                gst_element_set_state(player, GST_STATE_NULL);
        });
    }
    return GST_BUS_DROP;
}

GstElement* ensurePlayer()
{
    if (player)
        return player;
    if (!gst_init_check(nullptr, nullptr, nullptr))
        return nullptr;
    player = gst_element_factory_make("playbin", "zelvo-capture-sound");
    if (!player)
        return nullptr;
    // Sound only: a video sink must never open a window.
    if (GstElement* fake = gst_element_factory_make("fakesink", nullptr))
        g_object_set(player, "video-sink", fake, nullptr);
    GstBus* bus = gst_element_get_bus(player);
    gst_bus_set_sync_handler(bus, onBusMessage, nullptr, nullptr);
    gst_object_unref(bus);
    return player;
}

} // namespace

QString FilePath() { return ProgramFolder() + QStringLiteral("/capture.wav"); }

void Play()
{
    ++plays;
    const QString path = FilePath();
    if (!QFileInfo::exists(path))
        return;
    const int started = ++generation;
    const QByteArray uri = QUrl::fromLocalFile(path).toEncoded();
    onWorker([uri, started] {
        const std::lock_guard<std::mutex> lock(playerLock);
        GstElement* p = ensurePlayer();
        if (!p || generation.load() != started)
            return; // a newer press plays it anyway
        gst_element_set_state(p, GST_STATE_NULL);
        g_object_set(p, "uri", uri.constData(), nullptr);
        // Returns once the pipeline is built; a missing sound output ends as an error on the bus.
        gst_element_set_state(p, GST_STATE_PLAYING);
    });
}

int PlayCount() { return plays; }

} // namespace CaptureSound
