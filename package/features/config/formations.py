"""The fixed armies: two ladders for maps and tasks to pick from, the lessons' fights, the bosses.

    1-50      an army with a hero that suits a player of that level
    101-150   a pack of monsters that suits a player of level 1 to 50
    others    the id is the level that the game asks for
"""

from features.config._formations import column, columns, formation, hero
from features.config._units import (ELF, HEROES, MAX_PLAYER_LEVEL, ORC, TROOPS, UNDEAD,
                                    UNLOCK_LEVELS, lead_power, population, size_of, wall_hp)

FRONT_COLUMNS = 5  # The hero has the last two.


def muster(class_ids, budget):
    """Columns of the classes in turn, as full as the population budget allows."""
    units, x = [], -1
    for index, class_id in enumerate(class_ids):
        width, height = size_of(class_id)
        if x + width >= FRONT_COLUMNS:
            continue
        share = budget // (len(class_ids) - index)
        count = max(1, min(share // population(class_id), 6 // height))
        first_row = (6 - count * height) // 2

        x += width
        units += column(class_id, x, range(first_row, first_row + count * height))
        budget -= count * population(class_id)
    return units


def newest(level, wanted):
    unlocked = [c for c in TROOPS if UNLOCK_LEVELS[c] <= level and wanted(TROOPS[c].reach)]
    return sorted(unlocked, key=UNLOCK_LEVELS.get, reverse=True)


for level in range(1, MAX_PLAYER_LEVEL + 1):
    melee = newest(level, lambda reach: reach < 1.2)[:1 + (level > 5)]
    ranged = newest(level, lambda reach: reach > 2)[:1 + (level > 11) + (level > 19)]
    formation(level, level, f"Warband {level}", muster(melee + ranged, lead_power(level) * 6 // 10),
              hero(HEROES[level % 3], level))

PACKS = ([440], [440, 450], [420, 440, 450], [410, 440, 450], [430, 420, 450], [400, 410, 450],
         [401, 430, 450], [401, 400, 450], [401, 401, 450])
for level in range(1, MAX_PLAYER_LEVEL + 1):
    pack = PACKS[min((level + 2) // 5, len(PACKS) - 1)]
    formation(100 + level, 100 + level, f"Wild pack {level}",
              muster(pack, lead_power(level) * 7 // 10 - 30), wall=wall_hp(level) // 2)

# The tutorial. The player drags a pikeman to cell (1, 5), and later archers into column 4.
TUTOR = hero(UNDEAD, 20, spells=[1000, 1001], eLookID=6, ap=150, hp=6000, mp=200)
formation(4001, 4001, "The old guard", columns(23, 23, 31), [TUTOR[0] | {"x": 4}])
formation(4002, 4002, "The old guard", column(22, 0), column(22, 1, range(5)), column(31, 2), TUTOR)
formation(4003, 4003, "The old guard", columns(62, 23, 22), TUTOR)
formation(5001, 5001, "Raiders", columns(10, 10, 10, 30), hero(ORC, 8, spells=[]), wall=1500)
formation(5002, 5002, "Raiders", columns(10, 11, 40), hero(ELF, 8), wall=1500)
formation(5003, 5003, "Raider chief", columns(60, 10, 50), hero(ORC, 12), wall=2000)

# The fights that show off the better troops, the player's side once for each race.
SHOWCASES = {1: ((80, 32), (410, 440, 450)), 2: ((62, 51), (10, 20, 30)), 3: ((70, 31), (20, 20, 30))}
for number, (lent, enemies) in SHOWCASES.items():
    for base, race in zip((50000, 51000, 52000), HEROES):
        formation(base + number, base + number, "Borrowed banners", columns(*lent), hero(race, 5))
    formation(55000 + number, 55000 + number, "Road block", columns(*enemies))

# The fight that shows off legend equipment: the player's side for each race, then the two enemies.
for formation_id, race in ((1177, UNDEAD), (1180, ORC), (1181, ELF)):
    formation(formation_id, formation_id, "Escort", columns(21, 20, 31), hero(race, 5, at=(4, 2)))
formation(1178, 1178, "Two brothers", columns(10, 10), hero(ORC, 6, at=(4, 0)),
          hero(UNDEAD, 6, at=(4, 4)))
formation(1179, 1179, "The elder brother", columns(11, 10, 30), hero(ORC, 9))

# Bosses with their guards: on the world map, and 2000 higher in the trials.
BOSSES = {
    10001: ("The Blacksmith", 900, 8, (20,)),
    10002: ("The Ogre King", 901, 14, (10, 11)),
    10003: ("Old One-Eye", 902, 20, (12, 50)),
    10004: ("Medusa", 903, 26, (420, 42)),
    10005: ("The Death Knight", 904, 32, (440, 440, 450, 450)),
    10011: ("The Forge Lord", 910, 36, (24, 25, 53)),
    10012: ("The Ogre Emperor", 911, 40, (15, 13, 14, 54)),
    10013: ("One-Eye Unchained", 912, 45, (80, 55, 55)),
    10014: ("The Gorgon Queen", 913, 50, (401, 45, 35)),
}
for level, (name, class_id, strength, guards) in BOSSES.items():
    for offset in (0, 2000):
        formation(level + offset, level + offset, name, columns(*guards),
                  hero(class_id, strength, at=(6, 1)))
