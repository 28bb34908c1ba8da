"""The studio's music: one looping piece per world, played in layers. Every producer of a world plays its
own part of the world's piece, and the conductor another; a producer with more cats plays a fuller
arrangement of its part (one more voice per cat). Every layer of a world is one bar of the same length, so
the layers stay in step whatever clip each plays. The clips are recipes like the sound effects (sounds.py),
rendered into small WAV clips at build time, at a low sample rate so that the build stays quick.

Each producer and conductor also has a music template: an audio source on its root, whose clip the views
set (Music_Producer_<id>, Music_Conductor_<id>).
"""

from layout import component, node
from sounds import Clip, tone

SAMPLE_RATE = 8000
BEATS = 4
BEAT = 0.5
BAR = BEATS * BEAT

# Each world's piece: a pentatonic scale (Hz) its parts draw their notes from.
SCALES = {
    1: [261.63, 293.66, 329.63, 392.0, 440.0, 523.25, 587.33, 659.25],
    2: [293.66, 329.63, 369.99, 440.0, 493.88, 587.33, 659.25, 739.99],
    3: [220.0, 246.94, 277.18, 329.63, 369.99, 440.0, 493.88, 554.37],
}


def _clip_file(key):
    return key[len("Clip_"):].lower()


def part(world, voice, cats, volume=0.3):
    """The recipe of one layer: the part `voice` of the world's piece with `cats` voices."""
    scale = SCALES[(world - 1) % len(SCALES) + 1]
    tones = []
    for beat in range(BEATS):
        for extra in range(cats):
            degree = (voice + 2 * beat + 2 * extra) % len(scale)
            tones.append(tone(beat * BEAT + 0.02 * extra, scale[degree], BEAT - 0.02 * extra, volume, 6))
    return tones


def producer_clips(rows):
    """The clips the producer rows name, each part by its producer's place in its world."""
    place, seen = {}, {}
    for row in rows:
        place[row["Id"]] = seen.get(row["WorldId"], 0)
        seen[row["WorldId"]] = place[row["Id"]] + 1
    clips = []
    for row in rows:
        for cats, key in enumerate(row["MusicClipList"], start=1):
            clip = Clip(key, _clip_file(key), BAR, part(row["WorldId"], place[row["Id"]], cats))
            clip.recipe["sampleRate"] = SAMPLE_RATE
            clips.append(clip)
    return clips


def conductor_clips(rows):
    """The conductor's clip of each row: the world's bass line, a beat at a time an octave down."""
    clips = []
    for row in rows:
        scale = SCALES[(row["WorldId"] - 1) % len(SCALES) + 1]
        for key in row["MusicClipList"]:
            tones = [tone(beat * BEAT, scale[(beat * 3) % 4] / 2, BEAT, 0.4, 4) for beat in range(BEATS)]
            clip = Clip(key, _clip_file(key), BAR, tones)
            clip.recipe["sampleRate"] = SAMPLE_RATE
            clips.append(clip)
    return clips


def music_templates(rows):
    """The music template of every row that names one: an audio source on the root."""
    return [node(row["MusicPrefabPath"], None, component("AudioSource", loop=True))
            for row in rows if row.get("MusicPrefabPath")]
