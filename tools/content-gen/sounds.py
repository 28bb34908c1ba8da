"""The game's sound effects, written as recipes: each clip is a few bell-like tones, each a sine with a
little of its octave and twelfth, struck at a moment and dying away. The generator writes each recipe as
content/audio/<file>.json (text, like the SVG sources of the sprites) and the build renders it into the WAV
clip audio/<file>.wav of the content folder (synth.py), so nothing binary is kept in the repository.

A clip's length is how long its pooled sound object stays busy, so each is as short as its last tone.
"""


class Clip:
    def __init__(self, key, file, length, tones):
        self.key = key
        self.file = file
        self.recipe = {"sampleRate": 22050, "length": length, "tones": tones}

    @property
    def wav(self):
        """The clip's path inside the content folder."""
        return f"audio/{self.file}.wav"


def tone(at, frequency, duration, volume=0.5, decay=8.0):
    """A struck tone at `at` seconds: `frequency` Hz, heard for `duration` seconds, fading by e^(-decay t)."""
    return {"at": at, "frequency": frequency, "duration": duration, "volume": volume, "decay": decay}


# A coin dropped into the till: a short low clink, then two bright bells.
MONEY = Clip("Clip_Sound_Money", "money", 0.45, [
    tone(0.0, 1046.5, 0.08, 0.35, 30),
    tone(0.03, 1975.53, 0.3, 0.5, 12),
    tone(0.1, 2637.02, 0.35, 0.45, 10),
])

# A level gained: a quick rising arpeggio of C major that rings out on the top C.
UPGRADE = Clip("Clip_Sound_Upgrade", "upgrade", 0.6, [
    tone(0.0, 523.25, 0.2, 0.4, 10),
    tone(0.07, 659.25, 0.2, 0.4, 10),
    tone(0.14, 783.99, 0.2, 0.4, 10),
    tone(0.21, 1046.5, 0.39, 0.5, 6),
])

CLIPS = [MONEY, UPGRADE]

# The one-shot sounds the game plays by key: each a template with an audio source and its clip.
SOUND_TEMPLATES = {"钱音效": MONEY, "升级音效": UPGRADE}
