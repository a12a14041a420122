"""Skeletons that stand somewhere: buildings, plants, pick-ups, pointers and banners."""

from kit.drawing import Emoji, drawing
from kit.painters import shadow
from kit.rigs.effects import FLASH, POP, SHRINK
from kit.skeleton import Skeleton, fade, grow, move, turn

SWAY = turn(-2.5, 2.5, -2.5, smooth=True)
BOB = move((0, 0), (0, 7), (0, 0), smooth=True)
BREATHE = grow(1, (1.01, 1.02), 1, smooth=True)
SQUASH = grow(1, (1.08, 0.92), (0.97, 1.05), 1)
FLICKER = grow(1, (0.9, 1.12), (1.06, 0.94), (0.94, 1.06), 1)

# A wide building on a round shadow would seem to hover.
_DEEPEST_SHADOW = 24


def standing(char, size, **style):
    """An emoji with its origin at its foot."""
    return drawing(Emoji(char, size, 0, -size * 0.45, **style))


def prop(*pictures, idle=BREATHE, seconds=2, bone="bone", size=None, grounded=True):
    """Bone 2 shows one of `pictures`, above its shadow.

    It idles in "animation" and "stand", arrives in "born", leaves in "gone" and "dispear", and
    answers a touch in "click" and "clickon". `size` is needed if the first picture is a name.
    """
    width, height = size or (pictures[0].width, pictures[0].height)
    rig = Skeleton(width, height)
    shade = shadow(width * 0.92, min(width * 0.24, _DEEPEST_SHADOW))
    rig.bone("shadow", *([shade] if grounded else []), z=-9)
    rig.bone(bone, *pictures)
    rig.animate("animation stand", seconds, **{bone: idle})
    rig.animate("born", 0.35, **{bone: POP})
    rig.animate("gone dispear", 0.3, **{bone: SHRINK})
    return rig.animate("click clickon", 0.4, **{bone: SQUASH})


def plant(char, size, **style):
    return prop(standing(char, size, **style), idle=SWAY, seconds=3)


def pickup(*pictures, bone="item"):
    """Floats above the ground. The pictures are centred."""
    size = pictures[0].height
    rig = prop(*pictures, idle=BOB, seconds=1.4, bone=bone, size=(size, size * 1.2))
    rig.bones[bone].at = (0, size * 0.62)
    return rig.alias("appear", "born")


def pointer(*pictures, bone="bone", size=(48, 48), lift=24):
    """Bobs over the place that it points at."""
    rig = prop(*pictures, idle=BOB, seconds=0.8, bone=bone, size=size, grounded=False)
    rig.bones[bone].at = (0, lift)
    return rig


def banner(picture, seconds=1.6, names="animation"):
    """Pops up, stays a moment and fades."""
    rig = Skeleton(picture.width, picture.height).bone("banner", picture)
    return rig.animate(names, seconds, banner=[grow({0: 0.2, 0.14: 1.2, 0.22: 1}), FLASH])


def add_motion(rig, names, **tracks):
    """Adds tracks to animations that exist already."""
    for name in names.split():
        animation = rig.animations[name]
        rig.animate(name, animation.seconds, animation.mixed, **(animation.tracks | tracks))
    return rig


def add_flame(rig, name, at, size, parent="root"):
    rig.bone(name, standing("🔥", size, outlined=False), parent=parent, at=at, z=1)
    return add_motion(rig, "animation stand", **{name: FLICKER})


def add_smoke(rig, name, at, picture):
    rig.bone(name, picture, at=at, opacity=0, z=1)
    return add_motion(rig, "animation stand",
                      **{name: [move((0, 0), (10, 50)), grow(0.5, 1.3), fade(0, 0.8, 0.5, 0)]})
