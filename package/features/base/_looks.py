"""The equipment that heroes can wear, as it looks on the figure and on its icon."""

from kit import anatomy
from kit.colors import (BLUE, BONE, CYAN, GOLD, GREEN, IRON, LEATHER, NIGHT, ORANGE, PINK, PURPLE,
                        RED,
                        STEEL, WOOD, darker)

RACES = ("undead", "orc", "elf")
SLOTS = ("el_weapon", "el_helmet", "el_cloth", "el_pants", "el_shoe")

# The words in icon names, by attack (0 to 2) or defence (3 to 5) type.
TYPE_WORDS = ("blade", "impact", "enetgy", "fur", "mantel", "ele")
BLADE, IMPACT, ENERGY, FUR, METAL, ELEMENT = range(6)

# The game's own table of types, by slot: "look:" and a digit for each race, "-" for none.
_BODY_TYPES = ("2:445 10:444 20:445 30:453 32:443 40:535 41:544 50:445 51:443 60:544 61:445 63:453 "
               "64:343 65:333 70:543 ")
_TYPES = [dict(entry.split(":") for entry in row.split()) for row in (
    "2:002 3:010 10:020 11:112 12:002 13:021 20:012 21:000 30:010 31:211 32:112 40:220 41:212 "
    "42:0-- 50:001 51:002 52:221 53:000 60:002 61:020 63:202 64:220 65:102 70:010 71:1-- 77:012",
    _BODY_TYPES + "3:443 11:434 12:444 52:343 53:445 71:4-- 72:4-- 77:455",
    _BODY_TYPES + "71:3-- 77:455",
    _BODY_TYPES + "71:3-- 77:355",
    _BODY_TYPES + "3:443 11:444 12:444 21:444 71:3-- 77:455")]

LOOKS = sorted({int(look) for row in _TYPES for look in row})

# The tens of a look give its metal, and the units vary its cloth.
_METALS = (IRON, STEEL, GREEN, BLUE, PURPLE, RED, GOLD, CYAN)
_CLOTHS = (LEATHER, BLUE, GREEN, RED, NIGHT, PINK, ORANGE, BONE)


def type_of(race, slot, look):
    code = _TYPES[slot].get(str(look), "---")[RACES.index(race)]
    return None if code == "-" else int(code)


def _weapon(race, kind, metal):
    if kind == ENERGY or (kind is None and race == "elf"):
        return anatomy.staff(CYAN if metal == IRON else metal)
    if kind == IMPACT:
        return anatomy.gun(metal) if race == "elf" else anatomy.hammer(metal)
    if race == "elf":
        return anatomy.bow(metal, strung=False)
    return anatomy.axe(metal, double=metal != IRON) if race == "orc" else anatomy.sword(metal, 50)


def _hat(race, kind, metal, cloth):
    if kind == FUR:
        return anatomy.cap(cloth, metal) if race == "elf" else anatomy.hood(cloth)
    if kind == ELEMENT:
        return anatomy.pointed_hat(metal) if race == "elf" else anatomy.crown(metal)
    return anatomy.helmet(metal, None if race == "orc" else cloth, horns=race == "orc")


def dressed(race, bare, look):
    """The outfit `bare` with all five pieces of a look."""
    metal, cloth = _METALS[look // 10], _CLOTHS[(look + look // 10) % len(_CLOTHS)]
    return bare._replace(weapon=_weapon(race, type_of(race, 0, look), metal),
                         hat=_hat(race, type_of(race, 1, look), metal, cloth), armor=metal,
                         cloth=cloth, legs=darker(metal, 0.1) if look >= 10 else WOOD)
