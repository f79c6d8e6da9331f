#include "CaptureSound.h"

#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaObject>
#include <QUrl>

#include <gst/gst.h>

namespace CaptureSound {

namespace {

GstElement* player = nullptr;
int plays = 0;

// The bus of the player tells the end of the sound (or a failure, such as no sound output) on a
// GStreamer thread; the player is stopped on the GUI thread, which also frees the sound device.
GstBusSyncReply onBusMessage(GstBus*, GstMessage* message, gpointer)
{
    const GstMessageType type = GST_MESSAGE_TYPE(message);
    if ((type == GST_MESSAGE_EOS || type == GST_MESSAGE_ERROR) && QCoreApplication::instance()) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [] {
                if (player)
                    gst_element_set_state(player, GST_STATE_NULL);
            },
            Qt::QueuedConnection);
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
    GstElement* p = ensurePlayer();
    if (!p)
        return;
    gst_element_set_state(p, GST_STATE_NULL);
    const QByteArray uri = QUrl::fromLocalFile(path).toEncoded();
    g_object_set(p, "uri", uri.constData(), nullptr);
    // Asynchronous: returns at once; a missing sound output ends as an error on the bus.
    gst_element_set_state(p, GST_STATE_PLAYING);
}

int PlayCount() { return plays; }

} // namespace CaptureSound
