"""Potions, tools, boss tokens, chests and materials: their prices, effects and texts."""

from features.config._economy import (COIN, CORE, CURRENCY, DAY, EQUIPMENT, GEM, HOUR, MATERIAL,
                                      ROYAL_CHEST, SOLDIER_SOUL, SPECIAL, SPELL_SOUL, USED,
                                      WOODEN_CHEST, ZEUS, numbered)
from kit.data import strings, table


def texts(item, name, text):
    strings({f"{item}_name": name, f"{item}_dis": text})


def price(section, item, **entry):
    table("configs/camp.conf", {"camp": {"other": {section: {str(item): entry}}}})


# Up to 206 in coins, but for the two potions; all others in zeus.
TOOLS = {
    201: ("Health Potion", "Restores %d%% of the hero's health in battle.", 2, 0),
    202: ("Mana Potion", "Restores %d%% of the hero's mana in battle.", 2, 0),
    203: ("Spyglass", "Clears the fog around any spot of the map.", 100, 20),
    204: ("Homeward Bottle", "Takes the hero straight back to the camp.", 150, 25),
    205: ("Camp Charm", "A keepsake from home. Traders pay for it.", 150, 25),
    206: ("Waystone", "Takes the hero back to where they last fell.", 200, 30),
}
for item, (name, text, base, per_level) in TOOLS.items():
    texts(item, name, text)
    table("configs/camp.conf", {"camp": {"tool_sold_price": {str(item): {"base": base, "add": per_level}}}})

SIZES = ("Small", "Large", "Grand")
SPANS = {HOUR: "an hour", 4 * HOUR: "four hours", 12 * HOUR: "twelve hours", DAY: "a day",
         3 * DAY: "three days"}
for first, name, text, section, offers in (
        (207, "Tome of Lore", "Doubles the experience gained for {}.", "item_exp_double",
         {HOUR: 20, 4 * HOUR: 60, DAY: 200}),
        (210, "Camp Shield", "Keeps other players from attacking the camp for {}.", "item_pvp_protected",
         {12 * HOUR: 40, DAY: 70, 3 * DAY: 180}),
        (213, "Drill Glass", "Speeds up recruiting for {}.", "item_exp_double",
         {HOUR: 15, 4 * HOUR: 45, DAY: 150})):
    for item, (size, (seconds, zeus)) in enumerate(zip(SIZES, offers.items()), first):
        texts(item, f"{size} {name}", text.format(SPANS[seconds]))
        price(section, item, cd=seconds, price=zeus)

for item, (size, (points, zeus)) in enumerate(zip(SIZES, {30: 10, 80: 24, 200: 50}.items()), 219):
    texts(item, f"{size} Marching Boots", f"Restores {points} action points.")
    price("item_action_point", item, v=points, price=zeus)

for item, name, text, attack, zeus in (
        (216, "Spark Hammer", "Lightning weakens one monster army on the map.", 0.2, 5),
        (217, "Thunder Hammer", "A thunderbolt badly weakens one monster army on the map.", 0.5, 12),
        (218, "Powder Keg", "Blows up one monster army on the map.", 1.0, 25),
        (224, "Super Bomb", "Rains fire on the monster armies around the hero.", 1.0, 60)):
    texts(item, name, text)
    price("item_cannon", item, atk=round(100 * attack), base=zeus, add=0.2)

texts(222, "Wayfinder", "Shows the way to the map's goal.")
price("item_map_eye", 222, v=1, price=10)
texts(223, "Lucky Ticket", "Good for one spin of the slot machine.")
texts(225, "Ghost Cloak", "Hides the hero from monsters for two minutes.")
price("item_map_hide", 225, cd=120, base=15, add=0.2)
texts(226, "Name Tag", "Gives the hero a new name.")
price("modify_name", 226, price=100, add=0)

for item, (name, class_id, formation) in enumerate(
        (("the Ogre King", 901, 10002), ("Old One-Eye", 902, 10003), ("Medusa", 903, 10004),
         ("the Death Knight", 904, 10005)), 1801):
    texts(item, f"Seal of {name}", f"Summons {name} to guard your camp for a day.")
    price("summon_boss", item, price_base=100 * (item - 1800), price_add=2, cd=DAY, boss_id=class_id,
          formations=[formation])

for item, name, text in (
        (1901, "Soldier Soul", "Needed to train troops to their higher levels."),
        (1902, "Forge Brick", "The blacksmith forges and upgrades equipment with it."),
        (1903, "Forge Core", "A rare material for the finest equipment."),
        (1904, "Lucky Ticket", "Good for one spin of the slot machine."),
        (1905, "Spell Soul", "Needed to raise spells to their higher levels."),
        (1906, "Pet Treat", "Pets learn their skills for it."),
        (1907, "League Ale", "What the league's shop takes for its goods."),
        (1951, "%s Fragment", "A piece of %s. You have %d of the %d that make it whole."),
        (1701, "Level %d Gift", "Opens when your hero reaches level %d.")):
    texts(item, name, text)

strings({"coin": "Coins", "zeus": "Diamonds", "fragment": "Forge Brick",
         "random_equip_name": "Mystery Equipment", "random_equip_dis": "A random piece for your hero."})

# Chests come in five grades, which their ids run through again and again.
CHESTS = ("Wooden", "Silver", "Royal", "Dragon", "Ancient")
CHEST_IDS = range(1501, 1700)
SPELL_IDS = {1501, 1502, 1510, 1511, 1512, *range(1520, 1525), 1531, 1532, 1541, 1542, 1543, 1549,
             1597, 1598, 1599}


def grade_of(chest):
    return (chest - 1501) % len(CHESTS) + 1


def draws(grade):
    """(kind, id, count, weight); equipment has its colour for a count."""
    rows = [(CURRENCY, COIN, 400 * grade ** 2, 30), (CURRENCY, ZEUS, 5 * grade, 8),
            (USED, 201, grade + 1, 12), (USED, 202, grade + 1, 12), (EQUIPMENT, 0, min(grade, 4), 14),
            (GEM, 400 + grade, 1, 5), (GEM, 800 + grade, 1, 5), (SPECIAL, MATERIAL, 8 * grade, 10),
            (SPECIAL, SOLDIER_SOUL, 3 * grade, 5), (SPECIAL, SPELL_SOUL, 3 * grade, 5),
            (SPECIAL, CORE, grade, grade)]
    return {"prob": [{"t0": kind, "t1": item, "value": count, "odd": weight}
                     for kind, item, count, weight in rows]}


for chest in sorted(set(CHEST_IDS) - SPELL_IDS):
    texts(chest, f"{CHESTS[grade_of(chest) - 1]} Chest", "Open it to see what is inside.")

table("configs/camp.conf", {"camp": {"other": {
    "box": {
        "box_conf": numbered(CHEST_IDS, lambda chest: {"price": 200 * grade_of(chest) ** 2,
                                                       "prob_id": str(grade_of(chest))}),
        "box_probs": numbered(range(1, len(CHESTS) + 1), draws),
        "level_box_conf": numbered(range(1701, 1711), lambda box: {"unlock_lv": 5 * (box - 1700)}),
    },
    "shop_box": {
        "free": {"box_type": WOODEN_CHEST, "cd": 8 * HOUR, "price": 0},
        "zeus": {"1": {"box_type": ROYAL_CHEST, "price": 60, "step": 1},
                 "2": {"box_type": ROYAL_CHEST, "price": 150, "step": 3, "count": 3}},
    },
}}})
