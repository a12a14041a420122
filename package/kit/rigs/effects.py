"""Short-lived skeletons: bursts, auras, falling things and numbers.

`names` are the animations that play the effect, separated by spaces. Pictures are frames' names
or Pictures.
"""

from kit.drawing import around
from kit.skeleton import Skeleton, fade, grow, move, turn

DIGITS = [f"ui_number_{digit}" for digit in range(10)]

POP = grow({0: 0, 0.6: 1.2, 1: 1})
SHRINK = grow({0: 1, 0.3: 1.15, 1: 0})
FLASH = fade({0: 0, 0.12: 1, 0.6: 1, 1: 0})
SPIN = turn(0, -120, -240, -360)


def burst(core, bits=None, size=90, seconds=0.6, names="animation", lift=0, count=6):
    """`core` swells and fades while `bits` fly out from it."""
    rig = Skeleton(size, size, detail=0.75)
    tracks = {}
    if core:
        rig.bone("core", core, at=(0, lift))
        tracks["core"] = [grow({0: 0.3, 0.25: 1, 1: 1.25}), FLASH]

    for index, (x, y) in enumerate(around(count, size * 0.6, 20) if bits else ()):
        rig.bone(f"bit{index}", bits, at=(0, lift), angle=index * 50)
        tracks[f"bit{index}"] = [move({0: (0, 0), 0.4: (x * 0.75, y * 0.75), 1: (x, y)}), FLASH]
    return rig.animate(names, seconds, **tracks)


def rising(bits, base=None, width=50, height=70, seconds=1, names="animation", lift=0, count=4):
    """`bits` drift upwards one after another, from a `base` that glows on the ground."""
    rig = Skeleton(width, height)
    tracks = {}
    if base:
        rig.bone("base", base)
        tracks["base"] = [grow(0.7, 1.15), FLASH]

    for index in range(count):
        start = 0.01 + 0.4 * (index * 3 % count) / count
        x = width * ((index + 0.5) / count - 0.5)
        rig.bone(f"bit{index}", bits, at=(x, lift))
        tracks[f"bit{index}"] = [move({start: (0, 0), start + 0.58: (0, height)}),
                                 fade({start: 0, start + 0.12: 1, start + 0.35: 1,
                                       start + 0.58: 0})]
    return rig.animate(names, seconds, **tracks)


def falling(missile, impact, seconds=1, lands=0.5, origin=(120, 420), names="animation"):
    """`missile` drops from `origin` and lands after the share `lands` of the time."""
    rig = Skeleton(120, 120).bone("missile", missile).bone("impact", impact, at=(0, 20))
    return rig.animate(names, seconds,
                       missile=[move({0: origin, lands: (0, 20)}),
                                fade({0: 0, 0.1: 1, lands: 1, lands + 0.04: 0})],
                       impact=[grow({lands: 0.3, lands + 0.08: 1, 1: 1.3}),
                               fade({lands - 0.01: 0, lands: 1, lands + 0.12: 1, 1: 0})])


def debris(pictures, names, seconds=0.7, lift=30):
    """Three pieces, on bones 1 to 3, tumble away; each animation throws them differently."""
    rig = Skeleton(80, 80)
    for piece in (1, 2, 3):
        rig.bone(f"bone{piece}", *pictures, at=(0, lift))

    for throw, name in enumerate(names.split()):
        tracks = {}
        for piece in (1, 2, 3):
            x, top = 34 * piece - 62 + 11 * throw, 22 + 14 * ((piece + throw) % 3)
            arc = move((0, 0), (x * 0.4, top), (x * 0.75, top * 0.7), (x, -lift))
            tracks[f"bone{piece}"] = [arc, turn(0, 55 * piece), fade(1, 1, 1, 0)]
        rig.animate(name, seconds, **tracks)
    return rig


def spinning(picture, size=100, seconds=4, names="animation", bone="bone"):
    return Skeleton(size, size, detail=0.75).bone(bone, picture).animate(names, seconds,
                                                                         **{bone: SPIN})


def pulsing(*pictures, size=90, seconds=1.2, names="animation", lift=0, bone="bone"):
    rig = Skeleton(size, size).bone(bone, *pictures, at=(0, lift))
    return rig.animate(names, seconds,
                       **{bone: [grow(0.94, 1.06, 0.94, smooth=True), fade(0.7, 1, 0.7)]})


def twinkling(picture, size=76, seconds=1.6, names="animation"):
    """Lights that come and go around the edge of an icon."""
    rig, tracks = Skeleton(size, size), {}
    for index, spot in enumerate(around(4, size * 0.46, 35)):
        start = 0.18 * (index * 3 % 4)
        rig.bone(f"bit{index}", picture, at=spot)
        tracks[f"bit{index}"] = grow({start: 0, start + 0.2: 1, start + 0.44: 0})
    return rig.animate(names, seconds, **tracks)


def orbiting(*pictures, radius=22, lift=0, seconds=0.9):
    """Three things, on bones 2 to 4, circle above a head."""
    rig = Skeleton(2 * radius, radius).bone("hub", at=(0, lift))
    track = [(x, y * 0.35) for x, y in around(6, radius)] * 2
    tracks = {}
    for index in range(3):
        rig.bone(f"bone{index + 2}", *pictures, parent="hub")
        tracks[f"bone{index + 2}"] = move(*track[index * 2:index * 2 + 7])
    return rig.animate("animation", seconds, **tracks)


def add_digits(rig, parent, first_x, step):
    """Adds the bones "bone1" to "bone5", on which the game spells a number."""
    for place in range(5):
        rig.bone(f"bone{place + 1}", *DIGITS, parent=parent, at=(first_x + place * step, 0))
    return rig


def fading(rig, track=FLASH):
    """The same fade for every bone that shows something, as keywords for animate()."""
    return {bone.name: track for bone in rig.bones.values() if bone.pictures}
