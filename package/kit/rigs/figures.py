"""Figures that fight: walkers, riders, beasts and creatures in one piece."""

from collections import namedtuple

from kit import anatomy
from kit.colors import BLUE, GOLD, LEATHER, darker, shaded
from kit.drawing import Box, Emoji, Oval, Shape, Stamp, drawing
from kit.painters import shadow
from kit.skeleton import Skeleton, grow, move, teamed, turn

# Without `cloth` of its own, a figure wears the colour of its side.
Outfit = namedtuple("Outfit", "skin head hat weapon shield armor cloth robe legs",
                    defaults=(None, None, None, None, None, False, LEATHER))

# `head` is an emoji that looks left or straight ahead.
Mount = namedtuple("Mount", "head coat mane tint saddled", defaults=(None, True))

# How the weapon moves in each manner of fighting. The blow lands half-way through.
_STRIKES = {
    "swing": [turn({0: 0, 0.3: -65, 0.48: 72, 0.65: 72, 1: 0})],
    "thrust": [turn({0: 0, 0.25: 76, 0.35: 82, 0.5: 62, 0.7: 68, 1: 0}),
               move({0: (0, 0), 0.35: (14, 0), 0.5: (-16, 0), 1: (0, 0)})],
    "shoot": [turn({0: 0, 0.3: -8, 0.5: -8, 0.58: -26, 1: 0}),
              move({0: (0, 0), 0.3: (-7, 6), 0.5: (-7, 6), 0.58: (4, 7), 1: (0, 0)})],
    "cast": [turn({0: 0, 0.3: -20, 0.5: 35, 1: 0}),
             move({0: (0, 0), 0.3: (0, 14), 0.5: (-8, 6), 1: (0, 0)})],
}
_REST_ANGLES = {"swing": 24, "thrust": 8, "shoot": 4, "cast": 12}
_STRIDE = (0, 30, 0, -30, 0)
_DETAIL = 1.4


class Figure(Skeleton):
    """A skeleton whose bones hold the pictures of several outfits; a skin picks one of each."""

    def __init__(self, width, height, points_tall):
        super().__init__(width, height, points_tall / height, _DETAIL)
        self.outfits = {}
        self.bone("shadow", shadow(width * 0.8), z=-9)
        self.bone("unit_bone")

    def skin(self, pictures):
        """The skin list that shows `pictures`, given by bone; None shows nothing."""
        return [{"b": self.index(bone), "a": self._slot(bone, picture)}
                for bone, picture in pictures.items()]

    def add_outfit(self, name, pictures):
        """Adds to a class's outfit, or changes it. Other bones show their first picture."""
        self.skin(pictures)
        self.outfits.setdefault(name, {}).update(pictures)
        return self

    def class_skins(self):
        """The skin of each outfit. It lists every bone, as one left out would stay switched off."""
        first = {bone.name: next(iter(bone.pictures), None) for bone in self.bones.values()}
        return [self.skin(first | pictures) for pictures in self.outfits.values()]

    def strike_after(self, seconds):
        """Stretches every attack, so that its blow lands `seconds` after its start."""
        attacks = [name for name in self.animations if name.startswith("attack_")]
        return self.retime(**dict.fromkeys(attacks, 2 * seconds))

    def _slot(self, bone, picture):
        if picture is None:
            return -1

        pictures = self.bones[bone].pictures
        known = [repr(each) for each in pictures]
        if repr(picture) in known:
            return known.index(repr(picture))
        pictures.append(picture)
        return len(pictures) - 1

    def act(self, names, seconds, mixed=False, **tracks):
        """Like animate(), but passes over the bones that this figure lacks."""
        tracks = {bone: track for bone, track in tracks.items() if bone in self.bones}
        return self.animate(names, seconds, mixed, **tracks)


def upper_parts(outfit):
    def torso(fill):
        return anatomy.torso(fill, outfit.armor, outfit.robe)

    return {"body": torso(outfit.cloth) if outfit.cloth else teamed(torso), "head": outfit.head,
            "hair": outfit.hat, "weapon": outfit.weapon, "shield": outfit.shield,
            "r_finger": anatomy.hand(outfit.skin)}


def walker_parts(outfit):
    leg, boot = anatomy.leg(outfit.legs), anatomy.boot(darker(outfit.legs))
    return upper_parts(outfit) | {"leg1": leg, "leg2": leg, "foot1": boot, "foot2": boot}


def portrait(outfit, size=84):
    """Head and shoulders."""
    body = anatomy.torso(outfit.cloth or BLUE, outfit.armor)
    return drawing(outfit.weapon and Stamp(outfit.weapon, -22, 31, 0.8, -10), Stamp(body, 2, 47),
                   Stamp(outfit.head, 2), outfit.hat and Stamp(outfit.hat, 2),
                   outfit.shield and Stamp(outfit.shield, 23, 25, 0.8),
                   view=(-41, -44, 82, 82)).sized(size)


def face(outfit, size=64):
    return drawing(outfit.head, outfit.hat, view=(-36, -43, 72, 72)).sized(size)


def full_length(outfit):
    """The whole figure as one picture, with its origin between the feet."""
    parts = walker_parts(outfit._replace(cloth=outfit.cloth or BLUE))
    spots = (("leg1", -7, -19), ("foot1", -7, -19), ("leg2", 8, -19), ("foot2", 8, -19),
             ("body", 0, -18), ("head", 0, -65), ("hair", 0, -65), ("weapon", -22, -30),
             ("r_finger", -22, -30), ("shield", 14, -29))
    return drawing([Stamp(parts[bone], x, y, angle=-16 if bone == "weapon" else 0)
                    for bone, x, y in spots if parts[bone]])


def _add_upper_body(rig, parent, hips, manner, scale=1):
    rig.bone("body", parent=parent, at=hips, scale=scale, z=1)
    rig.bone("head", parent="body", at=(0, 47), z=2)
    rig.bone("hair", parent="head", z=2)
    rig.bone("weapon", parent="body", at=(-22, 12), angle=_REST_ANGLES[manner], z=4)
    rig.bone("r_finger", parent="weapon", z=4)
    rig.bone("shield", parent="body", at=(14, 11), z=4)
    rig.bone("weaponeffect", parent="weapon", at=(0, 26))
    rig.bone("wings", parent="body", at=(6, 24))


def _add_mount(rig, mount):
    coat, mane = shaded(mount.coat), shaded(mount.mane)
    leg = drawing(Box(0, 11, 11, 28, 5, coat), Box(-0.5, 24, 12, 7, 2.5, darker(mane)))
    for number, x in enumerate((-12, -22, 24, 14), 1):
        rig.bone(f"leg{number}", leg, parent="unit_bone", at=(x, 27))

    def trunk(fill):
        cloth = [Shape("M-11 -17 L17 -17 L16 9 Q3 15 -10 9 Z", fill), Oval(3, 2, 4, 4, GOLD, 1.5)]
        return drawing(Box(0, 0, 68, 34, 17, coat), cloth if mount.saddled else None)

    tail = drawing(Shape("M0 -3 C18 -12 22 10 20 24 C10 20 8 8 0 5 Z", mane))
    rig.bone("trunk", teamed(trunk), parent="unit_bone", at=(0, 36))
    rig.bone("tail", tail, parent="trunk", at=(31, 6), z=-1)
    rig.bone("muzzle", drawing(Emoji(mount.head, 50, -12, -15, tint=mount.tint)), parent="trunk",
             at=(-23, 0), z=3)


def _add_landmarks(rig):
    rig.bone("attachpoint", parent="unit_bone", at=(0, rig.height * 0.45))
    rig.bone("hitpoint", parent="unit_bone", at=(-8, rig.height * 0.58))
    rig.effect_bones = ["attachpoint", "hitpoint"]


def _stride(direction=1):
    return turn(*(angle * direction for angle in _STRIDE))


def _add_gaits(rig):
    breath = move((0, 0), (0, -1.8), (0, 0), smooth=True)
    rig.act("stand", 1.4, body=breath, trunk=breath, head=turn(0, 3, 0), weapon=turn(0, 5, 0),
            tail=turn(0, 14, 0), muzzle=turn(0, 4, 0), whole=grow(1, (1.03, 0.96), 1))
    rig.act("walk", 0.6, unit_bone=move((0, 0), (0, 4), (0, 0), (0, 4), (0, 0)),
            leg1=_stride(), leg2=_stride(-1), leg3=_stride(-1), leg4=_stride(),
            weapon=_stride(0.3), body=turn(4), whole=_stride(0.2), tail=_stride(0.5))
    rig.alias("run dashattack", "walk", 0.36)
    rig.act("dashprepare", 0.6, unit_bone=turn(0, -24, -24, 0), weapon=turn(0, 70))
    rig.act("pickedup", 0.6, unit_bone=_stride(0.2), leg1=_stride(), leg2=_stride(-1))
    rig.act("droponfloor born", 0.35, unit_bone=[move((0, 36), (0, 0), (0, 0)),
                                                 grow(1, (0.95, 1.05), (1.15, 0.82), 1)])
    rig.act("clickon", 0.5, unit_bone=move((0, 0), (0, 16), (0, 0), smooth=True),
            weapon=turn(0, -30, 0))


def _add_attacks(rig, manner):
    reach = -12 if manner in ("swing", "thrust") else -2
    lunge = move({0: (0, 0), 0.3: (4, 0), 0.5: (reach, 0), 1: (0, 0)})
    leap = move({0: (0, 0), 0.3: (2, -reach), 0.5: (reach, 0), 1: (0, 0)})
    lean = turn({0: 0, 0.3: -9, 0.5: 13, 1: 0})
    bite = turn({0: 0, 0.3: -22, 0.5: 24, 1: 0})

    for names, step in (("attack_1 attack_3 attack_up attack_down", lunge),
                        ("attack_2 attack_4 stunattack", leap)):
        rig.act(names, 0.8, unit_bone=step, body=lean, whole=bite, muzzle=bite,
                weapon=_STRIKES[manner])


def _add_injuries(rig):
    rig.act("lighthurt", 0.25, mixed=True, body=turn(0, -22, 0), muzzle=turn(0, -25, 0),
            whole=turn(0, -18, 0))
    rig.act("heavyhurt hurt", 0.45, head=turn(0, -18, 0),
            unit_bone=[turn({0: 0, 0.25: -18, 1: 0}), move({0: (0, 0), 0.25: (9, 3), 1: (0, 0)})])
    rig.act("stun", 1, unit_bone=_stride(0.2), head=_stride(0.4), weapon=turn(60))


def _add_collapse(rig):
    """Four legs give way, and the rider is thrown."""
    def splay(angle):
        return [turn({0.25: 0, 0.6: angle}), move({0.25: (0, 0), 0.6: (0, -19)})]

    rig.act("death_1 death_2 death_3", 0.9, unit_bone=turn({0: 0, 0.25: -20, 0.55: 0}),
            trunk=move({0.25: (0, 0), 0.6: (0, -19)}), muzzle=turn({0: 0, 0.25: -25, 0.7: 48}),
            leg1=splay(-80), leg2=splay(-88), leg3=splay(88), leg4=splay(80), weapon=turn(0, -18),
            body=[turn({0.1: 0, 0.7: -95}), move({0.1: (0, 0), 0.4: (12, 22), 0.7: (22, -18)})])


def _add_falls(rig):
    for names, side, height in (("death_1", -1, 12), ("death_2", 1, 6), ("death_3", -1, 44)):
        rig.act(names, 0.8, weapon=turn(0, -18), leg1=turn(0, -30, -12), head=turn(0, 12 * side),
                unit_bone=[turn({0: 0, 0.55: 92 * side, 0.7: 80 * side, 0.85: 88 * side}),
                           move({0: (0, 0), 0.3: (8 * side, height), 0.55: (24 * side, 10)})])


def _bring_to_life(rig, manner):
    _add_landmarks(rig)
    _add_gaits(rig)
    _add_attacks(rig, manner)
    _add_injuries(rig)
    if "trunk" in rig.bones:
        _add_collapse(rig)
    else:
        _add_falls(rig)
    return rig


def add_spells(rig):
    """The three general spell animations of heroes and bosses."""
    raised = [move({0: (0, 0), 0.3: (0, 26), 0.75: (0, 26), 1: (0, 0)}), turn(0, -15, 15, -15, 0)]
    rig.act("spell_1", 1.2, weapon=raised, body=turn(0, -8, -8, 0), muzzle=turn(0, -30, 0))
    rig.act("spell_2", 1.2, weapon=_STRIKES["swing"], body=turn(0, -12, 18, 0),
            unit_bone=move({0: (0, 0), 0.3: (0, 32), 0.5: (-8, 0), 1: (0, 0)}))
    return rig.act("spell_3", 1.2, weapon=raised, head=turn(0, -14, -14, 0),
                   unit_bone=grow(1, 1.18, 1.18, 1))


def walker(outfits, manner, height):
    """`outfits` are given by name. `manner` is swing, thrust, shoot or cast."""
    rig = Figure(62, 100, height)
    for number, x in ((1, -7), (2, 8)):
        rig.bone(f"leg{number}", parent="unit_bone", at=(x, 19))
        rig.bone(f"foot{number}", parent=f"leg{number}")
    _add_upper_body(rig, "unit_bone", (0, 18), manner)
    _bring_to_life(rig, manner)

    for name, outfit in outfits.items():
        rig.add_outfit(name, walker_parts(outfit))
    return rig


def rider(outfits, mount, manner, height):
    rig = Figure(100, 120, height)
    _add_mount(rig, mount)
    _add_upper_body(rig, "trunk", (5, 15), manner, scale=0.85)
    _bring_to_life(rig, manner)

    for name, outfit in outfits.items():
        rig.add_outfit(name, upper_parts(outfit))
    return rig


def beast(name, mount, height):
    rig = Figure(100, 80, height)
    _add_mount(rig, mount)
    return _bring_to_life(rig, "swing").add_outfit(name, {})


def creature(picture, height):
    """One picture that hops and lunges. Its origin is at its feet."""
    rig = Figure(picture.width, picture.height, height)
    return _bring_to_life(rig.bone("whole", picture, parent="unit_bone"), "swing")
