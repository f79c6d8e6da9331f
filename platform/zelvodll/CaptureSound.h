#pragma once

#include <QString>

// The capture sound: capture.wav beside the executables, played through GStreamer's playbin
// without waiting. A play while the last one still sounds starts it again. Where no sound output
// exists (or GStreamer cannot play), it stays silent.
namespace CaptureSound {

QString FilePath();
void Play();
int PlayCount(); // plays started, whether or not they could be heard

} // namespace CaptureSound
