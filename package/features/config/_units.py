"""The roster of troops and monsters, shared by the battle tables, the camp and the formations."""

from dataclasses import dataclass, replace

MAX_PLAYER_LEVEL = 50
MAX_UNIT_LEVEL = 10

SWORD, BLAST, ENERGY = 0, 1, 2
FUR, METAL, ELEMENT = 0, 1, 2
MELEE = 0.3

UNDEAD, ORC, ELF = 500, 510, 520
HEROES = (UNDEAD, ORC, ELF)
HERO_SIZE = (2, 2)
BOSS_SIZE = (3, 3)


@dataclass(frozen=True)
class Unit:
    """A class at level 1. A `size` is (columns, rows)."""

    size: tuple
    hp: int
    ap: int
    dp: int
    attack_type: int
    defence_type: int
    reach: float = MELEE
    attack_time: float = 1.2
    speed: float = 1.0
    name: str = ""


def tier(class_id):
    """0 for a family's base class, 1 for its next two, 2 for its last three."""
    return (0, 1, 1, 2, 2, 2)[class_id % 10]


def _family(base_id, family, variants, unit):
    members = {}
    for index, variant in enumerate(variants.split()):
        strength = 1 + 0.3 * tier(index)
        members[base_id + index] = replace(
            unit, name=f"{family}_{variant}", hp=round(unit.hp * strength),
            ap=round(unit.ap * strength), dp=round(unit.dp * strength))
    return members


TROOPS = {
    **_family(10, "orge", "none steal shield claw rogue hammer",
              Unit((1, 1), 1100, 100, 10, BLAST, FUR, speed=1.1)),
    **_family(20, "pikeman", "none shield sting royal armor pike",
              Unit((1, 1), 950, 95, 40, SWORD, METAL, reach=0.5)),
    **_family(30, "shooter", "none sting arrow shit handgun poison",
              Unit((1, 1), 560, 90, 10, SWORD, FUR, reach=4.0, attack_time=1.4)),
    **_family(40, "mask", "none heal speed timer saga master",
              Unit((1, 1), 600, 105, 10, ENERGY, ELEMENT, reach=3.0, attack_time=1.5)),
    **_family(50, "goblin", "none multi crazy nipple incisor missile",
              Unit((1, 2), 1200, 300, 20, BLAST, METAL, reach=5.5, attack_time=2.2, speed=0.8)),
    **_family(60, "knight", "none dizzy shield storm blade barbarian",
              Unit((2, 1), 2200, 190, 50, SWORD, METAL, speed=1.4)),
    70: Unit((2, 2), 5600, 260, 40, ENERGY, ELEMENT, 1.2, 1.6, 0.9, "nightmare_none"),
    80: Unit((2, 2), 6400, 280, 60, BLAST, FUR, 0.6, 1.6, 1.1, "kirin_none"),
    90: Unit((2, 2), 4400, 640, 40, SWORD, METAL, 3.5, 1.8, 0.9, "viking_none"),
}

# Healers and the haste mask work on the friend just ahead; the storm knight throws.
for _id, _reach in {41: 1.2, 43: 1.2, 44: 1.2, 63: 2.5, 22: 1.3, 25: 1.3}.items():
    TROOPS[_id] = replace(TROOPS[_id], reach=_reach)

MONSTERS = {
    400: Unit((2, 2), 4200, 300, 40, ENERGY, ELEMENT, name="anubis_none"),
    401: Unit((2, 2), 7200, 340, 60, ENERGY, ELEMENT, 0.6, 1.5, name="anubis_lv1"),
    410: Unit((2, 2), 4600, 180, 20, SWORD, FUR, 0.5, 1.6, name="bear_none"),
    420: Unit((2, 2), 3400, 160, 20, SWORD, FUR, 0.5, 1.4, 1.2, "spider_none"),
    430: Unit((2, 2), 5400, 190, 40, BLAST, ELEMENT, 0.5, 1.8, 0.8, "snowman_none"),
    440: Unit((1, 1), 620, 70, 10, SWORD, METAL, name="skull_none"),
    450: Unit((1, 1), 720, 60, 10, SWORD, FUR, 3.0, 1.8, 0.8, "zombie_none"),
    460: Unit((1, 2), 1000, 90, 30, BLAST, ELEMENT, name="conjure1_none"),
    470: Unit((1, 2), 600, 100, 10, ENERGY, ELEMENT, 4.0, 1.4, name="conjure2_none"),
}

UNITS = TROOPS | MONSTERS


def size_of(class_id):
    if class_id in UNITS:
        return UNITS[class_id].size
    return HERO_SIZE if class_id in HEROES else BOSS_SIZE


def population(class_id):
    """Ten for a cell, and more for the better classes."""
    columns, rows = size_of(class_id)
    return columns * rows * (10 + 2 * tier(class_id) + 2 * (class_id >= 50))


def lead_power(hero_level):
    """The population that a hero can field."""
    return 100 + 14 * (hero_level - 1)


def wall_hp(hero_level):
    return 1500 + 300 * (hero_level - 1)


# The player level at which each troop can be unlocked. The guide counts on the third family at
# level 3 and on an unlock at each of the levels 9, 10 and 12.
UNLOCK_LEVELS = {
    20: 1, 30: 1, 10: 3, 40: 7, 21: 9, 31: 10, 60: 12, 11: 13, 50: 14, 22: 15, 41: 16, 32: 17,
    12: 18, 61: 19, 42: 20, 51: 21, 62: 22, 52: 23, 70: 24, 23: 25, 33: 26, 13: 27, 80: 28, 43: 29,
    63: 30, 53: 31, 90: 32, 24: 33, 34: 34, 14: 35, 44: 36, 64: 37, 54: 38, 25: 39, 35: 40, 15: 41,
    45: 42, 65: 43, 55: 44,
}
