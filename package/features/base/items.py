"""The icons of spells, consumables, gems, chests and equipment."""

from features.base import _cast as cast
from features.base import _looks as looks
from kit import anatomy
from kit.art import frames, image_files
from kit.colors import (BLUE, BONE, CYAN, GOLD, GREEN, IRON, NIGHT, ORANGE, PINK, PURPLE, QUALITIES,
                        RED,
                        STEEL, WELL, WOOD, OUTLINE, middle)
from kit.drawing import Box, Emoji, Oval, Shape, Stamp, drawing
from kit.painters import chest, gem, icon, icons, label, medallion, on, potion, scroll, star, tile
from kit.rigs.figures import face

ITEM_SHEET = "ui_hero_equip"
ICON_SIZE = (76, 73)

# Spells with consecutive ids, by the first id.
SPELLS = {
    1000: "🔥🪦🩸🌊💨🌋🦇🌑🔔⚔", 1100: "🪨💥📢🗿💫🦏💪💖📯", 1200: "☄🐷💚❄👥🎓🌿💧⚡",
    1400: "✨👹🏹🐴🧨🌑🐲⚒", 1500: "🔥🔨⚒", 1510: "🧪🧊📢", 1520: "🪨☄💥⛰👁", 1531: "🐍⚡",
    1541: "💀🥀🦴", 1549: "😡", 1597: "🗿👻🐴", 2000: "🗡🛡", 2005: "🪓🪖👢💍🏹🪄", 2014: "👑",
}
for first_id, chars in SPELLS.items():
    for spell, char in enumerate(chars, first_id):
        frames({f"ui_item_{spell}": tile(char, NIGHT), f"ui_item_j_{spell}": scroll(char)},
               "ui_war")


def graded(char, grade):
    """One of three strengths of a consumable."""
    stars = [Stamp(star(22), -22 + 15 * index, 24) for index in range(grade)]
    return drawing(Emoji(char, 62, 0, -3), stars, size=(72, 72))


# Consumables
frames({"item_201": potion(72, RED), "item_202": potion(72, BLUE), "item_204": potion(72, GOLD)},
       ITEM_SHEET)
frames(icons(72, {
    "item_203": "🔭", "item_205": "🏠", "item_206": "🪦", "item_216": "🔨 ⚡", "item_217": "⚒ ⚡",
    "item_218": "💣", "item_222": "🧭", "item_223 item_223.png": "🎟", "item_224": "☄",
    "item_225": "👻",
    "item_226": "🏷"}), ITEM_SHEET)
for first_id, char in ((207, "📘"), (210, "🛡"), (213, "⏳"), (219, "👢")):
    for grade in range(3):
        picture = graded(char, grade + 1)
        frames({f"item_{first_id + grade}": picture,
                f"buff_item_{first_id + grade}": picture.sized(52)},
               ITEM_SHEET)
frames({f"item_{token}": medallion(face(cast.BOSSES[name]), PURPLE, 72)
        for token, name in enumerate(cast.BOSSES, 1801)}, ITEM_SHEET)

# Gems, by family. Soldier gems are set in a medal.
HERO_GEMS = (GREEN, RED, BLUE, GOLD, CYAN, PURPLE, ORANGE, PINK, NIGHT, STEEL)
SOLDIER_GEMS = (ORANGE, GOLD, GREEN, RED, BLUE)
GEMS = ({family: gem(72, fill) for family, fill in enumerate(HERO_GEMS, 3)}
        | {family: medallion(gem(48, fill), IRON, 72)
           for family, fill in enumerate(SOLDIER_GEMS, 21)})
for family, picture in GEMS.items():
    frames({f"gem_item_{family}05 gem_icon_{family}00_big": picture,
            f"gem_icon_{family}00": picture.sized(32)}, ITEM_SHEET)

# Chests
CHESTS = (WOOD, BLUE, PURPLE, RED, GREEN)
frames({f"treasure_item_{number}": chest(72, CHESTS[(number - 1) % 100 % len(CHESTS)])
        for number in (*range(1501, 1521), 1601, 1602, 1603, *range(1630, 1700))}, ITEM_SHEET)
for number, fill in enumerate(CHESTS[:3], 1):
    big = f"ui_treasure_biger_0{number}"
    frames({f"gotcha_box_{number} {big} {big}.png": chest(110, fill)})
frames({
    "treasure gotcharbox": chest(72),
    "level_box": on(chest(72, GREEN), star(32), 0.45),
    "treasure_random": on(chest(72, PURPLE), label("?", 40), 0.7),
    "ui_random_equip ui_random_equip.png": icon("🛡", 72, "❓"),
})

# What each mine yields
MINE_ORES = {"dogfood": "🍖", "silver": "🪙", "crystal": "💠", "frogment": "🧱", "pot": "🏺",
             "zeus": "💎"}
frames(icons(84, {f"ui_mine_{name}": ore for name, ore in MINE_ORES.items()}), "ui_atlas4")


def pieces(outfit, is_bow):
    """What the icon of each slot shows."""
    trousers = drawing(Shape("M-13 -14 L13 -14 L16 16 L3 16 L0 -2 L-3 16 L-16 16 Z", outfit.legs),
                       Box(0, -14, 28, 6, 2, outfit.cloth))
    boots = drawing([Stamp(drawing(Shape("M-3 -14 L9 -14 L9 12 L-13 12 Q-14 3 -3 2 Z", outfit.legs),
                                   Box(3, -13, 15, 6, 2, outfit.cloth)), x, y)
                     for x, y in ((9, -3), (-3, 3))])
    upright = outfit.weapon.height > outfit.weapon.width
    weapon = drawing(Stamp(drawing(anatomy.BOW_STRING if is_bow else None, outfit.weapon),
                           angle=30 if upright else 0))
    hat = drawing(Box(0, 0, 36, 34, 15, WELL), outfit.hat)
    return weapon, hat, anatomy.torso(outfit.cloth, outfit.armor), trousers, boots


def ring_icon(look):
    band = Oval(0, 8, 15, 15, None, 6, middle((GOLD, STEEL, BONE)[look % 3]))
    return drawing(band._replace(line=10, edge=OUTLINE), band,
                   Stamp(gem(26, QUALITIES[1 + look % 6]), 0, -11))


def add_equipment_icon(name, picture):
    image_files({f"image/equip/{name}.png": picture.fitted(*ICON_SIZE)})


for race in looks.RACES:
    for look in (1, *looks.LOOKS):
        outfit = looks.dressed(race, cast.HEROES[race], look)
        is_bow = race == "elf" and looks.type_of(race, 0, look) == looks.BLADE
        for slot, piece in enumerate(pieces(outfit, is_bow)):
            kind = looks.type_of(race, slot, look)
            # A look that only another race has counts as a blade.
            is_listed = looks.type_of("undead", slot, look) is not None
            word = looks.TYPE_WORDS[kind or looks.BLADE] if is_listed else ""
            add_equipment_icon(f"{race}_{look:03}_{slot}_{word}", piece)
for look in range(1, 100):
    add_equipment_icon(look, ring_icon(look))
