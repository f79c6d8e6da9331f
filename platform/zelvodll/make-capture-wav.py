#!/usr/bin/env python3
# Writes capture.wav, the capture sound: a short camera-shutter click (a noise burst with a fast
# decay over a faint tone, then a softer second click), 16-bit mono PCM at 22050 Hz, ~0.12 s.
# Synthesised here; run it again to regenerate the shipped file.
import math, random, struct, sys, wave

random.seed(7)
rate = 22050

def click(seconds, amplitude, tone):
    out = []
    for i in range(int(seconds * rate)):
        t = i / rate
        envelope = math.exp(-t * 90)
        noise = random.uniform(-1, 1) * 0.7 + 0.3 * math.sin(2 * math.pi * tone * t)
        out.append(noise * envelope * amplitude)
    return out

samples = click(0.05, 0.8, 2200) + [0.0] * int(0.015 * rate) + click(0.055, 0.5, 1600)
path = sys.argv[1] if len(sys.argv) > 1 else 'capture.wav'
with wave.open(path, 'wb') as w:
    w.setnchannels(1)
    w.setsampwidth(2)
    w.setframerate(rate)
    w.writeframes(b''.join(struct.pack('<h', int(max(-1, min(1, s)) * 32000)) for s in samples))
