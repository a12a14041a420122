"""The notation for sounds, and the small synthesiser that plays it."""

import array
import io
import math
import random
import subprocess
import wave
from collections import namedtuple
from functools import partial

from kit import cache
from kit.build import Job
from kit.sources import code_digest, emitter

RATE = 22050

# `pitch` counts semitones from middle C, and slides by `slide` of them while the note lasts.
Note = namedtuple("Note", "voice pitch start seconds slide volume", defaults=(0, 1))

# The strength of each harmonic, the seconds of attack, and how steeply the note dies away.
_VOICES = {
    "bell": ({1: 1, 2.76: 0.3, 5.4: 0.1}, 0.002, 5),
    "pluck": ({1: 1, 2: 0.45, 3: 0.2}, 0.004, 5),
    "flute": ({1: 1, 2: 0.15}, 0.05, 1.2),
    "horn": ({1: 1, 2: 0.6, 3: 0.4, 4: 0.2}, 0.03, 1.5),
    "drum": ({1: 1, 1.6: 0.3}, 0.002, 7),
    "noise": (None, 0.004, 5),
    "wind": (None, 0.12, 2),
}
_CODE = code_digest("sound")
_sounds = {}


def sounds(notes_by_path, peak=0.3, loop_seconds=None):
    """Adds or replaces ".mp3" and ".wav" files. The loudest sample reaches `peak` of full scale.

    With `loop_seconds`, what rings past the end is heard at the start.
    """
    for path, notes in notes_by_path.items():
        _sounds[path] = (notes, peak, loop_seconds)


def run(voice, pitches, step, ring=None, start=0, volume=1):
    """Notes one after the other, `step` seconds apart. None is a rest."""
    return [Note(voice, pitch, start + index * step, ring or step * 2.5, 0, volume)
            for index, pitch in enumerate(pitches) if pitch is not None]


def _synthesize(voice, pitch, seconds, slide):
    harmonics, attack, decay = _VOICES[voice]
    count = int(seconds * RATE)
    hiss = random.Random(0)
    samples, phase, value = [], 0, 0

    for index in range(count):
        share = index / count
        step = 2 * math.pi * 261.63 * 2 ** ((pitch + slide * share) / 12) / RATE
        phase += step
        if harmonics:
            value = sum(level * math.sin(phase * ratio) for ratio, level in harmonics.items())
        else:
            # Noise through a low-pass filter that opens with the pitch.
            value += min(1, step) * (hiss.uniform(-4, 4) - value)

        rise, release = min(1, index / RATE / attack), min(1, (1 - share) * 8)
        samples.append(value * rise * release * math.exp(-decay * share))
    return samples


def _mix(notes, peak, loop_seconds):
    length = int((loop_seconds or max(note.start + note.seconds for note in notes)) * RATE)
    track, played = [0.0] * length, {}
    for note in notes:
        tone = (note.voice, note.pitch, note.seconds, note.slide)
        if tone not in played:
            played[tone] = _synthesize(*tone)
        for index, sample in enumerate(played[tone], int(note.start * RATE)):
            track[index % length] += sample * note.volume

    gain = peak * 32767 / max(map(abs, track))
    return array.array("h", (int(sample * gain) for sample in track))


def _make(path, *recipe):
    stream = io.BytesIO()
    with wave.open(stream, "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(_mix(*recipe).tobytes())

    if path.endswith(".wav"):
        return (stream.getvalue(),)
    return (subprocess.run(["lame", "--quiet", "-b", "48", "-", "-"], input=stream.getvalue(),
                           stdout=subprocess.PIPE, check=True).stdout,)


@emitter
def _emit():
    for path, recipe in _sounds.items():
        yield Job((path,), cache.digest(_CODE, path, recipe), partial(_make, path, *recipe))
