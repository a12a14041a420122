"""The notation for skeletons: bones with pictures, and animations as tracks of keys.

Bones use the game's axes: y upwards, angles anticlockwise. Figures face left.
"""

import json
from collections import namedtuple
from dataclasses import dataclass

from kit import art, cache
from kit.colors import TEAMS
from kit.data import plain_file
from kit.drawing import Picture
from kit.sources import SourceError, finisher

Track = namedtuple("Track", "kind keys smooth")
Animation = namedtuple("Animation", "seconds tracks mixed")

# Pictures whose frame names differ only in their ending, which the game swaps. The first shows.
Variants = namedtuple("Variants", "pictures")

_EASE = [0.4, 0, 0.6, 1]
_skeletons = {}


def _track(kind, values, smooth):
    """Values are spread evenly over the animation, or given as one {share of its length: value}."""
    if isinstance(values[0], dict):
        return Track(kind, sorted(values[0].items()), smooth)
    last = max(1, len(values) - 1)
    return Track(kind, [(index / last, value) for index, value in enumerate(values)], smooth)


def turn(*degrees, smooth=False):
    """The game takes the shorter way between two keys, so they must lie less than 180 apart."""
    return _track("rot", degrees, smooth)


def move(*offsets, smooth=False):
    return _track("tras", offsets, smooth)


def grow(*scales, smooth=False):
    """Each scale is a number, or a pair for x and y."""
    return _track("scl", scales, smooth)


def fade(*opacities):
    """Children do not inherit it."""
    return _track("colr", opacities, False)


def show(*indices):
    """Switches between the bone's pictures; -1 shows none."""
    return _track("att", indices, False)


def teamed(paint):
    """`paint(fill)` in blue, which the game turns to red for the enemy."""
    return Variants({team: paint(fill) for team, fill in TEAMS.items()})


@dataclass
class Bone:
    name: str
    pictures: list
    parent: str
    at: tuple
    angle: float
    scale: float
    opacity: float
    z: float


class Skeleton:
    """`width`, `height` and all positions are in drawing units, of which one is `unit` points.

    Drawn pictures go to `sheet`, or to the sheet that stands for image/<folder>/. They get `detail`
    pixels a point.
    """

    def __init__(self, width, height, unit=1, detail=1):
        self.width, self.height, self.unit, self.detail = width, height, unit, detail
        self.sheet = self.folder = None
        self.bones = {}
        self.animations = {}
        self.effect_bones = []
        self.bone("root", parent=None)

    def bone(self, name, *pictures, parent="root", at=(0, 0), angle=0, scale=1, opacity=1, z=0):
        """Adds a bone, or replaces one in its place. Bones are numbered in the order they are
        added, and drawn by `z` and then in that order.

        A picture is a frame's name, a Picture, whose origin is put on the bone, or Variants.
        """
        self.bones[name] = Bone(name, list(pictures), parent, at, angle, scale, opacity, z)
        return self

    def points(self, *names, **placement):
        """Adds bones that show nothing."""
        for name in names:
            self.bone(name, **placement)
        return self

    def animate(self, names, seconds, mixed=False, **tracks):
        """Adds or replaces the animations `names`, separated by spaces. Each keyword is a bone,
        with a track or a list of tracks. A `mixed` animation plays over another.
        """
        tracks = {bone: track if isinstance(track, list) else [track]
                  for bone, track in tracks.items()}
        for name in names.split():
            self.animations[name] = Animation(seconds, tracks, mixed)
        return self

    def alias(self, names, original, seconds=None):
        """Adds the animations `names` as copies of `original`."""
        animation = self.animations[original]
        return self.animate(names, seconds or animation.seconds, animation.mixed,
                            **animation.tracks)

    def retime(self, **seconds):
        for name, length in seconds.items():
            self.alias(name, name, length)
        return self

    def resize(self, height):
        """Scales everything, so that the skeleton is `height` points tall."""
        self.unit = height / self.height
        return self

    def index(self, bone):
        if bone not in self.bones:
            raise SourceError(f"there is no bone {bone} among {', '.join(self.bones)}")
        return list(self.bones).index(bone)


def skeletons(rigs, sheet="ui_atlas2"):
    """Adds or replaces spine/<name>.spine for each name. `sheet` takes their drawn pictures, and
    must be loaded wherever they show.
    """
    for name, rig in rigs.items():
        rig.sheet = rig.sheet or sheet
        _skeletons[name] = rig


def refine(name):
    """A skeleton that has been declared, to change it."""
    if name not in _skeletons:
        raise SourceError(f"there is no skeleton {name}")
    return _skeletons[name]


def _short(number):
    number = round(number, 3)
    return int(number) if number == int(number) else number


def _without_defaults(fields, **defaults):
    return {key: value for key, value in fields.items() if defaults.get(key, ()) != value}


def _publish(rig, variants):
    """Hands drawn pictures to the sheet or folder. Returns the name of the first."""
    factor = rig.unit * rig.detail
    stem = f"{rig.folder or rig.sheet}_{cache.digest(variants, factor)[:10]}"
    named = {f"{stem}_{ending}".rstrip("_"): picture.scaled(factor)
             for ending, picture in variants.items()}
    if rig.folder:
        art.folder_sheet(rig.folder, named)
    else:
        art.frames(named, rig.sheet)
    return next(iter(named))


def _attachment(rig, picture):
    if isinstance(picture, str):
        art.frame(picture)
        return {"v": picture}

    variants = {"": picture} if isinstance(picture, Picture) else picture.pictures
    x, y = next(iter(variants.values())).center()
    scale = _short(1 / rig.detail)
    fields = {"v": _publish(rig, variants), "x": _short(x * rig.unit), "y": _short(-y * rig.unit),
              "scale_x": scale, "scale_y": scale}
    return _without_defaults(fields, x=0, y=0, scale_x=1, scale_y=1)


def _bone(rig, bone):
    parent = rig.index(bone.parent) if bone.parent else -1
    if parent >= rig.index(bone.name):
        raise SourceError(f"the bone {bone.name} comes before its parent")

    fields = {"name": bone.name, "p_id": parent, "x": _short(bone.at[0] * rig.unit),
              "y": _short(bone.at[1] * rig.unit), "rot": bone.angle, "scale_x": bone.scale,
              "scale_y": bone.scale, "alpha": bone.opacity,
              "attach": [_attachment(rig, picture) for picture in bone.pictures]}
    return _without_defaults(fields, x=0, y=0, rot=0, scale_x=1, scale_y=1, alpha=1, attach=[])


def _key(kind, value, unit):
    match kind:
        case "rot":
            return {"ang": _short(value)}
        case "tras":
            return {"x": _short(value[0] * unit), "y": _short(value[1] * unit)}
        case "scl":
            x, y = value if isinstance(value, tuple) else (value, value)
            return {"x": _short(x), "y": _short(y)}
        case "colr":
            return {"alpha": _short(value + 1)}
    return {"att": value + 1}


def _timeline(track, seconds, unit):
    # An animation lasts until its latest key, so every track is held to the end.
    keys = track.keys if track.keys[-1][0] == 1 else track.keys + [(1, track.keys[-1][1])]
    curve = {"cv": _EASE} if track.smooth else {}
    return {"t": track.kind, "v": [{"t": _short(share * seconds), **_key(track.kind, value, unit),
                                    **curve} for share, value in keys]}


def _animation(rig, name, animation):
    tracks = animation.tracks or {"root": [turn(0)]}
    if animation.mixed:
        # The game moves only the bones that a mixed animation lists, so it lists them all.
        tracks = {bone: tracks.get(bone, []) for bone in rig.bones}

    bones = [{"id": rig.index(bone), "v": [_timeline(each, animation.seconds, rig.unit)
                                           for each in timelines]}
             for bone, timelines in tracks.items()]
    return {"name": name, "mixed": animation.mixed, "v": bones}


def _document(rig):
    drawn = sorted(rig.bones.values(), key=lambda bone: bone.z)
    return {"wid": round(rig.width * rig.unit), "hei": round(rig.height * rig.unit),
            "shadow": rig.index("shadow") if "shadow" in rig.bones else -1,
            "efct_ids": [rig.index(bone) for bone in rig.effect_bones],
            "draw_order": [rig.index(bone.name) for bone in drawn if bone.pictures],
            "bones": [_bone(rig, bone) for bone in rig.bones.values()],
            "anim": [_animation(rig, *entry) for entry in rig.animations.items()]}


@finisher
def _finish():
    for name, rig in _skeletons.items():
        try:
            plain_file(f"spine/{name}.spine", json.dumps(_document(rig), separators=(",", ":")))
        except SourceError as error:
            raise SourceError(f"skeleton {name}: {error}") from None
