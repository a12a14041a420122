"""What the price tables share."""

from features.config._units import MAX_PLAYER_LEVEL

MINUTE, HOUR, DAY = 60, 3600, 86400
LEVELS = range(1, MAX_PLAYER_LEVEL + 1)
COLORS = range(6)
WEAPON, HELMET, ARMOR, LEGS, BOOTS, RING = EQUIP_TYPES = range(101, 107)

# The kinds of reward triples.
USED, SCROLL, EQUIPMENT, CURRENCY, GEM, CHEST, SPECIAL = 0, 1, 2, 3, 4, 5, 10
COIN, ZEUS = 0, 1
SOLDIER_SOUL, MATERIAL, CORE, SLOT_COIN, SPELL_SOUL, PET_FOOD = range(1901, 1907)

# The five grades of chest. Lower ids share their text keys with boss spells, so these are the ones
# to give out.
WOODEN_CHEST, SILVER_CHEST, ROYAL_CHEST, DRAGON_CHEST, ANCIENT_CHEST = range(1631, 1636)


def numbered(numbers, entry):
    """The object {"1": entry(1), ...}."""
    return {str(number): entry(number) for number in numbers}


def triple(kind, item, count):
    return {"t0": kind, "t1": item, "t2": count}
