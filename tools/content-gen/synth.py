"""Renders a sound recipe of sounds.py into a 16-bit mono PCM WAV clip, with the standard library only. The
build runs it for every recipe under content/audio/; the same recipe always gives the same bytes.

Run: python3 tools/content-gen/synth.py RECIPE.json CLIP.wav
"""

import json
import math
import os
import struct
import sys
import wave

# A tone is its fundamental with a little of its octave and twelfth, which makes it ring like a bell.
HARMONICS = [(1, 1.0), (2, 0.35), (3, 0.12)]
ATTACK = 0.004
PEAK = 0.8


def render(recipe):
    rate = recipe["sampleRate"]
    count = round(recipe["length"] * rate)
    samples = [0.0] * count
    for tone in recipe["tones"]:
        start = round(tone["at"] * rate)
        end = min(count, start + round(tone["duration"] * rate))
        for i in range(start, end):
            t = (i - start) / rate
            envelope = min(1.0, t / ATTACK) * math.exp(-tone["decay"] * t)
            wave_value = sum(weight * math.sin(2 * math.pi * tone["frequency"] * n * t) for n, weight in HARMONICS)
            samples[i] += tone["volume"] * envelope * wave_value
    loudest = max((abs(value) for value in samples), default=0.0)
    scale = PEAK / loudest if loudest > 0 else 0.0
    return rate, b"".join(struct.pack("<h", round(value * scale * 32767)) for value in samples)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: synth.py RECIPE.json CLIP.wav")
    with open(sys.argv[1], encoding="utf-8") as f:
        rate, frames = render(json.load(f))
    os.makedirs(os.path.dirname(os.path.abspath(sys.argv[2])), exist_ok=True)
    with wave.open(sys.argv[2], "wb") as clip:
        clip.setnchannels(1)
        clip.setsampwidth(2)
        clip.setframerate(rate)
        clip.writeframes(frames)


if __name__ == "__main__":
    main()
