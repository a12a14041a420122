"""Equipment: the names of its looks, what trading and the blacksmith cost, and the legend suits."""

from features.base._looks import LOOKS, RACES, type_of
from features.config._economy import (COLORS, EQUIP_TYPES, HOUR, LEVELS, RING, WEAPON, numbered)
from features.config._units import HEROES
from kit.data import strings, table

# Names. The tens of a look give its material, as they give its metal in the pictures.
MATERIALS = ("Iron", "Steel", "Jade", "Cobalt", "Dusk", "Crimson", "Gilded", "Starlit")
WEAPONS = {"undead": ("Sword", "Hammer", "Staff"), "orc": ("Axe", "Hammer", "Staff"),
           "elf": ("Bow", "Gun", "Staff")}
ARMOR = (("Hood", "Helm", "Crown"), ("Jerkin", "Mail", "Robe"), ("Breeches", "Greaves", "Leggings"),
         ("Boots", "Sabatons", "Slippers"))  # By slot: fur, metal, element.
RING_STONES = ("Jade", "Sapphire", "Amber", "Amethyst", "Ruby", "Moonstone")


def noun(race, slot, look):
    kind = type_of(race, slot, look)
    return WEAPONS[race][kind or 0] if slot == 0 else ARMOR[slot - 1][(kind or 4) - 3]


for number, race in enumerate(RACES):
    strings({f"{number}_{WEAPON + slot}_{look:03}_name": f"{MATERIALS[look // 10]} {noun(race, slot, look)}"
             for slot in range(5) for look in (0, 1, *LOOKS)})
strings({f"{RING}_{look:03}_name": f"{RING_STONES[look % 6]} Ring" for look in range(100)})

QUALITIES = ("Plain", "Fine", "Rare", "Epic", "Mythic")
for item, kind in zip(EQUIP_TYPES, ("Weapon", "Helmet", "Armour", "Legwear", "Footwear", "Ring")):
    for color, quality in enumerate(QUALITIES):
        strings({f"compose_{item}_{color}_name": f"{quality} {kind}",
                 f"compose_{item}_{color}_des": "Forged at your level, with random attributes."})

# Legend suits: name, look, what it says, and the bonuses of three and of five pieces.
SUITS = {
    1: ("Forgemaster", 63, "Hammered out on the first anvil.", {0: 1200}, {33: 40, 12: 25}),
    2: ("Frostwarden", 64, "The whole suit halves the harm of frost.", {32: 30}, {9: 30, 25: 30}),
    3: ("Thornheart", 65, "The whole suit halves the harm of poison.", {16: 40}, {11: 30, 34: 90}),
    4: ("Stormcaller", 70, "It hums before every battle.", {1: 80}, {92: 15, 2: 20}),
    5: ("Dawnbringer", 77, "Armies follow its light anywhere.", {31: 160}, {35: 15, 7: 15}),
}
PARTS = range(1, 8)
SUIT_LOOKS = [suit[1] for suit in SUITS.values()]

# What fixed armies may wear: the looks that every race has, but for the suits'.
table("configs/equip_look.conf", numbered(EQUIP_TYPES, lambda item: [
    str(look) for look in LOOKS if look not in SUIT_LOOKS
    and (item == RING or all(type_of(race, item - WEAPON, look) is not None for race in RACES))]))


def attr_list(attrs):
    return {"attr": [{"attrID": attr, "v": value} for attr, value in attrs.items()]}


def part_attrs(suit, part, level):
    power = (1 + 0.1 * suit) * (1 + 0.14 * (level - 1))
    if part == 1:
        return {31: round(56 * power), 2: 5 + level // 5}
    if part >= 6:
        return {31: round(16 * power), 1: round(6 * power)}
    return {32: round(4 * power), 0: round(120 * power)}


def suit_part(suit, part):
    return {"equip_type": min(100 + part, RING), "equip_quality": 5, "default_grade": 5 * suit,
            "look_id": SUITS[suit][1] if part <= 5 else 78 + 2 * suit + part - 6,
            "price_zeus": 200 * suit + 200 * (part == 1),
            "level": numbered(LEVELS, lambda level: attr_list(part_attrs(suit, part, level)))}


for race, class_id in zip(RACES, HEROES):
    for suit, (name, look, text, small_bonus, full_bonus) in SUITS.items():
        nouns = [noun(race, slot, look) for slot in range(5)] + ["Signet", "Band"]
        strings({f"{class_id}_{suit}_name": f"{name} Suit", f"{class_id}_{suit}_dis": text})
        for part in PARTS:
            strings({f"{class_id}_{suit}_{part}_name": f"{name} {nouns[part - 1]}",
                     f"{class_id}_{suit}_{part}_dis": f"Part of the {name} Suit."})

        table("configs/outfit.conf", {"outfits": {str(class_id): {str(suit): {
            "ex": {"3": attr_list(small_bonus), "7" if suit == 1 else "5": attr_list(full_bonus)},
            "equips": numbered(PARTS, lambda part: suit_part(suit, part))}}}})

table("configs/outfit.conf", {"suit_fragments": {"conf": [
    {"suit_id": suit, "sub_id": part, "fragment_count": 10 + 10 * suit, "material": 2.0,
     "adv_material": 0.25} for suit in SUITS for part in PARTS]}})


# Prices.
def worth(color, level):
    return (80 + 40 * level) * 2 ** color


def by_color(entry):
    return numbered(COLORS, lambda color: numbered(LEVELS, lambda level: entry(color, level)))


def shop_price(color, level):
    """The shop sells gold and better for zeus."""
    in_zeus = color >= 3
    return {"price": worth(color, level) // (25 if in_zeus else 1), "use_zeus": in_zeus}


def resale(color, divisor):
    return numbered(LEVELS, lambda level: {"price": worth(color, level) // divisor, "use_zeus": False})


def recycling(color, level):
    least = (1 + color) * (1 + level // 8)
    return {"decompos_silver": worth(color, level) // 40, "decompos_time": 5 * (1 + color) * level,
            "min": least, "max": 2 * least, "adv_min": max(color - 3, 0), "adv_max": max(color - 2, 0)}


def upgrade_steps(color):
    return numbered(LEVELS[:-1], lambda level: {
        "silver": worth(color, level) // 8, "chip": (1 + color) * (1 + level // 4),
        "adv_chip": max(color - 2, 0) * (level // 10), "zeus": 0})


def migration(factor):
    return {"equip": {"material_param0": 2 * factor, "material_param1": 1.0, "material_param2": 1.0,
                      "silver_param0": 50 * factor, "silver_param1": 1.0, "silver_param2": 1.0},
            "suit": {"material_param0": 20 * factor, "silver_param0": 2000 * factor}}


TYPE_SCALES = numbered(EQUIP_TYPES, lambda item: 1.5 if item in (WEAPON, RING) else 1.0)

table("configs/camp.conf", {"camp": {
    "equip": {
        "common_equip": {
            "buy": by_color(shop_price),
            "sell": numbered(COLORS, lambda color: {"identify": resale(color, 8),
                                                    "unidentify": resale(color, 12)}),
            "identify": by_color(lambda color, level: {"silver": worth(color, level) // 20,
                                                       "time": 4 * color * level}),
        },
        "time_cost": [{"time_down": 0, "time_up": HOUR, "times": 120},
                      {"time_down": HOUR, "time_up": 4 * HOUR, "times": 240},
                      {"time_down": 4 * HOUR, "time_up": 720 * HOUR, "times": 480}],
        "open_queue": {"2": {"zeus": 100}, "3": {"zeus": 300}},
    },
    "bag_open_price": [{"silver": 2000 * slot ** 2, "zeus": 50 * slot} for slot in range(10)],
    "equip_decompos": {"identify": by_color(recycling), "unidentify": by_color(recycling)},
    "equip_compose": {"conf": [
        {"color": color, "level": level, "cost_money": worth(color, level) // 3,
         "cost_material": 4 * (1 + color) * (1 + level // 8), "cost_adv_material": 4 * max(color - 2, 0),
         "time": 10 * color ** 2 * level} for color in COLORS[:-1] for level in LEVELS]},
    "equip_decompos_conf": {"decompos_silver_ratio": TYPE_SCALES, "compos_silver_ratio": TYPE_SCALES},
    "common_equip_upgrade_cost": numbered(COLORS[:-1], upgrade_steps),
    "equip_upgrade_cost": upgrade_steps(5),
    "transmogrificate": {"normal": migration(1), "advanced": migration(2)},
    "other": {"equip_lv_reset_res_back_rate": 0.8, "suit_replace_zeus": 100},
}})
