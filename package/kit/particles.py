"""The notation for particle emitters."""

import plistlib

from kit.colors import channels
from kit.data import plain_file

_SOURCE_ALPHA, _ONE_MINUS_SOURCE_ALPHA, _ONE = 770, 771, 1


def particles(path, texture, count, life, sizes, colors, speed=20, spread=4, rise=0, glowing=True):
    """An endless emitter. `sizes` and `colors` are pairs: at birth and at death."""
    fields = {
        "textureFileName": texture, "maxParticles": count, "duration": -1,
        "blendFuncSource": _SOURCE_ALPHA,
        "blendFuncDestination": _ONE if glowing else _ONE_MINUS_SOURCE_ALPHA,
        "particleLifespan": life, "particleLifespanVariance": life / 4,
        "angle": 90, "angleVariance": 180, "speed": speed, "speedVariance": speed / 2,
        "sourcePositionVariancex": spread, "sourcePositionVariancey": spread, "gravityy": rise,
    }
    for moment, size, color in zip(("start", "finish"), sizes, colors):
        fields[f"{moment}ParticleSize"] = size
        for name, value in zip(("Red", "Green", "Blue", "Alpha"), channels(color)):
            fields[f"{moment}Color{name}"] = round(value / 255, 3)

    plain_file(path, plistlib.dumps(fields))
